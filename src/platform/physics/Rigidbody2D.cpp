/*
 * Enabling registers the body with the physics world; disabling withdraws it, unless no world is
 * found.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace qm {

void Rigidbody2D::OnEnable() { engine().System<PhysicsWorld>().Attach(*this); }

void Rigidbody2D::OnDisable() {
  if (auto* world = engine().FindSystem<PhysicsWorld>()) world->Detach(*this);
}

}  // namespace qm
