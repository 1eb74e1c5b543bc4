/*
 * An object inactive in itself is simply activated, while an active one gets its animators
 * disabled and enabled again.
 */
#include "round/hud/ReplayEntrance.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace qm {

void ReplayEntrance(GameObject& object) {
  if (!object.activeSelf()) {
    object.SetActive(true);
    return;
  }
  for (Animator* animator : object.GetComponents<Animator>()) {
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
}

}  // namespace qm
