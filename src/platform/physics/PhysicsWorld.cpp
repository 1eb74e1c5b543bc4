#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactQueue.h"
#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SolidContacts.h"
#include "platform/physics/TriggerTracker.h"

namespace qm {

struct PhysicsWorld::Impl {
  ContactQueue queue;
  SolidContacts solids{queue};
  PhysicsBodies bodies{solids};  // after `solids`: the world goes first
  TriggerTracker triggers;

  // Everything the game changed since the last step goes into Box2D.
  void Push() {
    for (ColliderRecord* leaving : bodies.PushToWorld()) triggers.EndAllOf(*leaving, queue);
  }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : EngineSystem(engine), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = impl_->bodies.world().GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { impl_->bodies.world().SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld::FixedStep(float dt) {
  Impl& impl = *impl_;
  impl.Push();
  impl.bodies.world().Step(dt, kVelocityIterations, kPositionIterations);
  impl.bodies.PullFromWorld();
  // Children of bodies that just moved follow before the overlaps are looked at.
  impl.bodies.PushMovedTransforms();
  impl.triggers.Update(impl.bodies.colliders(), impl.queue);
}

void PhysicsWorld::AfterFixedSteps() { impl_->queue.DeliverAll(); }

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 worldPoint) {
  // A point is a circle of no size; touching an edge counts as inside.
  return OverlapCircle(worldPoint, 0.0f);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius) {
  impl_->Push();
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = std::max(radius, 0.0f);
  const b2Transform nowhere(b2Vec2_zero, b2Rot(0.0f));
  // The menus ask this a few times a frame at most: a plain pass over the colliders will do.
  std::vector<Collider2D*> found;
  for (const auto& record : impl_->bodies.colliders()) {
    if (record->isBuilt && record->simulated() &&
        b2TestOverlap(&circle, 0, &record->shape.get(), 0, nowhere, record->place()))
      found.push_back(record->collider);
  }
  return found;
}

// ---- components joining and leaving ----

void PhysicsWorld::Attach(Collider2D& collider) { impl_->bodies.Add(collider); }

void PhysicsWorld::Detach(Collider2D& collider) {
  ColliderRecord* record = impl_->bodies.Find(collider);
  if (!record) return;
  impl_->triggers.EndAllOf(*record, impl_->queue);
  impl_->bodies.Remove(*record);
}

void PhysicsWorld::Destroyed(Collider2D& collider) {
  Detach(collider);
  // Pending callbacks may name this collider: deliver them while it still exists.
  if (!impl_->queue.empty()) impl_->queue.DeliverAllExceptTo(collider.gameObject());
}

void PhysicsWorld::Attach(Rigidbody2D& body) { impl_->bodies.SetRigidbody(body.gameObject(), &body); }

void PhysicsWorld::Detach(Rigidbody2D& body) {
  impl_->bodies.SetRigidbody(body.gameObject(), nullptr);
}

}  // namespace qm
