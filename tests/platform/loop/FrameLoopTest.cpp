// The loop that runs the game on a screen, here on a headless one: it stops when the game
// asks to quit or its window is closed, steps a fixed time headless, and draws only the
// frames it must.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/engine/EngineFixture.h"
#include "support/TempFolder.h"
#include "platform/app/Application.h"
#include "platform/camera/Camera.h"
#include "platform/draw/Png.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/GameScreen.h"
#include "platform/render/ScreenOutput.h"
#include "platform/window/KeepGlDriverLoaded.h"
#include "platform/window/Window.h"

namespace qm::testing {
namespace {

// Asks the application to quit in its `quitAt`-th update.
class Quitter : public ComponentOf<Quitter> {
 public:
  explicit Quitter(int at) : quitAt(at) {}
  int quitAt = 0;
  int updates = 0;
  void Update() override {
    // The count is raised before the test, so `at` counts from 1, and equality asks only once even
    // if updates go on.
    if (++updates == quitAt) engine().System<Application>().Quit();
  }
};

// Puts `event` on SDL's queue in its `pushAt`-th update, as the desktop would.
class EventPusher : public ComponentOf<EventPusher> {
 public:
  // Keeps its own copy of the event, so the caller's may go before the update that pushes it.
  EventPusher(SDL_Event e, int at) : event(e), pushAt(at) {}
  SDL_Event event;
  int pushAt = 0;
  int updates = 0;
  int pushed = 0;  // what SDL_PushEvent answered: 1 when queued
  void Update() override {
    if (++updates == pushAt) pushed = SDL_PushEvent(&event);
  }
};

class FrameLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    KeepGlDriverLoaded();
    FrameLoopOptions options;
    options.window.headless = true;
    loop = FrameLoop::Open(engine, options);
    // A skip in SetUp keeps the test body from running, so the tests use loop without a null
    // check. TearDown still runs, and resetting an empty pointer does nothing.
    if (!loop) GTEST_SKIP() << "no headless window can be made here";
  }
  void TearDown() override { loop.reset(); }
  std::unique_ptr<FrameLoop> loop;
};

TEST_F(FrameLoopTest, TheLoopEndsInTheFrameTheGameAsksToQuit) {
  Quitter& quitter = scene().CreateObject("Quitter").AddComponent<Quitter>(5);
  // The frame that asks is run and counted, so a request in the fifth update gives 5, far below
  // the limit of 1000.
  EXPECT_EQ(loop->Run(1000), 5);
  EXPECT_TRUE(loop->quitRequested());
  EXPECT_EQ(quitter.updates, 5);
  EXPECT_EQ(loop->Run(1000), 0) << "a loop that was asked to quit runs no more";
}

enum class Closer { Quit, CloseLoopWindow, CloseAnotherWindow };

struct CloseCase {
  const char* name;
  Closer closer;
  bool endsTheLoop;
};

// GoogleTest finds this by the type's namespace, so it has to stay in the same one as CloseCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

// FrameLoopTest already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would add a second Test base.
class FrameLoopCloseTest : public FrameLoopTest, public ::testing::WithParamInterface<CloseCase> {};

// SDL marks window events with this number, and the loop can tell its own window from another by
// it.
Uint32 IdOf(Window& window) { return SDL_GetWindowID(SDL_RenderGetWindow(window.renderer())); }

// The event comes in the third frame's update; the fourth frame reads it, runs to its end,
// and is the last.
TEST_P(FrameLoopCloseTest, TheLoopEndsInTheFrameThatHearsAQuitOrItsOwnWindowClose) {
  WindowOptions options;
  options.headless = true;
  // Held until the test ends, so both windows are open during the run and their ids differ.
  std::unique_ptr<Window> another = Window::Open(options);
  if (!another) GTEST_SKIP() << "no second headless window can be made here";
  SDL_Event event{};
  if (GetParam().closer == Closer::Quit) {
    event.type = SDL_QUIT;
  } else {
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = IdOf(GetParam().closer == Closer::CloseLoopWindow ? loop->screen().window() : *another);
  }
  // Opening windows can queue events of its own. Emptying the queue leaves the pushed event as the
  // one that decides the result.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const EventPusher& pusher = scene().CreateObject("Pusher").AddComponent<EventPusher>(event, 3);
  const int64_t framesBefore = engine.time.frameCount;

  const int64_t ran = loop->Run(20);
  EXPECT_EQ(pusher.pushed, 1);
  // A loop that ignores the event uses up its limit, so 20 means that it went on.
  EXPECT_EQ(ran, GetParam().endsTheLoop ? 4 : 20);
  EXPECT_EQ(engine.time.frameCount - framesBefore, ran) << "the frames counted are the frames the engine ran";
  EXPECT_EQ(loop->quitRequested(), GetParam().endsTheLoop);
}

INSTANTIATE_TEST_SUITE_P(Events, FrameLoopCloseTest,
                         ::testing::Values(CloseCase{"Quit", Closer::Quit, true},
                                           CloseCase{"CloseOfTheLoopsWindow", Closer::CloseLoopWindow, true},
                                           CloseCase{"CloseOfAnotherWindow", Closer::CloseAnotherWindow, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(FrameLoopTest, AHeadlessLoopStepsAFixedTimeAndDrawsOnlyItsLastFrame) {
  Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
  // Pure red, looked for again in the saved picture at the end of the test.
  camera.backgroundColor = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
  ScreenOutput& output = engine.System<ScreenOutput>();
  std::vector<bool> drawn;
  for (int i = 0; i < 4; ++i) {
    // Asked for only before the fourth frame, so the three before it show that a headless frame is
    // not drawn by itself.
    if (i == 3) loop->DrawNextFrame();
    loop->Frame();
    drawn.push_back(output.drawnThisFrame());
  }
  EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, true}));
  // Each headless frame adds 1/60 s however long it really took: four frames here, and ten after
  // Run(6).
  EXPECT_NEAR(engine.time.unscaledTime, 4.0 / 60.0, 1e-6);
  EXPECT_EQ(loop->Run(6), 6);
  EXPECT_TRUE(output.drawnThisFrame()) << "Run draws the last of its frames";
  EXPECT_NEAR(engine.time.unscaledTime, 10.0 / 60.0, 1e-6);

  TempFolder folder;
  ASSERT_TRUE(loop->SaveScreenshot(folder / "shot.png"));
  const std::optional<PngInfo> info = ReadPngInfo(folder / "shot.png");
  ASSERT_TRUE(info);
  // The fixture asks for no size, so these are the window's default measures.
  EXPECT_EQ(info->width, 1080);
  EXPECT_EQ(info->height, 1920);
  EXPECT_EQ(info->channels, 3);
  const std::optional<RgbImage> shot = ReadPng(folder / "shot.png");
  ASSERT_TRUE(shot);
  // The red channel of 1.0 comes back as 255 and green as 0, so the file holds the camera's
  // background and not an empty picture.
  EXPECT_EQ(int(shot->At(10, 10)[0]), 255);
  EXPECT_EQ(int(shot->At(10, 10)[1]), 0);
}

TEST_F(FrameLoopTest, ClosingTheLoopLeavesTheEngineRunningWithoutAScreen) {
  // Closing the loop must also take its screen off the engine, or ScreenOutput would keep a
  // pointer to a destroyed one. The reset in TearDown then finds nothing to do.
  loop.reset();
  EXPECT_EQ(engine.System<ScreenOutput>().screen(), nullptr);
  Frames(3);  // and it still steps, drawing nothing
  EXPECT_FALSE(engine.System<ScreenOutput>().CaptureScreen());
}

}  // namespace
}  // namespace qm::testing
