// LootBox: the fall.
#include "enemies/loot/LootBox.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"

namespace qm {

void LootBox::Update() {
  if (landed) return;
  Transform& self = transform();
  // Height is tested before the move, so the box can rest below zero by up to one frame's fall.
  if (self.position().y > 0.0f) {
    self.Translate(Vec3(0.0f, -kFallSpeed * time().deltaTime, 0.0f));
    return;
  }
  if (myAnimator) myAnimator->SetTrigger("Landing");
  // Makes the trigger fire once.
  landed = true;
}

void LootBox::RemapReferences(const CloneMap& map) { map.RemapAll(myAnimator); }

}  // namespace qm
