// ProjectileBase: everything an enemy fires. A projectile flies along its own up axis,
// never looks for targets, and ends when it leaves the field or when whatever it touched
// calls Hit() (the head, the aircraft). It lives on its own: its shooter may be gone.
#pragma once

#include "round/EnemyAIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Math.h"

namespace qm {

class ProjectileBase : public ComponentOf<ProjectileBase> {
 public:
  // The playing field: beyond these a projectile is gone at once.
  static constexpr float kFieldTop = 17.0f;
  static constexpr float kFieldBottom = -7.0f;
  static constexpr float kFieldSide = 17.0f;
  static constexpr float kDestroyDelay = 1.5f;

  Ref<EnemyAIBase> shooter;  // told of a hit so that it can celebrate
  Ref<GameObject> particle;  // optional trail, switched off on a hit
  bool isHit = false;
  float bulletSpeed = 3.0f;  // units per second

  // A ground enemy's shot: aimed rotation, the shooter, and a speed bonus of difficulty / 5.
  virtual void initBullet(const Quat& bulletRotation, EnemyAIBase* owner, float difficulty);
  void initBullet(int missileType, EnemyAIBase* owner);
  void initBullet(EnemyAIBase* owner);
  virtual void UpdateProjectile();
  virtual void Hit();
  virtual void DestroyMe();

  void Update() override { UpdateProjectile(); }
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(particle); }

  static bool OutsideField(const Vec3& position);

 protected:
  // One step of flight along the up axis, only while the world runs at its normal pace.
  void Fly();
  void DestroyWhenOutsideField();
  void TellShooter();
  void DisableCollider();
  void HideAllChildrenButLast();
  void StopParticle();
  void hideAllElementsAndStop();
};

}  // namespace qm
