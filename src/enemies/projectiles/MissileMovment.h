// MissileMovment: the robot's missile. It leaves the launcher straight up, then steers
// towards the head in one of five ways; any other kind keeps its first aim.
#pragma once

#include "enemies/projectiles/MissileSteering.h"
#include "enemies/projectiles/ProjectileBase.h"

namespace qm {

class MissileMovment : public ComponentOf<MissileMovment, ProjectileBase> {
 public:
  int type = 0;  // a MissileType value; the robot may pass 5, which only aims once
  float RotateSpeed = 0.0f;
  int maxFollowRate = 4;
  float negativeXrate = 0.0f;
  float positiveXrate = 0.0f;
  int followRate = 0;
  bool startRotate = false;
  Quat MissileRotation = IdentityRotation();
  int missiledirect = 0;
  MissileSteering steering;  // the template's, from robot.json

  // The rotation that sends a projectile at `from` towards `head` along its up axis.
  static Quat AimRotation(const Vec3& from, const Vec3& head);

  using ProjectileBase::initBullet;
  void initBullet(int missileType, EnemyAIBase* owner);
  void MissileStart();
  void extraRandom();
  void SinPatern();

  void UpdateProjectile() override;
  void DestroyMe() override;
  const MethodTable* Methods() const override;

 private:
  // The head's position, when there is still a head to aim at.
  bool HeadPosition(Vec3& position) const;
  void TurnTarget(float degrees);
};

}  // namespace qm
