// PhysicsWorld: the 2D physics of the engine (engine.System<PhysicsWorld>()). It owns
// the simulation, advances it in the frame's fixed steps and delivers the contact
// callbacks after the steps.
//
// Which colliders meet:
// - A trigger meets every other collider (trigger or solid) that it overlaps, whatever
//   either object's body: objects moved only by their transform, kinematic bodies,
//   static colliders and resting bodies all meet. Colliders of the same object never
//   meet each other.
// - Two solid colliders collide (and push each other apart) only when at least one of
//   them belongs to a dynamic Rigidbody2D.
// - Colliders that are disabled, on inactive objects or on a body with simulated off
//   meet nothing and are not found by the queries.
//
// When callbacks arrive: contacts are collected during each step and, after the
// frame's steps, each side receives OnTriggerEnter2D / OnTriggerExit2D(other collider)
// or OnCollisionEnter2D(collision). A callback goes to every active, enabled component
// of the object that owns the collider, and only while that object is alive and active.
// Callbacks may destroy or deactivate objects; later callbacks skip what is gone.
//
// When a collider stops taking part (its component is disabled, its object is
// deactivated or destroyed, its body's simulated is switched off), each of its trigger
// contacts ends at once:
// - the other side receives OnTriggerExit2D with the collider that left;
// - the side that left receives it too when its object is still active (its collider
//   or body was switched off), never when its object was deactivated or destroyed;
// - these exits are delivered with the next callbacks, after the next steps; when the
//   collider is destroyed, everything pending is delivered at once, while the leaving
//   collider still exists.
// Enabling the collider again starts a new contact (a new enter) on the next step.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/base/Math.h"

namespace qm {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public EngineSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr float kDefaultGravityY = -9.81f;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // The colliders containing the point, in the order they joined the world.
  std::vector<Collider2D*> OverlapPoint(Vec2 worldPoint);
  // The colliders overlapping the circle, in the order they joined the world.
  std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius);

  void FixedStep(float dt) override;
  void AfterFixedSteps() override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void Destroyed(Collider2D& collider);
  void Attach(Rigidbody2D& body);
  void Detach(Rigidbody2D& body);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qm
