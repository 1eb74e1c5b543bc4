// RobotEnemyAI: the robot fires four missiles of one kind from its four launch points,
// one after another.
#pragma once

#include <vector>

#include "enemies/ground/GroundEnemyAIBase.h"

namespace qm {

class RobotEnemyAI : public ComponentOf<RobotEnemyAI, GroundEnemyAIBase> {
 public:
  static constexpr int kMissileKinds = 6;  // one more than the missile knows: it flies straight

  RobotEnemyAI() { hasStopAnim = false; }

  Ref<GameObject> missilePrefab;
  std::vector<Ref<GameObject>> missilesSpawnPoints;  // four launch points

  Routine GoAim(float delay) override;
  using GroundEnemyAIBase::Shoot;
  void Shoot(const Quat& shotDirection) override;

  void RemapReferences(const CloneMap& map) override;

 private:
  Routine Launch(float delay, int point, int missileType);
};

}  // namespace qm
