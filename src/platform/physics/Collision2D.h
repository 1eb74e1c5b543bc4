// Collision2D: what a solid collision tells each of the two objects that met. The
// pointers are valid during the OnCollisionEnter2D call that receives it; keep a Ref
// to hold on to the other object longer.
#pragma once

#include "platform/base/Math.h"

namespace qm {

class Collider2D;
class GameObject;

struct Collision2D {
  Collider2D* collider = nullptr;     // the other object's collider
  GameObject* gameObject = nullptr;   // the other object (its tag says what hit us)
  Collider2D* ownCollider = nullptr;  // the collider of this object that was touched
  Vec2 point{0.0f, 0.0f};             // where they first touched, in world units
  // The other object's velocity minus this one's, at the touching point, just before
  // the impact was resolved: its length is the impact speed.
  Vec2 relativeVelocity{0.0f, 0.0f};
};

}  // namespace qm
