// Draw layers as the player sees them: seven things stacked on the same spot, one in each
// layer, each of a kind and with an order that would put it on top if the layers did not
// decide first. Taking them away from the top must uncover them one layer at a time.
#include "platform/render/SceneShot.h"

#include <array>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"

namespace qm::testing {
namespace {

class DrawLayerShot : public SceneShot {
 protected:
  Canvas& AddCanvas(const std::string& name, bool world, DrawLayer layer, int order) {
    GameObject& object = scene().CreateObject(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = world ? CanvasRenderMode::WorldSpace : CanvasRenderMode::ScreenSpaceOverlay;
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.drawLayer = layer;
    canvas.sortingOrder = order;
    if (world) {  // one world unit square at the origin
      object.transform().localPosition = Vec3(0.0f);
      object.transform().localScale = Vec3(0.01f);
      RectTransform::Of(object).sizeDelta = Vec2(100.0f, 100.0f);
    }
    return canvas;
  }
  // An image filling a canvas's middle: the world canvas's square, or a band across the screen.
  void Fill(Canvas& canvas, const std::string& sprite, bool world) {
    GameObject& object = canvas.gameObject().CreateChild(sprite);
    RectTransform& area = object.AddComponent<RectTransform>();
    area.sizeDelta = world ? Vec2(100.0f, 100.0f) : Vec2(1080.0f, 400.0f);
    area.SetAnchoredPosition(world ? Vec2(0.0f) : Vec2(0.0f, 0.0f));
    object.AddComponent<Image>().sprite = sprite;
  }
};

TEST_P(DrawLayerShot, EachLayerCoversEveryLayerBelowItWhateverItsKindOrOrder) {
  const std::array<Pixel, 7> colours{{{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40},
                                      {200, 40, 200}, {40, 200, 200}, {90, 60, 30}}};
  for (size_t i = 0; i < colours.size(); ++i) AddSolid("layer" + std::to_string(i), colours[i]);
  Camera& camera = AddCamera(false, {0, 0, -10});

  // Made top layer first, so creation order would say the opposite of the layers.
  SpriteRenderer& curtain = AddSprite("layer6", {0, 0, 3}, Vec3(2.0f), -100);  // a world sprite, farthest
  curtain.drawLayer = DrawLayer::Curtain;
  Canvas& popups = AddCanvas("Popups", false, DrawLayer::Popups, -100);
  Fill(popups, "layer5", false);
  Canvas& panels = AddCanvas("Panels", true, DrawLayer::Panels, -100);  // in the world, over the screen below
  Fill(panels, "layer4", true);
  Canvas& banners = AddCanvas("Banners", false, DrawLayer::Banners, 50);
  Fill(banners, "layer3", false);
  Canvas& interface = AddCanvas("Interface", false, DrawLayer::World, 100);  // an overlay is never below Interface
  Fill(interface, "layer2", false);
  SpriteRenderer& effects = AddSprite("layer1", {0, 0, 2}, Vec3(2.0f), -50);
  effects.drawLayer = DrawLayer::WorldEffects;
  AddSprite("layer0", {0, 0, -2}, Vec3(2.0f), 1000);  // nearest, highest order: still the bottom

  GameObject* const stack[] = {&curtain.gameObject(), &popups.gameObject(), &panels.gameObject(),
                               &banners.gameObject(), &interface.gameObject(), &effects.gameObject()};
  const Vec2 spot(camera.WorldToScreenPoint(Vec3(0.0f)));
  for (size_t top = colours.size(); top-- > 0;) {
    ExpectPixel(At(Shot(), spot), colours[top], 12, "layer " + std::to_string(top) + " on top");
    if (top > 0) stack[colours.size() - 1 - top]->SetActive(false);
  }
}

QM_FOR_EACH_SCENE_RENDERER(DrawLayerShot);

// Touches go the other way: the top layer first, a world-space panel before the screen's
// interface below it.
TEST(DrawLayerTouches, TheTopLayerIsTouchedFirst) {
  Engine engine{1};
  engine.RegisterScene("Test", [](Scene&) {});
  engine.LoadSceneNow("Test");
  auto canvas = [&](const char* name, bool world, DrawLayer layer, int order) -> Canvas& {
    Canvas& c = engine.activeScene().CreateObject(name).AddComponent<Canvas>();
    c.renderMode = world ? CanvasRenderMode::WorldSpace : CanvasRenderMode::ScreenSpaceOverlay;
    c.drawLayer = layer;
    c.sortingOrder = order;
    return c;
  };
  Canvas& hud = canvas("Interface", false, DrawLayer::Interface, 10);
  Canvas& panel = canvas("Panel", true, DrawLayer::Panels, 0);
  Canvas& field = canvas("Field", true, DrawLayer::World, 99);
  Canvas& popup = canvas("Popup", false, DrawLayer::Popups, -5);
  EXPECT_EQ(engine.System<CanvasRegistry>().canvasesInHitOrder(), (std::vector<Canvas*>{&popup, &panel, &hud, &field}));
}

}  // namespace
}  // namespace qm::testing
