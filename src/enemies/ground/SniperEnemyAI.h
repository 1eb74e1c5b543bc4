// SniperEnemyAI: shows a warning sight along the aimed line, waits, then shows its beam
// there. The beam is a child object that is detached so it stays where it was fired.
#pragma once

#include "enemies/ground/GroundEnemyAIBase.h"

namespace qm {

class SniperEnemyAI : public ComponentOf<SniperEnemyAI, GroundEnemyAIBase> {
 public:
  static constexpr float kMinSniperDelay = 0.7f;
  static constexpr float kBeamHalfLength = 7.0f;  // the beam's centre, out from the muzzle

  Ref<GameObject> aimPrefab;  // the sight, a child
  ClipPtr aimSound;

  struct SightBand {
    int shootDirection = 0;  // 0: the head is below the muzzle's horizon
    float sightDelay = 0.0f;
  };
  static SightBand SightBandFor(float z);

  Routine GoAim(float delay) override;
  Routine Shoot() override;
  void Shoot(const Quat& shotDirection) override;

  void RemapReferences(const CloneMap& map) override;

 private:
  Routine SpawnAimPrefab(float delay);
};

}  // namespace qm
