// Collider2D: the shape of an object for physics, solid or a trigger. A collider joins
// the physics world while it is enabled on an active object; its fields (offset, size,
// trigger flag) and its object's transform and scale are read before every physics step,
// so changing them at run time takes effect on the next step. See PhysicsWorld.h for
// which colliders meet and when their callbacks arrive.
#pragma once

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

class Rigidbody2D;

// A collider's outline in its object's local units, before the object's scale.
struct ColliderShape {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  float radius = 0.5f;           // circles
  Vec2 size{1.0f, 1.0f};         // boxes: full width and height
  bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;    // a trigger reports contacts and never pushes anything
  Vec2 offset{0.0f, 0.0f};   // centre of the shape in the object's local space

  virtual ColliderShape LocalShape() const = 0;

  // The enabled Rigidbody2D of this collider's own object, or null (a static collider
  // that goes where its transform is put).
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace qm
