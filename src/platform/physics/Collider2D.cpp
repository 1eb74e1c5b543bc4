/*
 * Attaches a collider to the physics world when it is enabled; disabling and destroying only look
 * for an existing world, and do nothing when none is found.
 */
#include "platform/physics/Collider2D.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace qm {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
  return body && body->enabled() ? body : nullptr;
}

void Collider2D::OnEnable() { engine().System<PhysicsWorld>().Attach(*this); }

void Collider2D::OnDisable() {
  if (auto* world = engine().FindSystem<PhysicsWorld>()) world->Detach(*this);
}

void Collider2D::OnDestroy() {
  if (auto* world = engine().FindSystem<PhysicsWorld>()) world->Destroyed(*this);
}

}  // namespace qm
