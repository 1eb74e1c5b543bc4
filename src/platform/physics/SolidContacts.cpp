/*
 * Turns each solid contact that begins during a Box2D step into two queued CollisionEnter events,
 * one per collider. Both share one averaged touch point, and the velocities are taken at that
 * point, so spin counts too. Events are only queued, because Box2D forbids changing bodies inside
 * a step.
 */
#include "platform/physics/SolidContacts.h"

#include <utility>

#include "platform/physics/ContactQueue.h"
#include "platform/physics/PhysicsBodies.h"

namespace qm {
namespace {

Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

b2Vec2 TouchPoint(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const int32 count = contact.GetManifold()->pointCount;
  // With no points GetWorldManifold leaves the array unset and the mean would divide by zero.
  if (count <= 0) return contact.GetFixtureA()->GetBody()->GetPosition();
  b2Vec2 sum(0.0f, 0.0f);
  for (int32 i = 0; i < count; ++i) sum += manifold.points[i];
  return (1.0f / static_cast<float>(count)) * sum;
}

}  // namespace

void SolidContacts::BeginContact(b2Contact* contact) {
  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  // The collider that joined first hears first, as with triggers.
  if (PhysicsBodies::RecordOf(*fixtureA)->id > PhysicsBodies::RecordOf(*fixtureB)->id) std::swap(fixtureA, fixtureB);
  ColliderRecord* a = PhysicsBodies::RecordOf(*fixtureA);
  ColliderRecord* b = PhysicsBodies::RecordOf(*fixtureB);
  const b2Vec2 point = TouchPoint(*contact);
  const Vec2 velocityA = ToVec2(fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(point));
  const Vec2 velocityB = ToVec2(fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(point));
  const Vec2 at = ToVec2(point);
  using Kind = ContactEvent::Kind;
  // B at -2 and A at 3 along x give -5 here and 5 in the mirrored event.
  queue_->Add({Kind::CollisionEnter, Ref<Collider2D>(a->collider), Ref<Collider2D>(b->collider), at, velocityB - velocityA});
  queue_->Add({Kind::CollisionEnter, Ref<Collider2D>(b->collider), Ref<Collider2D>(a->collider), at, velocityA - velocityB});
}

}  // namespace qm
