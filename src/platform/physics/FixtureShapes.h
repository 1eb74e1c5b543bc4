// FixtureShapes (private to the physics): turns a collider's fields and its object's
// scale into a Box2D shape, and keeps a solid collider's fixture in step with it,
// reshaping in place (so a growing collider keeps its contacts instead of starting
// them over).
#pragma once

#include <box2d/box2d.h>

#include "platform/base/Math.h"
#include "platform/physics/Collider2D.h"

namespace qm {

struct ScaledShape {
  ColliderShape shape;         // with the scale applied
  Vec2 offset{0.0f, 0.0f};     // with the scale applied
  bool clamped = false;        // a size or radius was not positive and was raised
  bool operator==(const ScaledShape& other) const {
    return shape == other.shape && offset == other.offset;
  }
};

// A collider's shape in its body's frame, kept by the physics for trigger overlaps and queries.
class ShapeStore {
 public:
  void Build(const ScaledShape& scaled);
  const b2Shape& get() const;
  b2AABB Bounds(const b2Transform& place) const;

 private:
  bool isCircle_ = true;
  b2CircleShape circle_;
  b2PolygonShape box_;
};

ScaledShape ScaleShape(const Collider2D& collider, const Vec3& lossyScale);
b2Fixture* CreateFixture(b2Body& body, const ShapeStore& shape, uintptr_t userData);
void Reshape(b2Fixture& fixture, const ShapeStore& shape);

}  // namespace qm
