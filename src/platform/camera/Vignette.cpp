/*
 * Scales the distance from the view's centre so that the corners are 1, then shapes it into a
 * coverage or a channel split.
 */
#include "platform/camera/Vignette.h"

#include <algorithm>

namespace qm {
namespace {

// 0 at the centre of the view, 1 at its corners.
float DistanceFromCentre(const Vec2& viewport) {
  return glm::length(viewport - Vec2(0.5f)) / glm::length(Vec2(0.5f));
}

}  // namespace

float Vignette::CoverageAt(const Vec2& viewport) const {
  // Smoothness 0.35 starts the fall-off at 0.65. The 0.001 floor keeps start below 1, as
  // smoothstep divides by the gap between its edges.
  const float start = 1.0f - std::clamp(smoothness, 0.001f, 1.0f);
  const float d = std::clamp(DistanceFromCentre(viewport), 0.0f, 1.0f);
  return std::clamp(intensity, 0.0f, 1.0f) * glm::smoothstep(start, 1.0f, d);
}

float Vignette::ChannelSplitAt(const Vec2& viewport) const {
  const float d = std::clamp(DistanceFromCentre(viewport), 0.0f, 1.0f);
  return std::clamp(chromaticAberration, 0.0f, 1.0f) * 0.01f * d * d;
}

}  // namespace qm
