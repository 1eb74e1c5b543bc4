// PhysicsBodies (private to the physics): the Box2D bodies and fixtures behind the
// components, and the copying between them and the transforms and fields.
//
// One Box2D body per object that has an enabled collider or Rigidbody2D: dynamic or
// kinematic as its Rigidbody2D says, static without one. Each solid collider is one
// fixture of its object's body; triggers have no fixture, so Box2D's pairing rules (a
// dynamic, awake body needed) and its per-step pairing work never apply to them. Every
// collider keeps its own copy of its shape for TriggerTracker and the queries. Sleeping
// is off for the whole world, so a resting body still meets what comes to it.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixtureShapes.h"

namespace qm {

class GameObject;
struct BodyRecord;

struct ColliderRecord {
  uint64_t id = 0;  // order of joining: sorts every result the same way each run
  Collider2D* collider = nullptr;
  BodyRecord* body = nullptr;
  b2Fixture* fixture = nullptr;  // solid colliders only
  ShapeStore shape;              // in the body's frame, scaled
  ScaledShape built;             // what `shape` was built from
  bool isBuilt = false;
  bool builtTrigger = false;

  const b2Transform& place() const;
  bool simulated() const;
};

struct BodyRecord {
  GameObject* object = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  std::vector<ColliderRecord*> colliders;
  b2Body* body = nullptr;
  // The transform as last copied to or from the body: a difference is a move by the game.
  Vec3 syncedPosition{0.0f};
  Quat syncedRotation = IdentityRotation();
  b2Vec2 bodyPosition{0.0f, 0.0f};
  float bodyAngle = 0.0f;
  // The Rigidbody2D's velocities as last copied: a difference is a change by the game.
  Vec2 syncedVelocity{0.0f, 0.0f};
  float syncedAngularVelocity = 0.0f;
  bool motionDirty = true;
};

inline const b2Transform& ColliderRecord::place() const { return body->body->GetTransform(); }
inline bool ColliderRecord::simulated() const { return body->body->IsEnabled(); }

class PhysicsBodies {
 public:
  explicit PhysicsBodies(b2ContactListener& listener);
  PhysicsBodies(const PhysicsBodies&) = delete;
  PhysicsBodies& operator=(const PhysicsBodies&) = delete;
  ~PhysicsBodies();

  b2World& world() { return world_; }

  ColliderRecord& Add(Collider2D& collider);
  ColliderRecord* Find(const Collider2D& collider) const;
  void Remove(ColliderRecord& record);
  // Null detaches the object's body component; its colliders stay, static.
  void SetRigidbody(GameObject& object, Rigidbody2D* rigidbody);

  // Before a step or a query: transforms, Rigidbody2D fields and collider shapes go
  // into Box2D. Returns the colliders whose body has just stopped being simulated.
  std::vector<ColliderRecord*> PushToWorld();
  // Only the transforms that the game or a parent moved.
  void PushMovedTransforms();
  // After a step: moving bodies go back to their transforms and Rigidbody2D fields.
  void PullFromWorld();

  // In joining order.
  const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return colliders_; }

  static ColliderRecord* RecordOf(b2Fixture& fixture) {
    return reinterpret_cast<ColliderRecord*>(fixture.GetUserData().pointer);
  }

 private:
  BodyRecord& BodyOf(GameObject& object);
  void RemoveIfUnused(BodyRecord& record);
  void CreateBody(BodyRecord& record);
  void ApplyType(BodyRecord& record);
  bool ApplySimulated(BodyRecord& record);
  void ApplyMotion(BodyRecord& record);
  bool SyncFixture(ColliderRecord& record);
  bool PushPose(BodyRecord& record);
  void ResyncPose(BodyRecord& record);
  void PullBody(BodyRecord& record);

  b2World world_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::unordered_map<const GameObject*, BodyRecord*> bodyByObject_;
  std::unordered_map<const Collider2D*, ColliderRecord*> recordByCollider_;
  uint64_t nextColliderId_ = 1;
};

}  // namespace qm
