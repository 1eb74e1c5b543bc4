// SolidContacts (private to the physics): listens to Box2D during a step. Solid
// collisions that begin are queued for both colliders. (Triggers never reach Box2D:
// TriggerTracker handles every trigger pair.)
#pragma once

#include <box2d/box2d.h>

namespace qm {

class ContactQueue;

class SolidContacts final : public b2ContactListener {
 public:
  explicit SolidContacts(ContactQueue& queue) : queue_(&queue) {}

  void BeginContact(b2Contact* contact) override;

 private:
  ContactQueue* queue_;
};

}  // namespace qm
