// The loop that runs the game on a screen, here on a headless one: it stops when the game
// asks to quit, steps a fixed time headless, and draws only the frames it must.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/TempFolder.h"
#include "platform/app/Application.h"
#include "platform/camera/Camera.h"
#include "platform/draw/Png.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/ScreenOutput.h"
#include "platform/window/KeepGlDriverLoaded.h"

namespace qm::testing {
namespace {

// Asks the application to quit in its `quitAt`-th update.
class Quitter : public ComponentOf<Quitter> {
 public:
  // The base template builds the component from `AddComponent`'s arguments, so
  // `AddComponent<Quitter>(5)` sets `quitAt` to 5. The first count compared is 1, so a value of 0
  // would never ask to quit.
  explicit Quitter(int at) : quitAt(at) {}
  int quitAt = 0;
  int updates = 0;
  void Update() override {
    // The count is raised before the comparison, so the current update is included: with 5, the
    // fifth call quits. Equality rather than "at least" keeps it to one request.
    if (++updates == quitAt) engine().System<Application>().Quit();
  }
};

class FrameLoopTest : public EngineTest {
 protected:
  // Skipping in SetUp keeps the test body from running, so the tests may use `loop` without
  // checking it for null.
  void SetUp() override {
    KeepGlDriverLoaded();
    FrameLoopOptions options;
    options.window.headless = true;
    loop = FrameLoop::Open(engine, options);
    if (!loop) GTEST_SKIP() << "no headless window can be made here";
  }
  // This also runs after a skip or after a test that has already closed the loop; resetting an
  // empty pointer does nothing.
  void TearDown() override { loop.reset(); }
  std::unique_ptr<FrameLoop> loop;
};

TEST_F(FrameLoopTest, TheLoopEndsInTheFrameTheGameAsksToQuit) {
  Quitter& quitter = scene().CreateObject("Quitter").AddComponent<Quitter>(5);
  // The frame in which the quit is asked for is finished and counted, so the result is 5 and not
  // 4. The 1000 is only the upper limit.
  EXPECT_EQ(loop->Run(1000), 5);
  EXPECT_TRUE(loop->quitRequested());
  EXPECT_EQ(quitter.updates, 5);
  EXPECT_EQ(loop->Run(1000), 0) << "a loop that was asked to quit runs no more";
}

TEST_F(FrameLoopTest, AHeadlessLoopStepsAFixedTimeAndDrawsOnlyItsLastFrame) {
  Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
  camera.backgroundColor = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
  ScreenOutput& output = engine.System<ScreenOutput>();
  std::vector<bool> drawn;
  for (int i = 0; i < 4; ++i) {
    // The request has to come before the frame it is meant for. Frames 0 to 2 go by without one
    // and stay undrawn.
    if (i == 3) loop->DrawNextFrame();
    loop->Frame();
    drawn.push_back(output.drawnThisFrame());
  }
  EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, true}));
  EXPECT_NEAR(engine.time.unscaledTime, 4.0 / 60.0, 1e-6);
  EXPECT_EQ(loop->Run(6), 6);
  EXPECT_TRUE(output.drawnThisFrame()) << "Run draws the last of its frames";
  // Four single frames and six from Run make ten steps of 1/60 s, whatever time the test really
  // takes.
  EXPECT_NEAR(engine.time.unscaledTime, 10.0 / 60.0, 1e-6);

  TempFolder folder;
  ASSERT_TRUE(loop->SaveScreenshot(folder / "shot.png"));
  const std::optional<PngInfo> info = ReadPngInfo(folder / "shot.png");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 1080);
  EXPECT_EQ(info->height, 1920);
  EXPECT_EQ(info->channels, 3);
  const std::optional<RgbImage> shot = ReadPng(folder / "shot.png");
  ASSERT_TRUE(shot);
  // Nothing but the camera is added to the scene, so a pixel near the corner must show the red
  // background: full red, no green.
  EXPECT_EQ(int(shot->At(10, 10)[0]), 255);
  EXPECT_EQ(int(shot->At(10, 10)[1]), 0);
}

TEST_F(FrameLoopTest, ClosingTheLoopLeavesTheEngineRunningWithoutAScreen) {
  loop.reset();
  EXPECT_EQ(engine.System<ScreenOutput>().screen(), nullptr);
  Frames(3);  // and it still steps, drawing nothing
  EXPECT_FALSE(engine.System<ScreenOutput>().CaptureScreen());
}

}  // namespace
}  // namespace qm::testing
