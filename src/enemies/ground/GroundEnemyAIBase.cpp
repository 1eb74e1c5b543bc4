// GroundEnemyAIBase: patrol, walk, brake, aim, shoot, celebrate.
#include "enemies/ground/GroundEnemyAIBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "enemies/projectiles/ProjectileBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"

namespace qm {
// Cycles a ground soldier through patrol, running, braking, aiming and shooting, each stage
// booking the next by a coroutine or a delayed call. NewTarget picks a spot, Update walks there,
// StopRunning leads to Aim, and FinishShooting starts the next patrol. Most waits last shootDelay
// / difficulty, so lowering the delay after a shot speeds up the whole cycle. The flags isRun,
// isIdle, isAim and isCelebrating tell the stages apart, and Celebrate can cut in only while the
// soldier is idle or aiming.
int GroundEnemyAIBase::ShootDirectionFor(float z) {
  if (z <= 3.0f || z > 357.0f) return 6;
  if (z <= 10.0f || z > 350.0f) return 5;
  if (z <= 20.0f || z > 340.0f) return 4;
  if (z <= 40.0f || z > 320.0f) return 3;
  if (z <= 60.0f || z > 300.0f) return 2;
  if (z <= 90.0f || z > 270.0f) return 1;
  return -1;
}

float GroundEnemyAIBase::PatrolTarget(float x, int side, float maxDistance, Random& random) {
  // Side 0 prefers left and any other value right, but the soldier turns back when less than one
  // unit is left on that side. From x = 2 with a maximum of 4, a left target lies between 1 and
  // -2, if the field reaches that far.
  const bool goLeft = side == 0 ? x - 1.0f > -kFieldEdge : !(x + 1.0f < kFieldEdge);
  if (goLeft) return random.Range(x - 1.0f, std::clamp(x - maxDistance, -kFieldEdge, kFieldEdge));
  return random.Range(x + 1.0f, std::clamp(x + maxDistance, -kFieldEdge, kFieldEdge));
}

float GroundEnemyAIBase::AimAngle(const Vec3& head, const Vec3& muzzle) {
  const float degrees = AngleInRad(head, muzzle) * 180.0f / std::numbers::pi_v<float> + 90.0f;
  float z = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so a negative angle is lifted into 0 to 360: -30 becomes 330, which Aim
  // reads as a head to the right and ShootDirectionFor as pose 3.
  if (z < 0.0f) z += 360.0f;
  return z;
}

void GroundEnemyAIBase::Start() { StartPatrol(); }

void GroundEnemyAIBase::StartPatrol() { patrol_ = StartCoroutine(NewTarget()); }

Routine GroundEnemyAIBase::NewTarget() {
  co_await Wait(shootDelay / difficulty);
  const float x = transform().position().x;
  targetPosition = Vec3(PatrolTarget(x, random().Range(0, 2), maxDistanceToWalk, random()), 0.0f, 0.0f);
  // True means right, for direction and currentDirection alike.
  direction = targetPosition.x >= x;
  Run();
}

void GroundEnemyAIBase::Run() {
  isIdle = false;
  if (direction == currentDirection) {
    GoRun();
  } else {
    Trigger("Flip");
    // The run waits for the flip animation, and currentDirection changes only in GoRun.
    Invoke<&GroundEnemyAIBase::GoRun>(kFlipTime);
  }
}

void GroundEnemyAIBase::GoRun() {
  isRun = true;
  currentDirection = direction;
  if (enemyAnimator) enemyAnimator->SetBool("IsRun", true);
}

void GroundEnemyAIBase::Update() {
  // The step is a fixed length per update, not scaled by time, so walking halts whenever the time
  // scale is anything but 1.
  if (isRun && time().timeScale == 1.0f && !isCelebrating) {
    const Vec3 at = transform().position();
    const Vec3 step = targetPosition - at;
    const float length = glm::length(step);
    const float most = runSpeed * kStepPerFrame;
    // Lands exactly on the target when it is within one step, which prevents overshooting; the
    // zero test keeps the division from running on an empty step.
    transform().SetPosition(length <= most || length == 0.0f ? targetPosition : at + step * (most / length));
  }
  const float distance = std::fabs(targetPosition.x - transform().position().x);
  if (hasStopAnim) {
    // isRun stays true while braking, so the soldier keeps moving; isStopBegan keeps the following
    // frames from booking StopRunning again.
    if (distance <= kBrakeDistance && !isStopBegan && isRun) BeginStop();
  } else if (distance <= kStopDistance && isRun) {
    if (enemyAnimator) enemyAnimator->SetBool("IsRun", false);
    StopRunning();
  }
}

void GroundEnemyAIBase::BeginStop() {
  isStopBegan = true;
  if (enemyAnimator) enemyAnimator->SetBool("IsRun", false);
  Invoke<&GroundEnemyAIBase::StopRunning>(kBrakeTime);
}

void GroundEnemyAIBase::StopRunning() {
  isIdle = true;
  // Also ends the distance checks in Update, so a stop leads to one Aim.
  isRun = false;
  isStopBegan = false;
  Invoke<&GroundEnemyAIBase::Aim>(shootDelay / difficulty);
}

Vec3 GroundEnemyAIBase::MuzzlePosition() const {
  return bulletSpawnPoint ? bulletSpawnPoint->transform().position() : transform().position();
}

void GroundEnemyAIBase::Aim() {
  isIdle = false;
  PlayerControllerBase* head = gameManager ? gameManager->playerController.get() : nullptr;
  if (isDead || !head) {
    // Nobody to aim at (the head is gone): stand and patrol again later.
    isIdle = true;
    StartPatrol();
    return;
  }
  aimAngle = AimAngle(head->transform().position(), MuzzlePosition());
  aimDirection = RotationZ(aimAngle);
  // Angles turn counterclockwise from straight up, so those above 180 point right.
  const bool headToTheRight = aimAngle > 180.0f;
  if (currentDirection == headToTheRight) {
    StartCoroutine(GoAim(0.0f));
  } else {
    Trigger("Flip");
    StartCoroutine(GoAim(reverseMult * kTurnToAimTime));
    currentDirection = headToTheRight;
  }
}

Routine GroundEnemyAIBase::GoAim(float delay) {
  co_await Wait(delay);
  // The soldier may have died during the wait, so death is checked after it, as in Shoot.
  if (isDead) co_return;
  isAim = true;
  SetShootDirection(ShootDirectionFor(aimAngle));
  StartCoroutine(Shoot());
}

Routine GroundEnemyAIBase::Shoot() {
  co_await Wait(shootDelay / difficulty);
  if (isDead) co_return;
  // Uses the line stored by Aim, so the shot goes where the head was then. The call is virtual:
  // the assault soldier's override turns it into a burst.
  Shoot(aimDirection);
  Trigger("Shoot");
}

GameObject* GroundEnemyAIBase::FireProjectile(const Quat& shotDirection) {
  GameObject* prefab = bulletPrefab.get();
  if (!prefab) {
    Log::Warning("enemy \"", gameObject().name, "\" has no projectile to fire");
    return nullptr;
  }
  GameObject& shot = scene().Instantiate(*prefab, MuzzlePosition(), IdentityRotation());
  if (auto* projectile = shot.GetComponent<ProjectileBase>()) projectile->initBullet(shotDirection, this, difficulty);
  return &shot;
}

void GroundEnemyAIBase::Shoot(const Quat& shotDirection) {
  FireProjectile(shotDirection);
  PlayAttackSound();
  if (shootDelay > kMinShootDelay) shootDelay -= 0.1f;
  StartFinishShooting();
}

void GroundEnemyAIBase::StartFinishShooting() { StartCoroutine(FinishShooting()); }

Routine GroundEnemyAIBase::FinishShooting() {
  co_await Wait(shootDelay / difficulty);
  // StopCelebrate will start the patrol itself; going on here would leave two patrols running.
  if (isCelebrating) co_return;
  isIdle = true;
  isAim = false;
  SetShootDirection(0);
  StartPatrol();
}

void GroundEnemyAIBase::Celebrate() {
  // A running soldier is not interrupted.
  if (!isAim && !isIdle) return;
  isCelebrating = true;
  Trigger("Celebrate");
  if (myAudioSource && danceSound) myAudioSource->PlayOneShot(danceSound);
  // Otherwise the pending patrol could send the soldier running in the middle of the dance.
  StopCoroutine(patrol_);
  StartCoroutine(StopCelebrate(random().Range(1.0f, 3.0f)));
}

Routine GroundEnemyAIBase::StopCelebrate(float seconds) {
  co_await Wait(seconds);
  isAim = false;
  isCelebrating = false;
  Trigger("Stop Celebrate");
  if (myAudioSource) myAudioSource->Stop();
  SetShootDirection(0);
  StartPatrol();
}

LevelManager* GroundEnemyAIBase::levelManager() const {
  return gameManager ? gameManager->levelManager.get() : nullptr;
}

float GroundEnemyAIBase::ReverseRunSpeedMult() const {
  const LevelManager* levels = levelManager();
  return levels ? levels->reverseRunSpeedMult : kDefaultReverseRunSpeedMult;
}

float GroundEnemyAIBase::ReverseShootDelayMult() const {
  const LevelManager* levels = levelManager();
  return levels ? levels->reverseShootDelayMult : kDefaultReverseShootDelayMult;
}

void GroundEnemyAIBase::Reverse() {
  // Multiplies the current values in place, so each call needs one matching RemoveReverse with the
  // same multipliers, and these must not be 0. A delay of 1.0 with a multiplier of 0.5 becomes 0.5
  // and returns to 1.0; a shot in between that takes it to 0.4 makes it return to 0.8.
  runSpeed *= ReverseRunSpeedMult();
  shootDelay *= ReverseShootDelayMult();
}

void GroundEnemyAIBase::RemoveReverse() {
  runSpeed /= ReverseRunSpeedMult();
  shootDelay /= ReverseShootDelayMult();
  Log::Info("Removed reverse ", shootDelay);
}

void GroundEnemyAIBase::SetShootDirection(int value) {
  // ShootDirectionFor gives -1 for angles below the horizontal, which keeps the last pose; 0 is
  // the pose set after shooting.
  if (value >= 0 && enemyAnimator) enemyAnimator->SetInteger("Shoot Direction", value);
}

void GroundEnemyAIBase::Trigger(const char* name) {
  if (enemyAnimator) enemyAnimator->SetTrigger(name);
}

const MethodTable* GroundEnemyAIBase::Methods() const {
  static const MethodTable table = MethodTable(EnemyAIBase::Methods())
                                       .Add("Aim", &GroundEnemyAIBase::Aim)
                                       .Add("Celebrate", &GroundEnemyAIBase::Celebrate)
                                       .Add("GoRun", &GroundEnemyAIBase::GoRun)
                                       .Add("StopRunning", &GroundEnemyAIBase::StopRunning);
  return &table;
}

void GroundEnemyAIBase::RemapReferences(const CloneMap& map) {
  EnemyAIBase::RemapReferences(map);
  map.RemapAll(myAudioSource);
}

}  // namespace qm
