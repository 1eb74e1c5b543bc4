// PointerHitTester: what lies under a pointer in the world. The pointer events of
// objects ask it for the object a screen ray hits; the physics world answers through
// OverlapPointHitTester, which needs only a "which objects contain this 2D point" query.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/camera/Ray.h"

namespace qm {

class GameObject;

class PointerHitTester {
 public:
  virtual ~PointerHitTester() = default;
  // The object the ray meets first, or null.
  virtual GameObject* HitAlong(const Ray& ray) = 0;
};

// Hits through a 2D overlap query: the ray is crossed with the plane z = planeZ and the
// query names the objects whose shapes contain that point. An object standing at another
// depth is then checked again where the ray crosses its own depth, and of the objects
// still hit the one nearest along the ray wins (so a button in front of another wins).
class OverlapPointHitTester : public PointerHitTester {
 public:
  using OverlapQuery = std::function<std::vector<GameObject*>(Vec2 worldPoint)>;

  explicit OverlapPointHitTester(OverlapQuery query, float planeZ = 0.0f);
  GameObject* HitAlong(const Ray& ray) override;

 private:
  bool StillHitAtOwnDepth(const GameObject& candidate, const Ray& ray, float& distance) const;

  OverlapQuery query_;
  float planeZ_;
};

}  // namespace qm
