// AssultEnemyAI: the assault soldier fires bursts along one aimed line. The burst grows
// from 2 to 5 bullets as its shooting delay falls with every burst.
#pragma once

#include "enemies/ground/GroundEnemyAIBase.h"

namespace qm {

class AssultEnemyAI : public ComponentOf<AssultEnemyAI, GroundEnemyAIBase> {
 public:
  Quat myAimDirection = IdentityRotation();
  int magazine = 2;
  int firedCount = 0;

  // The burst size the next burst uses, or `current` when the delay is still high.
  static int MagazineFor(float shootDelay, int current);

  using GroundEnemyAIBase::Shoot;
  void Shoot(const Quat& shotDirection) override;

 private:
  Routine ShootEnd();
};

}  // namespace qm
