// ScreenOutput: where the engine's frames go. Attached to a GameScreen, it draws each
// frame in the frame's drawing phase, so routines waiting for the end of the frame (the
// results panel's share) capture the frame just finished. A headless run draws only the
// frames it is asked to (the last one, for a screenshot), or one that is captured.
// Without a screen there is nothing to draw or capture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/engine/EngineSystem.h"
#include "platform/draw/Image.h"

namespace qm {

class GameScreen;

class ScreenOutput : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;

  void Attach(GameScreen& screen, bool drawEveryFrame);
  void Detach();
  GameScreen* screen() const { return screen_; }

  // Draws the coming frame even when not drawing every frame.
  void DrawNextFrame() { drawNext_ = true; }
  // Whether the current frame has been drawn.
  bool drawnThisFrame() const;

  // The current frame's picture, drawing it first if it was not; none without a screen.
  std::optional<RgbImage> CaptureScreen();

  void Draw() override;

 private:
  void DrawNow();

  GameScreen* screen_ = nullptr;
  bool everyFrame_ = true;
  bool drawNext_ = false;
  int64_t drawnFrame_ = -1;
};

}  // namespace qm
