// The main menu's paper set drawn by both renderers: the cards standing at their depths
// come out through the perspective camera, not only in one of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/ScreenOutput.h"
#include "platform/store/KeyValueStore.h"
#include "platform/window/KeepGlDriverLoaded.h"
#include "scenes/MainMenuScene.h"

namespace qm::testing {
namespace {

// Share of the picture within a few steps of a colour.
double ShareOf(const RgbImage& image, int r, int g, int b) {
  int64_t near = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      if (std::abs(p[0] - r) < 14 && std::abs(p[1] - g) < 14 && std::abs(p[2] - b) < 14) ++near;
    }
  return static_cast<double>(near) / (static_cast<double>(image.width) * image.height);
}

class MainMenuDrawing : public ::testing::TestWithParam<std::string> {};

TEST_P(MainMenuDrawing, TheCardsSkyAndHillsOfTheSetAreDrawn) {
  KeepGlDriverLoaded();
  Prefs::Install(KeyValueStore::OpenInMemory());
  Engine engine(1);
  engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
  FrameLoopOptions options;
  options.window.headless = true;
  options.window.renderDriver = GetParam();
  std::unique_ptr<FrameLoop> loop = FrameLoop::Open(engine, options);
  if (!loop) GTEST_SKIP() << "no headless window can be made here";
  engine.LoadSceneNow("Main Menu");
  loop->Run(120);  // the curtain has lifted, the camera settled
  loop->DrawNextFrame();
  loop->Run(1);
  const std::optional<RgbImage> picture = engine.System<ScreenOutput>().CaptureScreen();
  ASSERT_TRUE(picture.has_value());
  EXPECT_GT(ShareOf(*picture, 0xf3, 0xd9, 0x8b), 0.05) << "the yellow button cards";
  EXPECT_GT(ShareOf(*picture, 0xd9, 0xe8, 0xf0), 0.15) << "the sky sheet behind them";
  EXPECT_GT(ShareOf(*picture, 0xa8, 0xc9, 0x8a), 0.05) << "the paper hills in front of it";
}

INSTANTIATE_TEST_SUITE_P(Renderers, MainMenuDrawing, ::testing::Values("opengles2", "software"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace qm::testing
