// UIEventSystem: touches on widgets. Each frame (after physics, before updates) it lays
// the canvases out and follows every pointer (each finger, or the mouse while no finger
// touches): a press goes to the nearest widget at or above the topmost widget under the
// pointer that handles presses; a button is clicked when the press and its release both
// land on it. A drag goes to the nearest widget that handles drags (a slider at once, a
// scroll view once the pointer has travelled dragThreshold pixels); when a drag takes
// over, the pressed widget is let go and will not click. IsPointerOverUI tells the game
// to leave touches that land on widgets to them.
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/camera/PointerTracker.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"
#include "platform/ui/events/PointerHandler.h"

namespace qm {

class GameObject;

class UIEventSystem : public EngineSystem {
 public:
  explicit UIEventSystem(Engine& engine);

  float dragThreshold = 10.0f;  // pixels

  void AfterFixedSteps() override;

  // The topmost widget under a screen point now, or null.
  GameObject* RaycastAt(const Vec2& screen) const;
  // Whether a pointer of this frame (any, or the one with this id) is over a widget.
  bool IsPointerOverUI() const { return !overUI_.empty(); }
  bool IsPointerOverUI(int pointerId) const;
  bool IsScreenPointOverUI(const Vec2& screen) const { return RaycastAt(screen) != nullptr; }
  // The widget holding a pointer's press, or null.
  GameObject* pressedObject(int pointerId) const;

 private:
  struct Press {
    int id = 0;
    Vec2 pressPosition{0.0f};
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    bool dragging = false;
    bool mayClick = true;
  };

  void Follow(const PointerSample& pointer);
  void Begin(const PointerSample& pointer, GameObject* hit);
  void Move(Press& press, const PointerSample& pointer, GameObject* hit);
  void StartDrag(Press& press, const PointerEventData& data);
  void End(Press& press, const PointerSample* pointer, GameObject* hit);
  PointerEventData DataFor(const Press& press, const PointerSample& pointer, GameObject* hit) const;
  Press* Find(int pointerId);

  PointerTracker tracker_;
  std::vector<Press> presses_;
  std::vector<int> overUI_;
};

}  // namespace qm
