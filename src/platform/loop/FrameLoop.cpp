#include "platform/loop/FrameLoop.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioMixer.h"
#include "platform/draw/Png.h"
#include "platform/render/GameScreen.h"
#include "platform/render/ScreenOutput.h"
#include "platform/window/AudioDevice.h"

namespace qm {
namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
constexpr int kDefaultFrameRate = 60;
// This many frames in a row at under 70% of the target mean vsync is not holding the rate.
constexpr int kFastFramesBeforeSleeping = 10;

// Counts presses of the frame-time key as SDL queues them, before the window's own event
// handling (which knows only the game's keys) takes them.
int WatchKeys(void* presses, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F3 && event->key.repeat == 0)
    static_cast<std::atomic<int>*>(presses)->fetch_add(1);
  return 0;
}

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool FrameLoop::DisplayAvailable() {
  return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY") || EnvironmentSet("SDL_VIDEODRIVER");
}

FrameLoop::FrameLoop(Engine& engine, FrameLoopOptions options) : engine_(engine), options_(std::move(options)) {}

std::unique_ptr<FrameLoop> FrameLoop::Open(Engine& engine, FrameLoopOptions options) {
  std::unique_ptr<FrameLoop> loop(new FrameLoop(engine, std::move(options)));
  if (loop->headless() && !loop->options_.fixedFrameTime) loop->options_.fixedFrameTime = kHeadlessFrameTime;
  loop->screen_ = GameScreen::Open(loop->options_.window);
  if (!loop->screen_) return nullptr;
  engine.System<ScreenOutput>().Attach(*loop->screen_, !loop->headless());
  if (!loop->headless()) {
    SDL_AddEventWatch(&WatchKeys, &loop->frameTimeKeyPresses_);
    loop->watchingKeys_ = true;
    if (loop->options_.sound) loop->OpenSound();
    const Window& window = loop->screen_->window();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.renderer(), &info);
    SDL_DisplayMode mode{};
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const int refresh = SDL_GetWindowDisplayMode(SDL_RenderGetWindow(window.renderer()), &mode) == 0 ? mode.refresh_rate : 0;
    // A faster display (120 Hz) would run the game too fast: the loop sleeps there too.
    loop->vsyncPaces_ = vsync && refresh > 0 && refresh <= kDefaultFrameRate + 1;
    Log::Info("frames: ", loop->vsyncPaces_ ? "paced by vsync" : "paced by sleeping", " (display ", refresh, " Hz)");
  }
  return loop;
}

FrameLoop::~FrameLoop() {
  audio_.reset();  // the sound card stops pulling before anything else goes
  if (watchingKeys_) SDL_DelEventWatch(&WatchKeys, &frameTimeKeyPresses_);
  if (auto* output = engine_.FindSystem<ScreenOutput>(); output && output->screen() == screen_.get()) output->Detach();
}

void FrameLoop::OpenSound() {
  // The mixer takes its own lock for every call, from the game and from the sound card alike.
  AudioMixer& mixer = engine_.System<AudioMixer>();
  audio_ = std::make_unique<AudioDevice>([&mixer](float* out, int frames) { mixer.Mix(out, frames); });
}

float FrameLoop::NextFrameTime(Clock::time_point start) {
  const float target = 1.0f / static_cast<float>(engine_.time.targetFrameRate > 0 ? engine_.time.targetFrameRate
                                                                                   : kDefaultFrameRate);
  float seconds = target;
  if (lastStart_) seconds = std::chrono::duration<float>(start - *lastStart_).count();
  lastStart_ = start;
  if (vsyncPaces_ && seconds < target * 0.7f && ++fastFrames_ >= kFastFramesBeforeSleeping) {
    Log::Info("frames: vsync does not hold the frame rate here; pacing by sleeping");
    vsyncPaces_ = false;
  } else if (seconds >= target * 0.7f) {
    fastFrames_ = 0;
  }
  return options_.fixedFrameTime.value_or(seconds);
}

void FrameLoop::HandleHotkeys() {
  const int presses = frameTimeKeyPresses_.exchange(0);
  if (options_.onFrameTimeKey)
    for (int i = 0; i < presses; ++i) options_.onFrameTimeKey();
}

void FrameLoop::Pace(Clock::time_point start) {
  if (headless() || vsyncPaces_) return;
  const int rate = engine_.time.targetFrameRate > 0 ? engine_.time.targetFrameRate : kDefaultFrameRate;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
  // Deadlines follow each other so small oversleeps do not add up; after a long stall the
  // loop starts afresh rather than rushing to catch up.
  deadline_ = deadline_ + period;
  if (deadline_ < start || deadline_ > start + 2 * period) deadline_ = start + period;
  std::this_thread::sleep_until(deadline_);
}

void FrameLoop::Frame() {
  const Clock::time_point start = Clock::now();
  if (screen_->window().PumpEvents(engine_.input).quit) windowClosed_ = true;
  HandleHotkeys();
  engine_.Step(NextFrameTime(start));
  if (engine_.System<ScreenOutput>().drawnThisFrame()) screen_->Present();
  Pace(start);
}

int64_t FrameLoop::Run(std::optional<int64_t> frameLimit) {
  int64_t frames = 0;
  while (!quitRequested() && (!frameLimit || frames < *frameLimit)) {
    if (headless() && frameLimit && frames + 1 == *frameLimit) DrawNextFrame();
    Frame();
    ++frames;
  }
  return frames;
}

void FrameLoop::DrawNextFrame() { engine_.System<ScreenOutput>().DrawNextFrame(); }

bool FrameLoop::quitRequested() const {
  if (windowClosed_) return true;
  const auto* application = engine_.FindSystem<Application>();
  return application && application->quitRequested();
}

bool FrameLoop::SaveScreenshot(const std::filesystem::path& file) {
  const std::optional<RgbImage> picture = engine_.System<ScreenOutput>().CaptureScreen();
  if (!picture || !WritePng(file, *picture)) return false;
  std::error_code error;
  const std::filesystem::path where = std::filesystem::absolute(file, error);
  Log::Info("screenshot saved: ", (error ? file : where).string());
  return true;
}

}  // namespace qm
