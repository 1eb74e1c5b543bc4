// FrameLoop: runs an engine's frames on a screen. Each frame: the desktop's events become
// the game's input, the engine steps (by the real time since the last frame, capped by the
// engine, or by a fixed step for headless runs and replays), the frame is drawn and shown,
// then the loop waits for the next one: vsync holds a 60 Hz display to the frame-rate
// target, otherwise the loop sleeps (time.targetFrameRate, 60 when unset). It stops when
// the window is closed or the game asks to quit. A windowed loop plays the engine's mixer
// on the sound card. A headless loop draws only the frames it is asked to.
// The loop must not outlive its engine.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/window/Window.h"

namespace qm {

class AudioDevice;
class Engine;
class GameScreen;

struct FrameLoopOptions {
  WindowOptions window;
  bool sound = true;                    // ignored headless: a headless run is silent
  std::optional<float> fixedFrameTime;  // seconds per frame; headless runs use 1/60 when unset
  std::function<void()> onFrameTimeKey; // F3 went down (the developers' frame-time display)
};

class FrameLoop {
 public:
  // Null, with the reason in the log, when no window or renderer can be made.
  static std::unique_ptr<FrameLoop> Open(Engine& engine, FrameLoopOptions options);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  // True when a desktop is there to open a window on (or SDL is told which video driver to use).
  static bool DisplayAvailable();

  void Frame();
  // Frames until a quit, or until `frameLimit` frames have run; returns how many ran.
  int64_t Run(std::optional<int64_t> frameLimit = std::nullopt);
  // A headless loop draws the coming frame (it draws none otherwise).
  void DrawNextFrame();
  // Every frame this long from now on (a replay), or the real time again (none).
  void SetFixedFrameTime(std::optional<float> seconds) { options_.fixedFrameTime = seconds; }
  // The window was closed, or the game asked to quit.
  bool quitRequested() const;

  // The current frame's picture as a 24-bit RGB PNG; drawn first if it was not.
  bool SaveScreenshot(const std::filesystem::path& file);

  bool headless() const { return options_.window.headless; }
  GameScreen& screen() { return *screen_; }

 private:
  using Clock = std::chrono::steady_clock;
  FrameLoop(Engine& engine, FrameLoopOptions options);
  void OpenSound();
  float NextFrameTime(Clock::time_point start);
  void HandleHotkeys();
  void Pace(Clock::time_point start);

  Engine& engine_;
  FrameLoopOptions options_;
  std::unique_ptr<GameScreen> screen_;
  std::unique_ptr<AudioDevice> audio_;
  bool windowClosed_ = false;
  std::optional<Clock::time_point> lastStart_;
  Clock::time_point deadline_{};
  bool vsyncPaces_ = false;
  int fastFrames_ = 0;  // consecutive frames far shorter than the target while trusting vsync
  std::atomic<int> frameTimeKeyPresses_{0};
  bool watchingKeys_ = false;
};

}  // namespace qm
