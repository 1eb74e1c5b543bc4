// A small screen for widget tests: an engine with one scene, an overlay canvas whose
// units are screen pixels (1080x1920), widgets placed by their lower-left corner, and
// touches and mouse presses injected by screen position.
#pragma once

#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace qm::testing {

class UIWorld {
 public:
  UIWorld() {
    engine.RegisterScene("UI", [](Scene&) {});
    engine.LoadSceneNow("UI");
  }

  Scene& scene() { return engine.activeScene(); }

  Canvas& AddCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = scene().CreateObject(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  // A widget whose lower-left corner sits at `at` inside its parent's rectangle.
  GameObject& AddWidget(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject& object = parent.CreateChild(name);
    RectTransform& area = object.AddComponent<RectTransform>();
    area.anchorMin = area.anchorMax = area.pivot = Vec2(0.0f);
    area.sizeDelta = size;
    area.SetAnchoredPosition(at);
    return object;
  }
  template <typename Widget>
  Widget& Add(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    return AddWidget(parent, name, at, size).template AddComponent<Widget>();
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  void Inject(InputEvent::Type type, Vec2 at, int id = 0) { engine.input.Inject({type, id, at, Key::Escape, true}); }
  // A finger (or the mouse) going down, then up one frame later.
  void Tap(Vec2 at) { Press(at, at); }
  void Press(Vec2 down, Vec2 up) {
    Inject(InputEvent::Type::TouchDown, down);
    Frames();
    if (up != down) {
      Inject(InputEvent::Type::TouchMove, up);
      Frames();
    }
    Inject(InputEvent::Type::TouchUp, up);
    Frames();
  }

  Journal journal;
  Engine engine{7};
};

}  // namespace qm::testing
