/*
 * Scales a collider's local shape, builds the Box2D circle or polygon for it, and creates or
 * overwrites a fixture from the result. Reshape writes into the fixture's own shape without Box2D
 * noticing, so its caller must then reset the body's mass and place the body again.
 */
#include "platform/physics/FixtureShapes.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// Box2D cannot work with empty shapes (a box needs an area to have a mass).
constexpr float kMinimumExtent = 0.001f;

float AtLeastMinimum(float value, bool& clamped) {
  if (value >= kMinimumExtent) return value;
  // Zero, negative and NaN values get here, and so do positive ones below the minimum.
  clamped = true;
  return kMinimumExtent;
}

}  // namespace

ScaledShape ScaleShape(const Collider2D& collider, const Vec3& lossyScale) {
  ScaledShape scaled;
  scaled.shape = collider.LocalShape();
  const Vec2 scale(lossyScale.x, lossyScale.y);
  // Extents use the scale without its sign: at scale (-2, 1) a box of size (1, 1) with offset
  // (0.5, 0) becomes size (2, 1) with offset (-1, 0).
  const Vec2 magnitude(std::fabs(scale.x), std::fabs(scale.y));
  scaled.offset = collider.offset * scale;  // a mirrored object mirrors its offset too
  if (scaled.shape.kind == ColliderShape::Kind::Circle) {
    scaled.shape.radius = AtLeastMinimum(scaled.shape.radius * std::max(magnitude.x, magnitude.y), scaled.clamped);
  } else {
    scaled.shape.size.x = AtLeastMinimum(scaled.shape.size.x * magnitude.x, scaled.clamped);
    scaled.shape.size.y = AtLeastMinimum(scaled.shape.size.y * magnitude.y, scaled.clamped);
  }
  return scaled;
}

void ShapeStore::Build(const ScaledShape& scaled) {
  const b2Vec2 centre(scaled.offset.x, scaled.offset.y);
  isCircle_ = scaled.shape.kind == ColliderShape::Kind::Circle;
  if (isCircle_) {
    circle_.m_radius = scaled.shape.radius;
    circle_.m_p = centre;
  } else {
    // SetAsBox takes half extents.
    box_.SetAsBox(scaled.shape.size.x * 0.5f, scaled.shape.size.y * 0.5f, centre, 0.0f);
  }
}

const b2Shape& ShapeStore::get() const {
  if (isCircle_) return circle_;
  return box_;
}

b2AABB ShapeStore::Bounds(const b2Transform& place) const {
  b2AABB bounds;
  get().ComputeAABB(&bounds, place, 0);
  return bounds;
}

b2Fixture* CreateFixture(b2Body& body, const ShapeStore& shape, uintptr_t userData) {
  b2FixtureDef def;
  // Box2D clones the shape, so later changes to the store do not reach the fixture without
  // Reshape.
  def.shape = &shape.get();
  def.density = 1.0f;
  def.userData.pointer = userData;
  return body.CreateFixture(&def);
}

void Reshape(b2Fixture& fixture, const ShapeStore& shape) {
  // The casts rely on the store holding the same kind of shape as the fixture, which cannot turn
  // from circle to box in place.
  b2Shape* target = fixture.GetShape();
  if (target->GetType() == b2Shape::e_circle)
    *static_cast<b2CircleShape*>(target) = static_cast<const b2CircleShape&>(shape.get());
  else
    *static_cast<b2PolygonShape*>(target) = static_cast<const b2PolygonShape&>(shape.get());
}

}  // namespace qm
