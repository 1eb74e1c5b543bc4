// ContactQueue (private to the physics): the contact callbacks collected during the
// steps, waiting to be delivered once the world is no longer stepping.
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Object.h"

namespace qm {

class Collider2D;
class GameObject;

struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  Ref<Collider2D> self;   // the receiving side's collider
  Ref<Collider2D> other;  // the collider it met
  Vec2 point{0.0f, 0.0f};
  Vec2 relativeVelocity{0.0f, 0.0f};
};

class ContactQueue {
 public:
  void Add(ContactEvent event) { pending_.push_back(std::move(event)); }
  void AddTriggerPair(ContactEvent::Kind kind, Collider2D& a, Collider2D& b);

  // Delivers everything pending, and what the callbacks themselves cause.
  void DeliverAll();
  // Delivers everything pending now, except to the object being torn down.
  void DeliverAllExceptTo(const GameObject& dying);

  bool empty() const { return pending_.empty(); }

 private:
  void Deliver(const ContactEvent& event) const;
  std::vector<ContactEvent> pending_;
};

}  // namespace qm
