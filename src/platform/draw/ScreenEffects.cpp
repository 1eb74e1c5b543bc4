#include "platform/draw/ScreenEffects.h"

#include <algorithm>
#include <cmath>

namespace qm {

float VignetteOpacity(const VignettePass& vignette, Vec2 screen01, float aspect) {
  // Distance from the centre with the screen's aspect kept, so the falloff is round;
  // 1 at the corners.
  const Vec2 d((screen01.x - 0.5f) * aspect, screen01.y - 0.5f);
  const float r = glm::length(d) / glm::length(Vec2(0.5f * aspect, 0.5f));
  const float softness = std::max(vignette.softness, 1e-3f);
  const float x = std::clamp((r - vignette.radius) / softness, 0.0f, 1.0f);
  const float smooth = x * x * (3.0f - 2.0f * x);
  return std::clamp(vignette.intensity, 0.0f, 1.0f) * smooth;
}

}  // namespace qm
