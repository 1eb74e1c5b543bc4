// BigSoldierAI: the big soldier advances in steps and fires in time with its animation,
// along its gun's own angle rather than at the head. Its walk animation sets its speed
// and fires its shots through WalkSpeedController.
#pragma once

#include "enemies/ground/GroundEnemyAIBase.h"

namespace qm {

class BigSoldierAI : public ComponentOf<BigSoldierAI, GroundEnemyAIBase> {
 public:
  BigSoldierAI() {
    runSpeed = 0.0f;
    hasStopAnim = false;
  }

  // Speed of the current step; faster with difficulty and while the world is inverted.
  void setWalkSpeed(float speed);
  // A shot along the muzzle's current rotation.
  void AnimShoot();

  Routine GoAim(float delay) override;
  Routine Shoot() override;
  using GroundEnemyAIBase::Shoot;

  void Awake() override;
  const MethodTable* Methods() const override;
};

}  // namespace qm
