// LootBox: a plain falling box: it drops at one unit a second to the ground line and
// lands there. The mystery box (LootScript) is the one that opens.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;

class LootBox : public ComponentOf<LootBox> {
 public:
  static constexpr float kFallSpeed = 1.0f;

  Ref<Animator> myAnimator;  // trigger "Landing"
  bool landed = false;

  void Update() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
