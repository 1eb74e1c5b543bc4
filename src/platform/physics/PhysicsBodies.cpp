/*
 * Keeps one record per object and one per collider, and copies state both ways between the
 * components and a Box2D world. PushToWorld creates missing bodies, then applies type, simulated
 * flag, motion, shapes and pose; after the step PullFromWorld writes moving bodies back. Both
 * directions compare with the values last copied, so that rounding is not mistaken for a move or a
 * change. The two vectors own the records; the maps and the pointers between records are plain
 * views, to be cleared before a record is freed.
 */
#include "platform/physics/PhysicsBodies.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "platform/physics/FixtureShapes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace qm {
namespace {

// The angle about the view axis of a rotation (2D objects turn about z only).
float ZAngle(const Quat& rotation) {
  // Turns the x axis and measures where it points: a quarter turn about z gives (0, 1, 0), and
  // atan2(1, 0) is about 1.571 radians.
  const Vec3 x = rotation * Vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(x.y, x.x);
}

b2BodyType BodyTypeOf(const BodyRecord& record) {
  if (!record.rigidbody) return b2_staticBody;
  switch (record.rigidbody->bodyType) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_staticBody;
}

// Box2D leaves a dynamic body without colliders massless, and gravity then cannot pull it.
void GiveMassIfNone(b2Body& body) {
  // A body whose colliders are all triggers has no fixture either, so it gets this mass too.
  if (body.GetType() != b2_dynamicBody || body.GetMass() > 0.0f) return;
  b2MassData unit;
  unit.mass = 1.0f;
  unit.center.SetZero();
  // Half of mass times radius squared: 0.5 * 1 * 0.25.
  unit.I = 0.125f;  // a unit disc of radius 0.5
  body.SetMassData(&unit);
}

template <typename T>
void EraseOwned(std::vector<std::unique_ptr<T>>& owned, const T* item) {
  // `item` must be in the vector, since erasing end() is undefined. The record is freed here, and
  // references to it end with this call.
  owned.erase(std::find_if(owned.begin(), owned.end(), [item](const auto& p) { return p.get() == item; }));
}

}  // namespace

PhysicsBodies::PhysicsBodies(b2ContactListener& listener) : world_(b2Vec2(0.0f, PhysicsWorld::kDefaultGravityY)) {
  world_.SetAllowSleeping(false);
  world_.SetContactListener(&listener);
}

PhysicsBodies::~PhysicsBodies() = default;

// ---- joining and leaving ----

BodyRecord& PhysicsBodies::BodyOf(GameObject& object) {
  if (const auto found = bodyByObject_.find(&object); found != bodyByObject_.end()) return *found->second;
  auto record = std::make_unique<BodyRecord>();
  record->object = &object;
  // The record sits on the heap, so this reference survives the move of its owner and later growth
  // of the vector.
  BodyRecord& added = *record;
  bodies_.push_back(std::move(record));
  bodyByObject_[&object] = &added;
  return added;
}

ColliderRecord& PhysicsBodies::Add(Collider2D& collider) {
  if (ColliderRecord* existing = Find(collider)) return *existing;
  auto record = std::make_unique<ColliderRecord>();
  // Ids rise and records are appended, so `colliders_` stays sorted by id; adding a collider twice
  // keeps its first id.
  record->id = nextColliderId_++;
  record->collider = &collider;
  record->body = &BodyOf(collider.gameObject());
  record->body->colliders.push_back(record.get());
  ColliderRecord& added = *record;
  colliders_.push_back(std::move(record));
  recordByCollider_[&collider] = &added;
  return added;
}

ColliderRecord* PhysicsBodies::Find(const Collider2D& collider) const {
  const auto found = recordByCollider_.find(&collider);
  return found == recordByCollider_.end() ? nullptr : found->second;
}

void PhysicsBodies::Remove(ColliderRecord& record) {
  BodyRecord& body = *record.body;
  // A fixture is made only after its body, so `body.body` is not null here. It has to go before
  // the record, whose address it carries as user data.
  if (record.fixture) body.body->DestroyFixture(record.fixture);
  body.colliders.erase(std::find(body.colliders.begin(), body.colliders.end(), &record));
  recordByCollider_.erase(record.collider);
  EraseOwned(colliders_, &record);
  RemoveIfUnused(body);
}

