// BigSoldierAI: steps and shots from the animation.
#include "enemies/ground/BigSoldierAI.h"

#include <cmath>
#include <numbers>

#include "round/LevelManager.h"
#include "platform/animation/Animator.h"

namespace qm {

// Lets the animation drive the big soldier's walking and firing. The coroutines only wait, take
// the aiming pose and set the "Shoot" trigger; the bullet leaves when AnimShoot is called, which
// hands the gun's angle to the base Shoot.
void BigSoldierAI::Awake() {
  if (enemyAnimator) enemyAnimator->SetFloat("WalkSpeed", difficulty);
}

void BigSoldierAI::setWalkSpeed(float speed) {
  runSpeed = speed * difficulty;
  if (const LevelManager* levels = levelManager(); levels && levels->invert.isInvert) runSpeed *= reverseMult;
}

void BigSoldierAI::AnimShoot() {
  // The gun's angle as drawn: a mirrored soldier (facing the other way) mirrors its gun too.
  const Transform& gun = bulletSpawnPoint ? bulletSpawnPoint->transform() : transform();
  // With w at 0 the matrix turns and mirrors the direction but ignores the gun's position.
  const glm::vec4 barrel = gun.localToWorldMatrix() * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f);
  // Rotation 0 means straight up: a barrel at (0, 1) gives 90 - 90 = 0 degrees.
  const float degrees = std::atan2(barrel.y, barrel.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  Shoot(RotationZ(degrees));
}

Routine BigSoldierAI::GoAim(float delay) {
  co_await Wait(delay);
  if (isDead) co_return;
  isAim = true;
  // One fixed pose, since this soldier does not aim at the head.
  SetShootDirection(1);
  StartCoroutine(Shoot());
}

Routine BigSoldierAI::Shoot() {
  co_await Wait(shootDelay / difficulty);
  if (isDead) co_return;
  Trigger("Shoot");
}

const MethodTable* BigSoldierAI::Methods() const {
  static const MethodTable table = MethodTable(GroundEnemyAIBase::Methods())
                                       .Add("setWalkSpeed", &BigSoldierAI::setWalkSpeed)
                                       .Add("AnimShoot", &BigSoldierAI::AnimShoot);
  return &table;
}

}  // namespace qm
