/*
 * Grades a colour in a fixed order (exposure, contrast, saturation, brightness, tint) and clamps
 * only at the end, so steps between may leave 0..1.
 */
#include "platform/camera/ColorCorrection.h"

#include <cmath>

namespace qm {
Vec3 ColorCorrection::Apply(const Vec3& rgb) const {
  Vec3 c = rgb * std::exp2(exposure);
  c = (c - Vec3(0.5f)) * contrast + Vec3(0.5f);
  const float luma = glm::dot(c, kLumaWeights);
  c = Vec3(luma) + (c - Vec3(luma)) * saturation;
  c += Vec3(brightness);
  c *= Vec3(tint);
  return glm::clamp(c, Vec3(0.0f), Vec3(1.0f));
}

}  // namespace qm