void PhysicsBodies::SetRigidbody(GameObject& object, Rigidbody2D* rigidbody) {
  // Without this, clearing an unknown object would create a record only to remove it again.
  if (!rigidbody && !bodyByObject_.count(&object)) return;
  BodyRecord& record = BodyOf(object);
  record.rigidbody = rigidbody;
  // Makes the next push copy the velocities even if they equal those cached from an earlier
  // Rigidbody2D.
  record.motionDirty = true;
  RemoveIfUnused(record);
}

void PhysicsBodies::RemoveIfUnused(BodyRecord& record) {
  if (record.rigidbody || !record.colliders.empty()) return;
  // Null when the object leaves before its first push.
  if (record.body) world_.DestroyBody(record.body);
  bodyByObject_.erase(record.object);
  EraseOwned(bodies_, &record);
}

// ---- into Box2D ----

std::vector<ColliderRecord*> PhysicsBodies::PushToWorld() {
  std::vector<ColliderRecord*> leaving;
  for (const auto& owned : bodies_) {
    BodyRecord& record = *owned;
    if (!record.body) CreateBody(record);
    ApplyType(record);
    if (ApplySimulated(record)) leaving.insert(leaving.end(), record.colliders.begin(), record.colliders.end());
    ApplyMotion(record);
    bool reshaped = false;
    // SyncFixture stands first so that the || cannot skip it once one collider was reshaped.
    for (ColliderRecord* collider : record.colliders) reshaped = SyncFixture(*collider) || reshaped;
    // PushPose already refreshes the broad phase when it places the body, so the extra call is
    // needed only when it did not.
    if (!PushPose(record) && reshaped) ResyncPose(record);
    // Comes last because the type change and the fixture work above can leave the body without
    // mass.
    GiveMassIfNone(*record.body);
  }
  return leaving;
}

void PhysicsBodies::PushMovedTransforms() {
  // A body not created yet is skipped, as CreateBody will read its transform.
  for (const auto& owned : bodies_)
    if (owned->body) PushPose(*owned);
}

void PhysicsBodies::CreateBody(BodyRecord& record) {
  const Transform& transform = record.object->transform();
  // Recording the pose here keeps PushPose from seeing a move in the same pass.
  record.syncedPosition = transform.position();
  record.syncedRotation = transform.rotation();
  b2BodyDef def;
  def.type = BodyTypeOf(record);
  def.position.Set(record.syncedPosition.x, record.syncedPosition.y);
  def.angle = ZAngle(record.syncedRotation);
  record.body = world_.CreateBody(&def);
  // Read back from Box2D so that PullBody compares like with like.
  record.bodyPosition = record.body->GetPosition();
  record.bodyAngle = record.body->GetAngle();
}

void PhysicsBodies::ApplyType(BodyRecord& record) {
  const b2BodyType type = BodyTypeOf(record);
  if (record.body->GetType() != type) record.body->SetType(type);
}

// True when the body has just stopped being simulated.
bool PhysicsBodies::ApplySimulated(BodyRecord& record) {
  const bool simulated = !record.rigidbody || record.rigidbody->simulated;
  // Switching back on also returns false; only going from enabled to disabled makes PushToWorld
  // report the colliders.
  if (record.body->IsEnabled() == simulated) return false;
  record.body->SetEnabled(simulated);
  return !simulated;
}

void PhysicsBodies::ApplyMotion(BodyRecord& record) {
  Rigidbody2D* rigidbody = record.rigidbody;
  if (!rigidbody) return;
  b2Body& body = *record.body;
  body.SetGravityScale(rigidbody->gravityScale);
  // SetFixedRotation clears the body's spin, so it has to come before the angular velocity is
  // copied in.
  if (body.IsFixedRotation() != rigidbody->freezeRotation) body.SetFixedRotation(rigidbody->freezeRotation);
  // Only values the game changed are copied in: a round trip through degrees is not exact.
  if (record.motionDirty || rigidbody->velocity != record.syncedVelocity)
    body.SetLinearVelocity(b2Vec2(rigidbody->velocity.x, rigidbody->velocity.y));
  // The field is in degrees per second and Box2D works in radians: 180 becomes about 3.1416.
  if (record.motionDirty || rigidbody->angularVelocity != record.syncedAngularVelocity)
    body.SetAngularVelocity(rigidbody->angularVelocity * kDegToRad);
  record.syncedVelocity = rigidbody->velocity;
  record.syncedAngularVelocity = rigidbody->angularVelocity;
  record.motionDirty = false;
}

