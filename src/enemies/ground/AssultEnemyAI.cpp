// AssultEnemyAI: bursts and the magazine rule.
#include "enemies/ground/AssultEnemyAI.h"

#include "platform/animation/Animator.h"

namespace qm {

// Fires a burst along the line of its first bullet. Each Shoot but the last restarts the base
// coroutine for another bullet, and ShootEnd fires the final one, resizes the magazine and
// shortens the delay.
int AssultEnemyAI::MagazineFor(float delay, int current) {
  if (delay > 1.0f && delay < 1.5f) return 3;
  if (delay > 0.6f && delay <= 1.0f) return 4;
  if (delay <= 0.6f) return 5;
  return current;
}

void AssultEnemyAI::Shoot(const Quat& shotDirection) {
  FireProjectile(shotDirection);
  isAim = false;
  isIdle = false;
  myAimDirection = shotDirection;
  PlayAttackSound();
  firedCount += 1;
  // With a magazine of 2, the first bullet makes firedCount 1, which is not below 1, so ShootEnd
  // fires the second.
  if (firedCount < magazine - 1) StartCoroutine(GroundEnemyAIBase::Shoot());
  else StartCoroutine(ShootEnd());
}

Routine AssultEnemyAI::ShootEnd() {
  co_await Wait(shootDelay / difficulty);
  Trigger("Shoot");
  FireProjectile(myAimDirection);
  PlayAttackSound();
  magazine = MagazineFor(shootDelay, magazine);
  isAim = true;
  isIdle = true;
  firedCount = 0;
  if (shootDelay > kMinShootDelay) shootDelay -= 0.065f;
  StartFinishShooting();
}

}  // namespace qm
