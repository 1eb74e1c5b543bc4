// A headless window to draw into and read back, once per render driver, for the tests
// that must see real pixels. Skips (with the reason) where no renderer can be made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/draw/DrawList.h"
#include "platform/draw/QuadRenderer.h"
#include "platform/draw/SpriteAtlas.h"
#include "platform/window/Window.h"
#include "support/HeadlessWindow.h"

namespace qm::testing {

inline const Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline const Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline const Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline const Vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class HeadlessDrawing : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    window = Window::Open(HeadlessOptions(GetParam()));
    if (const std::string why = SkipReason(window.get(), GetParam()); !why.empty()) GTEST_SKIP() << why;
    quads = std::make_unique<QuadRenderer>(window->renderer());
    atlas = std::make_unique<SpriteAtlas>(window->renderer(), QM_SOURCE_ASSETS "/sprites");
  }

  RgbImage Draw(const DrawList& list, Vec4 clear = kWhite, const ScreenEffects& effects = {}) {
    window->BeginFrame(clear);
    quads->Draw(list, effects);
    window->Present();
    std::optional<RgbImage> image = window->Capture();
    EXPECT_TRUE(image.has_value());
    return image ? *image : RgbImage{};
  }

  // The pixel at a logical position (origin bottom-left, as quads are placed).
  static Rgb At(const RgbImage& image, Vec2 logical) {
    const int x = static_cast<int>(logical.x);
    const int y = image.height - 1 - static_cast<int>(logical.y);
    const uint8_t* p = image.At(x, y);
    return Rgb{p[0], p[1], p[2]};
  }

  // Share of the pixels inside [min, max) that are nearer `colour` than the background.
  static double Coverage(const RgbImage& image, Vec2 min, Vec2 max, Rgb colour) {
    int hit = 0, all = 0;
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
      for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
        const Rgb p = At(image, Vec2(x, y));
        hit += std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 200;
        ++all;
      }
    }
    return all ? static_cast<double>(hit) / all : 0.0;
  }

  // Declared in this order so the textures go before their renderer.
  std::unique_ptr<Window> window;
  std::unique_ptr<QuadRenderer> quads;
  std::unique_ptr<SpriteAtlas> atlas;
};

inline void ExpectColour(Rgb got, Rgb want, int tolerance, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

#define QM_FOR_EACH_RENDERER(suite) \
  INSTANTIATE_TEST_SUITE_P(Renderers, suite, ::testing::Values(std::string("opengles2"), std::string("software")))

}  // namespace qm::testing
