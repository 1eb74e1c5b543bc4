#include "quillmere/WindowRun.h"

#include <array>

#include "menus/overlays/FPSDisplay.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/draw/PictureFit.h"
#include "platform/draw/Png.h"
#include "platform/engine/Engine.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/ScreenOutput.h"
#include "quillmere/StopSignals.h"

#if defined(__SANITIZE_ADDRESS__)
// The checked build's leak report at exit: SDL keeps its connection to the desktop's
// message bus until SDL_Quit, which a windowed run never calls (it would unload the GL
// driver, whose own never-freed bookkeeping would then be reported instead).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace qm {

WindowRun::WindowRun(Engine& engine, const Options& options) : engine_(engine), options_(options) {
  if (!options_.headless) {
    if (FrameLoop::DisplayAvailable()) OpenWindow();
    else Log::Warning("no display on this machine (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless");
  }
  if (!windowed_ && options_.screenshotFile) OpenOffscreen();
  // Headless too, switched off: the world must be the same with or without a window, or a
  // windowed run's recording would not replay to the same state.
  AddFrameTimeDisplay();
}

WindowRun::~WindowRun() = default;

void WindowRun::OpenWindow() {
  FrameLoopOptions settings;
  settings.window.width = options_.windowWidth;
  settings.window.height = options_.windowHeight;
  settings.window.fullscreen = options_.fullscreen;
  settings.window.icon = QM_SOURCE_ASSETS "/sprites/icon.svg";
  settings.onFrameTimeKey = [this] { ToggleFrameTimeDisplay(); };
  loop_ = FrameLoop::Open(engine_, settings);
  if (!loop_) {
    Log::Warning("the window cannot open here (see above): running headless");
    return;
  }
  windowed_ = true;
  // A replay keeps its recorded frame time to play back exactly.
  fixedTime_ = options_.replayFile.has_value() || options_.fixedDeltaTimeGiven;
}

void WindowRun::OpenOffscreen() {
  FrameLoopOptions settings;
  settings.window.headless = true;
  // The software renderer draws the same picture without a GPU driver in memory (~50 MB of
  // it) and is quick enough for a frame or two at full size.
  settings.window.renderDriver = "software";
  loop_ = FrameLoop::Open(engine_, settings);
  if (!loop_) Log::Warning("no renderer can start here (see above): the run goes on, but without a screenshot");
}

void WindowRun::AddFrameTimeDisplay() {
  GameObject& holder = engine_.persistentScene().CreateObject("FPSDisplay");
  FPSDisplay& display = holder.AddComponent<FPSDisplay>();
  display.SetEnabled(false);
  frameTimeDisplay_ = display;
}

void WindowRun::ToggleFrameTimeDisplay() {
  if (FPSDisplay* display = frameTimeDisplay_.get()) display->SetEnabled(!display->enabled());
}

bool WindowRun::KeepGoing(int64_t framesDone, int64_t headlessFrames, std::optional<int64_t> windowLimit) {
  if (finished_) return false;
  bool more = false;
  if (const int signal = StopSignals::received()) {
    Log::Info(signal == SIGINT ? "SIGINT" : "SIGTERM", ": the run ends after ", framesDone, " frames");
  } else if (windowed_) {
    more = !loop_->quitRequested() && (!windowLimit || framesDone < *windowLimit);
  } else {
    // A player who quits from the menu ends a headless run too.
    const Application* application = engine_.FindSystem<Application>();
    more = framesDone < headlessFrames && !(application && application->quitRequested());
    if (loop_ && framesDone + 1 == headlessFrames) loop_->DrawNextFrame();
  }
  if (!more) Finish();
  return more;
}

void WindowRun::Step(float fixedFrameTime) {
  if (!loop_) {
    engine_.Step(fixedFrameTime);
    return;
  }
  loop_->SetFixedFrameTime(fixedTime_ ? std::optional<float>(fixedFrameTime) : std::nullopt);
  loop_->Frame();
}

void WindowRun::Finish() {
  if (finished_) return;
  finished_ = true;
  if (!options_.screenshotFile || !loop_) return;
  if (windowed_ || !options_.windowSizeGiven) loop_->SaveScreenshot(*options_.screenshotFile);
  else SaveSizedScreenshot(*options_.screenshotFile);
  // Headless, the off-screen picture was only there for the screenshot: let it go with
  // its renderer now rather than at exit.
  if (!windowed_) loop_.reset();
}

// Headless with --width/--height: the picture as a window of that size would show it.
void WindowRun::SaveSizedScreenshot(const std::filesystem::path& file) {
  constexpr std::array<uint8_t, 3> kWindowBars{24, 22, 20};
  const std::optional<RgbImage> picture = engine_.System<ScreenOutput>().CaptureScreen();
  if (!picture) return;
  if (WritePng(file, FitPicture(*picture, options_.windowWidth, options_.windowHeight, kWindowBars)))
    Log::Info("screenshot: ", file.string(), " (", options_.windowWidth, " x ", options_.windowHeight, ")");
}

}  // namespace qm
