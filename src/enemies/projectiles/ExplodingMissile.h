// ExplodingMissile: the bomb. It is thrown up along its aim and falls under gravity; once
// it falls fast enough, or touches the head, it bursts into a short blast.
#pragma once

#include "enemies/projectiles/ProjectileBase.h"
#include "platform/audio/AudioClip.h"

namespace qm {

class Rigidbody2D;

class ExplodingMissile : public ComponentOf<ExplodingMissile, ProjectileBase> {
 public:
  static constexpr float kBlastRadius = 1.25f;
  static constexpr float kBlastTime = 0.75f;

  float explodRange = 12.0f;  // the vertical speed below which it bursts; drawn at launch
  Ref<GameObject> bangEffect;
  Ref<GameObject> bulletSprite;
  bool isExploded = false;
  ClipPtr explosionSound;
  Ref<Rigidbody2D> myRigidBody2D;

  void initBullet(const Quat& bulletRotation, EnemyAIBase* owner, float difficulty) override;
  void UpdateProjectile() override {}
  void Hit() override;
  void Explode();

  void Update() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