// True when a fixture changed its shape in place (Box2D must then be told where it is).
bool PhysicsBodies::SyncFixture(ColliderRecord& record) {
  const Collider2D& collider = *record.collider;
  const ScaledShape scaled = ScaleShape(collider, collider.gameObject().transform().lossyScale());
  const bool trigger = collider.isTrigger;
  // Leaving here also keeps the warning below from repeating at every push while a tiny shape
  // stays as it is.
  if (record.isBuilt && scaled == record.built && trigger == record.builtTrigger) return false;
  if (scaled.clamped)
    Log::Warning("physics: a collider of ", collider.gameObject().name,
                 " has a size or radius that is not positive; it is treated as a tiny one");
  record.shape.Build(scaled);
  record.built = scaled;
  record.isBuilt = true;
  record.builtTrigger = trigger;
  b2Body& body = *record.body->body;
  // The shape was built above all the same, because overlaps and queries use it without a fixture.
  if (trigger) {
    if (record.fixture) body.DestroyFixture(record.fixture);
    record.fixture = nullptr;
    return false;
  }
  if (!record.fixture) {
    // A new fixture gets its broad phase place from Box2D, hence false. RecordOf turns the address
    // stored here back into the record.
    record.fixture = CreateFixture(body, record.shape, reinterpret_cast<uintptr_t>(&record));
    return false;
  }
  Reshape(*record.fixture, record.shape);
  // Mass follows area at density 1: a dynamic box growing from 1 by 1 to 2 by 1 keeps mass 1 until
  // this makes it 2.
  body.ResetMassData();
  return true;
}

// True when the transform had moved and the body was placed there.
bool PhysicsBodies::PushPose(BodyRecord& record) {
  const Transform& transform = record.object->transform();
  const Vec3 position = transform.position();
  const Quat rotation = transform.rotation();
  // z counts as a move too: Box2D has no use for it, but PullBody writes the stored z back beside
  // the new x and y.
  if (position == record.syncedPosition && rotation == record.syncedRotation) return false;
  record.syncedPosition = position;
  record.syncedRotation = rotation;
  record.body->SetTransform(b2Vec2(position.x, position.y), ZAngle(rotation));
  record.bodyPosition = record.body->GetPosition();
  record.bodyAngle = record.body->GetAngle();
  return true;
}

// Box2D refreshes a fixture's place in the broad phase only when its body is placed.
void PhysicsBodies::ResyncPose(BodyRecord& record) {
  record.body->SetTransform(record.body->GetPosition(), record.body->GetAngle());
}

// ---- out of Box2D ----

void PhysicsBodies::PullFromWorld() {
  for (const auto& owned : bodies_) {
    BodyRecord& record = *owned;
    if (!record.rigidbody || !record.body || !record.body->IsEnabled()) continue;
    if (record.body->GetType() == b2_staticBody) continue;
    PullBody(record);
  }
}

void PhysicsBodies::PullBody(BodyRecord& record) {
  const b2Body& body = *record.body;
  Transform& transform = record.object->transform();
  const b2Vec2 position = body.GetPosition();
  const float angle = body.GetAngle();
  // A body that did not move leaves its transform untouched, so the game's exact values survive
  // the step.
  if (position.x != record.bodyPosition.x || position.y != record.bodyPosition.y)
    transform.SetPosition(Vec3(position.x, position.y, record.syncedPosition.z));
  if (angle != record.bodyAngle) transform.SetRotation(RotationZ(angle * kRadToDeg));
  record.bodyPosition = position;
  record.bodyAngle = angle;
  // Taken from the transform and not from Box2D, since the value read back may differ slightly
  // from the one set and PushPose would take that for a move.
  record.syncedPosition = transform.position();
  record.syncedRotation = transform.rotation();

  Rigidbody2D& rigidbody = *record.rigidbody;
  rigidbody.velocity = Vec2(body.GetLinearVelocity().x, body.GetLinearVelocity().y);
  rigidbody.angularVelocity = body.GetAngularVelocity() * kRadToDeg;
  // Remembering the converted values lets ApplyMotion skip them: 1 radian per second shows as
  // about 57.296 degrees and is not converted back unless the game changes it.
  record.syncedVelocity = rigidbody.velocity;
  record.syncedAngularVelocity = rigidbody.angularVelocity;
}

}  // namespace qm
