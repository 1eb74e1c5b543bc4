// A scene drawn the way the player sees it, headless, once per renderer: an engine with
// one scene, a GameScreen attached to it, plain-coloured test sprites, and the picture of
// each frame read back. Skips (with the reason) where no renderer can be made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/draw/SpriteAtlas.h"
#include "platform/render/GameScreen.h"
#include "platform/render/ScreenOutput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/draw/Letterbox.h"
#include "support/HeadlessWindow.h"

namespace qm::testing {

struct Pixel {
  int r = 0, g = 0, b = 0;
};
inline constexpr Pixel kRedPixel{255, 0, 0}, kGreenPixel{0, 255, 0}, kBluePixel{0, 0, 255}, kBlackPixel{0, 0, 0},
    kWhitePixel{255, 255, 255};

inline Vec4 ToColour(Pixel c) { return Vec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f); }

inline bool NearPixel(Pixel got, Pixel want, int tolerance) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

inline void ExpectPixel(Pixel got, Pixel want, int tolerance, const std::string& where) {
  EXPECT_TRUE(NearPixel(got, want, tolerance)) << where << ": got (" << got.r << ", " << got.g << ", " << got.b
                                          << "), want (" << want.r << ", " << want.g << ", " << want.b << ")";
}

class SceneShot : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    screen = GameScreen::Open(HeadlessOptions(GetParam()));
    if (const std::string why = SkipReason(screen ? &screen->window() : nullptr, GetParam()); !why.empty())
      GTEST_SKIP() << why;
    engine.RegisterScene("Test", [](Scene&) {});
    engine.LoadSceneNow("Test");
    engine.System<ScreenOutput>().Attach(*screen, true);
    AddSolid("red", kRedPixel);
    AddSolid("green", kGreenPixel);
    AddSolid("blue", kBluePixel);
    AddSolid("black", kBlackPixel);
    AddQuarters();
  }
  void TearDown() override { engine.System<ScreenOutput>().Detach(); }

  Scene& scene() { return engine.activeScene(); }

  // A 256 x 256 drawing: one world unit square at scale 1.
  void AddSolid(const std::string& name, Pixel colour) {
    RgbaImage image(256, 256);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) Paint(image, x, y, colour);
    screen->atlas().Add(name, image, Vec2(256.0f, 256.0f));
  }

  // "quarters": bottom-left red, bottom-right blue, top-left green, top-right black, so
  // a mirrored or turned sprite shows which way it went.
  void AddQuarters() {
    RgbaImage image(256, 256);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const bool top = y < image.height / 2, left = x < image.width / 2;
        Paint(image, x, y, top ? (left ? kGreenPixel : kBlackPixel) : (left ? kRedPixel : kBluePixel));
      }
    }
    screen->atlas().Add("quarters", image, Vec2(256.0f, 256.0f));
  }

  Camera& AddCamera(bool orthographic, Vec3 position, Vec3 euler = Vec3(0.0f), Vec4 background = Vec4(1.0f)) {
    GameObject& object = scene().CreateObject("Camera");
    object.transform().localPosition = position;
    object.transform().SetLocalEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = orthographic;
    camera.backgroundColor = background;
    return camera;
  }

  SpriteRenderer& AddSprite(const std::string& sprite, Vec3 position, Vec3 scale = Vec3(1.0f), int order = 0) {
    GameObject& object = scene().CreateObject(sprite);
    object.transform().localPosition = position;
    object.transform().localScale = scale;
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>(sprite);
    renderer.sortingOrder = order;
    return renderer;
  }

  // Steps one frame, which draws it, and reads the picture back.
  RgbImage Shot() {
    engine.Step(1.0f / 60.0f);
    std::optional<RgbImage> picture = screen->Capture();
    EXPECT_TRUE(picture.has_value());
    return picture ? *picture : RgbImage{};
  }

  // The pixel at a logical position (origin bottom-left, as the camera's screen points).
  static Pixel At(const RgbImage& image, Vec2 logical) {
    const int x = std::clamp(static_cast<int>(logical.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(logical.y), 0, image.height - 1);
    const uint8_t* p = image.At(x, y);
    return Pixel{p[0], p[1], p[2]};
  }

  // Share of the pixels in [min, max) that are within `tolerance` of `colour`.
  static double Share(const RgbImage& image, Vec2 min, Vec2 max, Pixel colour, int tolerance = 60) {
    int hit = 0, all = 0;
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); y += 2)
      for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); x += 2, ++all)
        hit += NearPixel(At(image, Vec2(x, y)), colour, tolerance) ? 1 : 0;
    return all ? static_cast<double>(hit) / all : 0.0;
  }

  Engine engine{7};
  std::unique_ptr<GameScreen> screen;

 private:
  static void Paint(RgbaImage& image, int x, int y, Pixel colour) {
    uint8_t* p = image.At(x, y);
    p[0] = static_cast<uint8_t>(colour.r);
    p[1] = static_cast<uint8_t>(colour.g);
    p[2] = static_cast<uint8_t>(colour.b);
    p[3] = 255;
  }
};

#define QM_FOR_EACH_SCENE_RENDERER(suite) \
  INSTANTIATE_TEST_SUITE_P(Renderers, suite, ::testing::Values(std::string("opengles2"), std::string("software")))

}  // namespace qm::testing
