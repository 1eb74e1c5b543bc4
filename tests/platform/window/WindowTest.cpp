// The window itself, headless: the renderer it settles on and its fixed logical picture.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/window/KeepGlDriverLoaded.h"
#include "platform/window/Window.h"

namespace qm::testing {
namespace {

// An empty request leaves the choice to the window and a known name is taken as asked. An unknown
// name still opens a window, in software, but with a warning, so the fallback can be seen in the
// log.
TEST(Window, HeadlessPrefersTheAcceleratedRendererAndFallsBackToSoftware) {
  KeepGlDriverLoaded();
  struct Case {
    std::string requested;
    std::string expected;
    bool warns;
  };
  const Case cases[] = {{"", "opengles2", false}, {"software", "software", false}, {"no-such-renderer", "software", true}};
  for (const Case& c : cases) {
    int warnings = 0;
    // Counts only the warning about the renderer, so other log lines cannot disturb the result.
    const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning && line.find("renderer cannot start") != std::string_view::npos) ++warnings;
    });
    WindowOptions options;
    options.headless = true;
    options.renderDriver = c.requested;
    options.icon = QM_SOURCE_ASSETS "/sprites/icon.svg";
    std::unique_ptr<Window> window = Window::Open(options);
    // The listener refers to `warnings`, a local of this loop pass, so it is taken off before the
    // skip below can leave the function.
    Log::SetListener(previous);
    if (!window) GTEST_SKIP() << "no headless window can be made here";
    EXPECT_EQ(window->rendererName(), c.expected) << "asked for '" << c.requested << "'";
    EXPECT_EQ(warnings > 0, c.warns) << "asked for '" << c.requested << "'";
    EXPECT_EQ(window->outputSize(), Vec2(1080, 1920));
    window->SetFullscreen(true);  // nothing to fill without a display
    EXPECT_FALSE(window->fullscreen());
    // Clears the picture to pure blue, so the third channel of the centre pixel must read 255 once
    // the frame has been presented and captured.
    window->BeginFrame(Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    window->Present();
    const std::optional<RgbImage> picture = window->Capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    EXPECT_EQ(picture->At(540, 960)[2], 255);
  }
}

// Pumping must work with no desktop events to deliver: no quit and no touches. The scale of 1
// shows that a headless window has the logical size itself, with no bars.
TEST(Window, EventsOfAHeadlessWindowReachTheGameAsNothing) {
  KeepGlDriverLoaded();
  WindowOptions options;
  options.headless = true;
  std::unique_ptr<Window> window = Window::Open(options);
  if (!window) GTEST_SKIP() << "no headless window can be made here";
  Input input;
  const WindowRequests requests = window->PumpEvents(input);
  EXPECT_FALSE(requests.quit);
  input.BeginFrame(0.0);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(window->inputMapper().letterbox().scale, 1.0f);
}

}  // namespace
}  // namespace qm::testing
