// BoxCollider2D: a rectangular collider, turning with its object. The size is scaled
// by the object's x and y scale.
#pragma once

#include "platform/physics/Collider2D.h"

namespace qm {

class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{1.0f, 1.0f};  // full width and height

  ColliderShape LocalShape() const override {
    return {ColliderShape::Kind::Box, 0.0f, size};
  }
};

}  // namespace qm
