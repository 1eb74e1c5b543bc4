// The window on a real desktop (skipped without a display; run it under Xvfb, an X server
// with no window manager, to see the case that went wrong): fullscreen and back must leave
// the window at its size and the picture letterboxed into the window it really has.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/KeepGlDriverLoaded.h"
#include "platform/window/Window.h"

namespace qm::testing {
namespace {

TEST(DesktopWindow, FullscreenAndBackFollowTheWindowsRealSize) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  KeepGlDriverLoaded();
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  std::unique_ptr<Window> window = Window::Open(options);
  if (!window) GTEST_SKIP() << "no window can open here";
  Input input;
  const auto settle = [&] {
    for (int i = 0; i < 10; ++i) {
      window->PumpEvents(input);
      window->BeginFrame();
      window->Present();
    }
  };
  // The picture fills the window it has: the letterbox fits the real window size.
  const auto expectFitted = [&](const char* when) {
    const Letterbox fitted = Letterbox::Fit(window->windowSize());
    EXPECT_FLOAT_EQ(window->inputMapper().letterbox().scale, fitted.scale) << when;
    EXPECT_EQ(window->inputMapper().letterbox().size, fitted.size) << when;
  };
  settle();
  ASSERT_EQ(window->windowSize(), Vec2(540, 960));
  window->SetFullscreen(true);
  settle();
  EXPECT_TRUE(window->fullscreen());
  expectFitted("fullscreen");
  window->SetFullscreen(false);
  settle();
  EXPECT_FALSE(window->fullscreen());
  EXPECT_EQ(window->windowSize(), Vec2(540, 960)) << "the second toggle brings the window back";
  expectFitted("back in a window");
}

}  // namespace
}  // namespace qm::testing
