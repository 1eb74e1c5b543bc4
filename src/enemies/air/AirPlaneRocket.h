// AirPlaneRocket: a rocket the aircraft carries under its wing. It rides along, pointing
// the way the aircraft flies, until the aircraft lets it go; then it steers towards the
// head like the robot's missile, re-aiming faster when it follows.
#pragma once

#include "enemies/projectiles/MissileSteering.h"
#include "enemies/projectiles/ProjectileBase.h"

namespace qm {

class AirPlaneRocket : public ComponentOf<AirPlaneRocket, ProjectileBase> {
 public:
  // The drawing points up; hung under the wing, the rocket points along the aircraft's flight.
  static constexpr float kCarriedTurn = 90.0f;

  bool fired = false;
  MissileType type = MissileType::Straight;
  float RotateSpeed = 0.0f;
  int maxFollowRate = 4;
  float negativeXrate = 0.0f;
  float positiveXrate = 0.0f;
  int followRate = 0;
  bool startRotate = false;
  Quat MissileRotation = IdentityRotation();
  int missiledirect = 0;
  RocketSteering steering;  // the template's, from aircraft.json

  using ProjectileBase::initBullet;
  void initBullet(MissileType missileType, EnemyAIBase* planeOwner);
  void fire();
  void MissileStart();

  void UpdateProjectile() override;
  void DestroyMe() override;
  const MethodTable* Methods() const override;

 private:
  bool HeadPosition(Vec3& position) const;
};

}  // namespace qm
