// WindowRun: how a run of the game is seen. By default in a window, played with the mouse,
// touch or keys, with sound, until the window is closed, the game quits or Ctrl+C (SIGINT
// or SIGTERM) stops it; headless it draws nothing, or with --screenshot only its last
// frame, off-screen. A windowed run on a machine without a display says so and goes on
// headless. --screenshot saves the last frame as a PNG either way; F3 in the window shows
// the frame-time readout.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/Object.h"
#include "quillmere/Options.h"

namespace qm {

class Engine;
class FPSDisplay;
class FrameLoop;

class WindowRun {
 public:
  // Opens the window (or the off-screen picture a headless screenshot needs).
  WindowRun(Engine& engine, const Options& options);
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;
  ~WindowRun();

  // Whether the frame after `framesDone` frames runs: a headless run stops after
  // `headlessFrames`, a windowed one on a quit or after `windowLimit` (--frames, or a
  // replay's length), either on SIGINT or SIGTERM. When it says no, the screenshot asked
  // for is saved; it says no ever after.
  bool KeepGoing(int64_t framesDone, int64_t headlessFrames, std::optional<int64_t> windowLimit);
  // One frame: `fixedFrameTime` long when headless, replaying or given --fixed-dt, else
  // as long as it really took.
  void Step(float fixedFrameTime);

  bool windowed() const { return windowed_; }

 private:
  void OpenWindow();
  void OpenOffscreen();
  void AddFrameTimeDisplay();
  void ToggleFrameTimeDisplay();
  void Finish();
  void SaveSizedScreenshot(const std::filesystem::path& file);

  Engine& engine_;
  const Options& options_;
  std::unique_ptr<FrameLoop> loop_;
  bool windowed_ = false;
  bool fixedTime_ = true;
  bool finished_ = false;
  Ref<FPSDisplay> frameTimeDisplay_;
};

}  // namespace qm
