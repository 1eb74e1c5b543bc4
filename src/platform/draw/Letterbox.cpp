/*
 * Fit derives the scale and offset, and WindowToLogical undoes them and flips y.
 */
#include "platform/draw/Letterbox.h"

#include <algorithm>

namespace qm {

Letterbox Letterbox::Fit(Vec2 window, Vec2 logical) {
  Letterbox box;
  box.logical = logical;
  if (window.x <= 0.0f || window.y <= 0.0f || logical.x <= 0.0f || logical.y <= 0.0f) {
    box.scale = 0.0f;
    return box;
  }
  // The smaller ratio lets both sides fit: a 1000 x 960 window gives 0.5, a 540 x 960 picture and
  // an offset of (230, 0).
  box.scale = std::min(window.x / logical.x, window.y / logical.y);
  box.size = logical * box.scale;
  box.offset = (window - box.size) * 0.5f;
  return box;
}

Vec2 Letterbox::WindowToLogical(Vec2 windowPoint) const {
  // Fit's scale 0 would otherwise be divided by.
  if (scale <= 0.0f) return Vec2(0.0f);
  const Vec2 fromTopLeft = (windowPoint - offset) / scale;
  const float x = std::clamp(fromTopLeft.x, 0.0f, logical.x);
  const float y = std::clamp(logical.y - fromTopLeft.y, 0.0f, logical.y);
  return Vec2(x, y);
}

}  // namespace qm
