// BulletMovement: the plain bullet of the dodger mode. It flies up its own axis and is
// gone once it is high above the field; nothing else bounds it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Math.h"

namespace qm {

class GroundEnemyAIBase;

class BulletMovement : public ComponentOf<BulletMovement> {
 public:
  static constexpr float kTop = 25.0f;

  Ref<GroundEnemyAIBase> shooter;
  Ref<GameObject> particle;
  bool isHit = false;
  float bulletSpeed = 3.0f;

  void initBullet(const Quat& bulletRotation, GroundEnemyAIBase* owner);
  // Like a projectile's end, but the collider is left alone.
  void hideAllElementsAndStop();

  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(particle); }
};

}  // namespace qm
