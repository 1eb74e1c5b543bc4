/*
 * Crosses the ray with a reference plane, asks the query which objects contain that point, then
 * confirms the candidates at their own depths and keeps the closest. The second check can drop
 * candidates but adds none.
 */
#include "platform/camera/PointerHitTester.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"

namespace qm {
namespace {
constexpr float kSameDepth = 1e-4f;
}  // namespace

OverlapPointHitTester::OverlapPointHitTester(OverlapQuery query, float planeZ)
    : query_(std::move(query)), planeZ_(planeZ) {}

GameObject* OverlapPointHitTester::HitAlong(const Ray& ray) {
  if (!query_) return nullptr;
  const std::optional<Vec3> crossing = ray.CrossingWithPlaneZ(planeZ_);
  if (!crossing) return nullptr;
  GameObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (GameObject* candidate : query_(Vec2(*crossing))) {
    float distance = 0.0f;
    if (!candidate || !StillHitAtOwnDepth(*candidate, ray, distance)) continue;
    // Strictly less, so of two objects at equal distance the one the query lists first stays.
    if (distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool OverlapPointHitTester::StillHitAtOwnDepth(const GameObject& candidate, const Ray& ray, float& distance) const {
  const float z = candidate.transform().position().z;
  const std::optional<Vec3> own = ray.CrossingWithPlaneZ(z);
  if (!own) return false;
  distance = glm::length(*own - ray.origin);
  // An object this close to the reference plane was already found at practically the same point,
  // so a second query would tell nothing new.
  if (std::abs(z - planeZ_) < kSameDepth) return true;
  const std::vector<GameObject*> there = query_(Vec2(*own));
  return std::find(there.begin(), there.end(), &candidate) != there.end();
}

}  // namespace qm
