// ExplodingMissile: the throw, the fall and the blast.
#include "enemies/projectiles/ExplodingMissile.h"

#include "platform/engine/Engine.h"
#include "platform/base/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "round/AudioManager.h"
#include "round/GameManager.h"

namespace qm {

void ExplodingMissile::initBullet(const Quat& bulletRotation, EnemyAIBase* owner, float /*difficulty*/) {
  transform().SetRotation(bulletRotation);
  shooter = owner;
  if (myRigidBody2D) {
    const Vec3 up = transform().up();
    // The velocity follows the up axis, so the rotation must be set first. It is given once; from
    // then on the body's physics shapes the arc.
    myRigidBody2D->velocity = Vec2(up.x, up.y) * random().Range(16.0f, 21.0f);
  }
  // Replaces the positive default with a downward speed of 5 to 8, which puts the burst after the
  // top of the arc.
  explodRange = random().Range(-8.0f, -5.0f);
}

void ExplodingMissile::Update() {
  // Vertical speed is signed, so a rising bomb never passes the test. With a threshold of -6 it
  // still falls at -5.9 and bursts at -6.1.
  if (!isExploded && myRigidBody2D && myRigidBody2D->velocity.y < explodRange) Explode();
}

void ExplodingMissile::Explode() {
  if (myRigidBody2D) {
    // Gravity and velocity are both cleared so the blast stays where the bomb burst.
    myRigidBody2D->gravityScale = 0.0f;
    myRigidBody2D->velocity = Vec2(0.0f);
  }
  isExploded = true;
  if (bulletSprite) bulletSprite->SetActive(false);
  if (bangEffect) bangEffect->SetActive(true);
  // The bomb's own circle grows to the blast's size, so the burst reaches further than the shell
  // did.
  if (auto* blast = gameObject().GetComponent<CircleCollider2D>()) blast->radius = kBlastRadius;
  const EnemyAIBase* owner = shooter.get();
  const GameManager* round = owner ? owner->gameManager.get() : nullptr;
  // The sound goes through the shooter's round, so a bomb whose shooter is gone bursts silently.
  if (round) round->PlaySound(explosionSound);
  engine().Destroy(gameObject(), kBlastTime);
}

void ExplodingMissile::Hit() {
  TellShooter();
  DisableCollider();
  isHit = true;
  // A hit during the blast finds the bomb already burst and must not restart the effect, the sound
  // and the removal timer.
  if (!isExploded) Explode();
}

void ExplodingMissile::RemapReferences(const CloneMap& map) {
  ProjectileBase::RemapReferences(map);
  map.RemapAll(bangEffect, bulletSprite, myRigidBody2D);
}

}  // namespace qm
