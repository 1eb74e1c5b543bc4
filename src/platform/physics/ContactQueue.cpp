/*
 * Holds contact events until delivery, then calls the matching handler on the active, enabled
 * components of the receiving object. The pending list is swapped out before a handler runs, so
 * events added by handlers land in a fresh list and do not disturb the one being walked. Handlers
 * can destroy or switch off objects, so the Refs are checked again along the way.
 */
#include "platform/physics/ContactQueue.h"

#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace qm {
namespace {
// Exits caused by callbacks are delivered in further rounds; this bounds a chain of
// callbacks that keep switching colliders off and on.
constexpr int kMaxDeliveryRounds = 16;
}  // namespace

void ContactQueue::AddTriggerPair(ContactEvent::Kind kind, Collider2D& a, Collider2D& b) {
  // Each side receives its own event, with self and other exchanged.
  Add({kind, Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}});
  Add({kind, Ref<Collider2D>(b), Ref<Collider2D>(a), {}, {}});
}

void ContactQueue::DeliverAll() {
  for (int round = 0; round < kMaxDeliveryRounds && !pending_.empty(); ++round) {
    std::vector<ContactEvent> batch;
    batch.swap(pending_);
    for (const ContactEvent& event : batch) Deliver(event);
  }
  if (!pending_.empty()) {
    Log::Warning("physics: contact callbacks kept causing new ones; ", pending_.size(),
                 " wait for the next step");
  }
}

void ContactQueue::DeliverAllExceptTo(const GameObject& dying) {
  // One batch only: what these handlers cause stays pending for a later delivery, while events for
  // the dying object are dropped.
  std::vector<ContactEvent> batch;
  batch.swap(pending_);
  for (const ContactEvent& event : batch) {
    const Collider2D* self = event.self.get();
    if (self && &self->gameObject() != &dying) Deliver(event);
  }
}

void ContactQueue::Deliver(const ContactEvent& event) const {
  Collider2D* self = event.self.get();
  Collider2D* other = event.other.get();
  if (!self || !other) return;
  GameObject& object = self->gameObject();
  // Turns false once a handler destroys the object, which ends the loop before `object` is read
  // again.
  const Ref<GameObject> alive(object);
  Collision2D collision{other, &other->gameObject(), self, event.point, event.relativeVelocity};
  // Index loop: a callback may add components to the object.
  for (size_t i = 0; alive && i < object.components().size(); ++i) {
    if (!object.activeInHierarchy() || !event.other) return;
    Component& component = *object.components()[i];
    if (!component.isActiveAndEnabled()) continue;
    switch (event.kind) {
      case ContactEvent::Kind::TriggerEnter: component.OnTriggerEnter2D(*other); break;
      case ContactEvent::Kind::TriggerExit: component.OnTriggerExit2D(*other); break;
      case ContactEvent::Kind::CollisionEnter: component.OnCollisionEnter2D(collision); break;
    }
  }
}

}  // namespace qm
