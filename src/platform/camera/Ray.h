// Ray: a half-line from an origin along a unit direction; what a screen point becomes
// when it is cast into the world through a camera.
#pragma once

#include <cmath>
#include <optional>

#include "platform/base/Math.h"

namespace qm {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }

  // Where the ray crosses the plane z = planeZ, if it does so ahead of its origin.
  std::optional<Vec3> CrossingWithPlaneZ(float planeZ) const {
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;
    const float distance = (planeZ - origin.z) / direction.z;
    if (distance < 0.0f) return std::nullopt;
    return GetPoint(distance);
  }
};

}  // namespace qm
