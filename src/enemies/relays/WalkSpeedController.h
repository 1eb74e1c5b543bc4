// WalkSpeedController: the big soldier's animation relay. Its walk clip calls SetMove and
// SetStop at the step frames, its shoot clip calls Shoot at the muzzle flash.
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class BigSoldierAI;

class WalkSpeedController : public ComponentOf<WalkSpeedController> {
 public:
  static constexpr float kStepSpeed = 0.47f;

  Ref<BigSoldierAI> AIScript;

  void SetMove();
  void SetStop();
  void Shoot();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
