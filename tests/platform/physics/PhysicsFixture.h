// Test support for the physics: an engine with a physics world, a component that
// writes every contact callback to the journal, and helpers that build the kinds of
// objects the game has (zones, bullets moved by position, heads with bodies).
#pragma once

#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace qm::testing {

// Writes "<own name> enter|exit|collide <other name> <other tag>".
class ContactLog : public ComponentOf<ContactLog> {
 public:
  explicit ContactLog(Journal* journalToWrite) : journal(journalToWrite) {}

  Journal* journal = nullptr;
  Collision2D lastCollision;
  Vec2 lastCollisionPoint{0.0f};
  Vec2 lastRelativeVelocity{0.0f};

  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other.gameObject()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other.gameObject()); }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    lastCollisionPoint = collision.point;
    lastRelativeVelocity = collision.relativeVelocity;
    Note("collide", *collision.gameObject);
  }

 private:
  void Note(const char* what, const GameObject& other) {
    journal->Add(gameObject().name + " " + what + " " + other.name + " " + other.tag);
  }
};

// Moves its object by setting the transform every frame, as bullets and walkers do.
class PositionMover : public ComponentOf<PositionMover> {
 public:
  Vec2 velocity{0.0f};
  void Update() override { transform().Translate(Vec3(velocity * time().deltaTime, 0.0f)); }
};

enum class BodyKind { None, Dynamic, Floating, Kinematic };  // Floating: dynamic, gravity scale 0

class PhysicsTest : public EngineTest {
 protected:
  PhysicsWorld& physics() { return engine.System<PhysicsWorld>(); }

  GameObject& MakeObject(const std::string& name, Vec2 position, const std::string& tag = "Untagged") {
    GameObject& object = scene().CreateObject(name);
    object.tag = tag;
    object.transform().SetPosition(Vec3(position, 0.0f));
    return object;
  }

  Rigidbody2D* AddBody(GameObject& object, BodyKind kind) {
    if (kind == BodyKind::None) return nullptr;
    auto& body = object.AddComponent<Rigidbody2D>();
    body.bodyType = kind == BodyKind::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    if (kind == BodyKind::Floating) body.gravityScale = 0.0f;
    return &body;
  }

  CircleCollider2D& AddCircle(GameObject& object, float radius, bool trigger) {
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.radius = radius;
    circle.isTrigger = trigger;
    return circle;
  }

  ContactLog& AddLog(GameObject& object) { return object.AddComponent<ContactLog>(&journal); }

  // A circle of radius 0.5 with a contact log.
  GameObject& MakeCircle(const std::string& name, Vec2 position, BodyKind kind, bool trigger,
                         const std::string& tag = "Untagged") {
    GameObject& object = MakeObject(name, position, tag);
    AddBody(object, kind);
    AddCircle(object, 0.5f, trigger);
    AddLog(object);
    return object;
  }
};

}  // namespace qm::testing
