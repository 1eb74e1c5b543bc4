// AnimationCustomEvents: the general animation relay.
#include "enemies/relays/AnimationCustomEvents.h"

#include "platform/engine/Engine.h"
#include "platform/animation/Animator.h"

namespace qm {

// Turns calls made by name into actions on the objects this component refers to. The table from
// Methods ties each name to its function, and the function then destroys, hides or re-parents an
// object or sets an animator parameter. Every reference is tested before use, so an unset one
// makes that call do nothing, with one exception: a missing newParent destroys the object that was
// to be handed back. Apart from that hand-over the calls keep no state and need no order among
// themselves.
void AnimationCustomEvents::DestroyObject() { engine().Destroy(gameObject()); }

void AnimationCustomEvents::DestroyOtherObject() {
  if (objectToDestroy) engine().Destroy(*objectToDestroy);
}

void AnimationCustomEvents::HitEye() {
  if (eyesAnimator) eyesAnimator->SetTrigger("hit");
}

void AnimationCustomEvents::DieEye() {
  if (eyesAnimator) eyesAnimator->SetTrigger("die");
}

// Writes 1 to the same integer that SetHitState2 sets to 2, so the later call wins. Nothing here
// puts it back to another value.
void AnimationCustomEvents::SetHitState1() {
  if (playerAnimator) playerAnimator->SetInteger("hit_state", 1);
}

void AnimationCustomEvents::SetHitState2() {
  if (playerAnimator) playerAnimator->SetInteger("hit_state", 2);
}

void AnimationCustomEvents::DeactiveObject() {
  if (objectToDeactive) objectToDeactive->SetActive(false);
}

void AnimationCustomEvents::DeactiveAndChangeParent() {
  GameObject* object = objectToDeactive.get();
  if (!object) return;
  GameObject* holder = newParent.get();
  if (!holder) {
    // Its holder is gone (the enemy was removed): nothing will show it again.
    engine().Destroy(*object);
    return;
  }
  // The move comes before the placement because the local values below are relative to the new
  // holder: 7 units along its x axis, turned -90 degrees about z, at scale 1.
  object->SetParent(holder, false);
  Transform& placed = object->transform();
  placed.localPosition = Vec3(7.0f, 0.0f, 0.0f);
  placed.localRotation = RotationZ(-90.0f);
  placed.localScale = Vec3(1.0f);
  object->SetActive(false);
}

void AnimationCustomEvents::DeactiveObjects() {
  // An empty entry is skipped and the rest of the list is still hidden.
  for (const auto& object : objectsToDeactive)
    if (object) object->SetActive(false);
}

void AnimationCustomEvents::DisableAnimator() {
  if (playerAnimator) playerAnimator->SetEnabled(false);
}

// The strings are the names callers use, so renaming one means changing every caller's data as
// well.
const MethodTable* AnimationCustomEvents::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("DestroyObject", &AnimationCustomEvents::DestroyObject)
                                       .Add("DestroyOtherObject", &AnimationCustomEvents::DestroyOtherObject)
                                       .Add("HitEye", &AnimationCustomEvents::HitEye)
                                       .Add("DieEye", &AnimationCustomEvents::DieEye)
                                       .Add("SetHitState1", &AnimationCustomEvents::SetHitState1)
                                       .Add("SetHitState2", &AnimationCustomEvents::SetHitState2)
                                       .Add("DeactiveObject", &AnimationCustomEvents::DeactiveObject)
                                       .Add("DeactiveAndChangeParent", &AnimationCustomEvents::DeactiveAndChangeParent)
                                       .Add("DeactiveObjects", &AnimationCustomEvents::DeactiveObjects)
                                       .Add("DisableAnimator", &AnimationCustomEvents::DisableAnimator);
  return &table;
}

void AnimationCustomEvents::RemapReferences(const CloneMap& map) {
  map.RemapAll(objectToDestroy, objectToDeactive, newParent, eyesAnimator, playerAnimator);
  // The list is remapped entry by entry; a new reference field has to be added to this function
  // too.
  for (auto& object : objectsToDeactive) map.Remap(object);
}

}  // namespace qm
