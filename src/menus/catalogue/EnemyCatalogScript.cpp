/*
 * Plays sounds and fires animator triggers for one model, each method skipping whatever its empty
 * references cannot do, and publishes these methods by name so that they can be called through the
 * method table.
 */
#include "menus/catalogue/EnemyCatalogScript.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/calls/MethodTable.h"

namespace qm {

void EnemyCatalogScript::PlayDanceAnimation() {
  if (myAudioSource && danceSound) myAudioSource->PlayOneShot(danceSound);
  if (myAnimator) myAnimator->SetTrigger("Celebrate");
}

void EnemyCatalogScript::PlayOtherSound() {
  if (myAudioSource && otherSound) myAudioSource->PlayOneShot(otherSound);
}

void EnemyCatalogScript::Remove() {
  if (myAnimator) myAnimator->SetTrigger("Destroy");
}

const MethodTable* EnemyCatalogScript::Methods() const {
  // Built on the first call and shared by all instances; callers use these strings, so renaming a
  // method must leave its string unchanged.
  static const MethodTable table = MethodTable()
                                       .Add("PlayDanceAnimation", &EnemyCatalogScript::PlayDanceAnimation)
                                       .Add("PlayOtherSound", &EnemyCatalogScript::PlayOtherSound)
                                       .Add("Remove", &EnemyCatalogScript::Remove);
  return &table;
}

void EnemyCatalogScript::RemapReferences(const CloneMap& map) { map.RemapAll(myAnimator, myAudioSource); }

}  // namespace qm
