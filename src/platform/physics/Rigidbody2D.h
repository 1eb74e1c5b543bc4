// Rigidbody2D: makes its object a physics body. Dynamic bodies fall under gravity and
// are pushed by solid colliders; kinematic bodies move only by their velocity. After
// each step the body's position and rotation are written to the transform, and its
// velocities to the fields below; setting a field or the transform before a step
// takes effect in that step. Without a Rigidbody2D (or with bodyType Static) an
// object's colliders are static: they go where the transform is put.
#pragma once

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public ComponentOf<Rigidbody2D> {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vec2 velocity{0.0f, 0.0f};     // world units per second
  float angularVelocity = 0.0f;  // degrees per second, counter-clockwise
  float gravityScale = 1.0f;
  // Off: the body stands still, its colliders meet nothing and queries do not find them.
  bool simulated = true;
  bool freezeRotation = false;   // collisions never turn the body

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qm
