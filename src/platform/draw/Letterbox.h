// Letterbox: how the game's fixed portrait screen (1080 x 1920 logical pixels) sits in a
// window of any size: scaled uniformly to fit, centred, with bars on the spare sides.
// The same arithmetic serves drawing (in output pixels) and input (in window points).
#pragma once

#include "platform/base/Math.h"

namespace qm {

inline constexpr int kLogicalWidth = 1080;
inline constexpr int kLogicalHeight = 1920;

struct Letterbox {
  Vec2 offset{0.0f, 0.0f};  // top-left corner of the picture inside the window
  float scale = 1.0f;       // window units per logical pixel
  Vec2 size{0.0f, 0.0f};    // the picture's size in window units

  // Fits a logical screen into a window; a window with no area gets scale 0.
  static Letterbox Fit(Vec2 window, Vec2 logical = Vec2(kLogicalWidth, kLogicalHeight));

  // A window point (origin top-left, y down) to logical pixels (origin bottom-left, y up),
  // clamped to the logical screen so a touch on a bar counts at the nearest edge.
  Vec2 WindowToLogical(Vec2 windowPoint) const;

  Vec2 logical{kLogicalWidth, kLogicalHeight};
};

}  // namespace qm
