// CircleCollider2D: a round collider. The radius is scaled by the larger of the
// object's x and y scale.
#pragma once

#include "platform/physics/Collider2D.h"

namespace qm {

class CircleCollider2D final : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;

  ColliderShape LocalShape() const override {
    return {ColliderShape::Kind::Circle, radius, Vec2(0.0f)};
  }
};

}  // namespace qm
