/*
 * Draws the engine through the attached screen and notes the frame number, so that a capture later
 * in the same frame can reuse the picture.
 */
#include "platform/render/ScreenOutput.h"

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/GameScreen.h"

namespace qm {

void ScreenOutput::Attach(GameScreen& screen, bool drawEveryFrame) {
  screen_ = &screen;
  everyFrame_ = drawEveryFrame;
  drawnFrame_ = -1;
}

void ScreenOutput::Detach() {
  screen_ = nullptr;
  drawnFrame_ = -1;
}

bool ScreenOutput::drawnThisFrame() const { return screen_ && drawnFrame_ == engine().time.frameCount; }

// Needs a screen; both callers check for one first.
void ScreenOutput::DrawNow() {
  screen_->DrawFrame(engine());
  drawnFrame_ = engine().time.frameCount;
}

void ScreenOutput::Draw() {
  if (!screen_ || !(everyFrame_ || drawNext_)) return;
  // Ends a one-off request; without a screen the return above leaves it standing until one is
  // attached.
  drawNext_ = false;
  DrawNow();
}

std::optional<RgbImage> ScreenOutput::CaptureScreen() {
  if (!screen_) {
    Log::Warning("screen capture: there is no screen to capture (a headless run without a renderer)");
    return std::nullopt;
  }
  if (!drawnThisFrame()) DrawNow();
  return screen_->Capture();
}

}  // namespace qm
