// RobotEnemyAI: the four-missile volley.
#include "enemies/ground/RobotEnemyAI.h"

#include "enemies/projectiles/MissileMovment.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene.h"

namespace qm {
namespace {

// Launch point and delay of each missile of a volley, in firing order.
struct VolleyStep {
  float delay;
  int point;
};
// All four launches start together, so each delay counts from the start of the volley: the gaps
// between missiles are 0.2, 0.3 and 0.2 seconds.
constexpr VolleyStep kVolley[] = {{0.2f, 3}, {0.4f, 2}, {0.7f, 1}, {0.9f, 0}};

}  // namespace

Routine RobotEnemyAI::GoAim(float delay) {
  co_await Wait(delay);
  if (isDead) co_return;
  isAim = true;
  // The pose is the same for every shot; aimAngle is not consulted here.
  SetShootDirection(1);
  StartCoroutine(GroundEnemyAIBase::Shoot());
}

void RobotEnemyAI::Shoot(const Quat& /*shotDirection*/) {
  // Drawn once, outside the loop, so the four missiles of a volley share one kind.
  const int missileType = random().Range(0, kMissileKinds);
  for (const VolleyStep& step : kVolley) StartCoroutine(Launch(step.delay, step.point, missileType));
  // The limit is tested before the step, so 0.65 still drops to 0.55 and stays there.
  if (shootDelay > kMinShootDelay) shootDelay -= 0.1f;
  StartFinishShooting();
}

Routine RobotEnemyAI::Launch(float delay, int point, int missileType) {
  co_await Wait(delay);
  // Looked up after the wait, because the volley may outlast whatever the reference held when it
  // started.
  GameObject* prefab = missilePrefab.get();
  if (!prefab) {
    Log::Warning("robot \"", gameObject().name, "\" has no missile to fire");
    co_return;
  }
  const size_t index = static_cast<size_t>(point);
  // A launch point that is not in the list, or whose object is gone, falls back to the muzzle
  // instead of cancelling the missile.
  const GameObject* launcher = index < missilesSpawnPoints.size() ? missilesSpawnPoints[index].get() : nullptr;
  const Vec3 at = launcher ? launcher->transform().position() : MuzzlePosition();
  GameObject& missile = scene().Instantiate(*prefab, at, IdentityRotation());
  if (auto* movement = missile.GetComponent<MissileMovment>()) movement->initBullet(missileType, this);
  PlayAttackSound();
}

void RobotEnemyAI::RemapReferences(const CloneMap& map) {
  GroundEnemyAIBase::RemapReferences(map);
  // Each launch point is remapped so that a cloned robot fires from its own launchers;
  // missilePrefab is left as it is.
  for (auto& point : missilesSpawnPoints) map.Remap(point);
}

}  // namespace qm
