/*
 * Counts down and, at each expiry, fires a projectile from a random point on the line y = 0
 * towards the target. Update keeps the timer and Shoot aims; without an active target the turn
 * passes with no shot.
 */
#include "enemies/DodgerRange.h"

#include <cmath>

#include "enemies/projectiles/ProjectileBase.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace qm {

void DodgerRange::Update() {
  untilNext_ -= time().deltaTime;
  if (untilNext_ > 0.0f) return;
  // Adding keeps the overshoot: at -0.05 the next wait is 1.15 seconds rather than 1.2.
  untilNext_ += interval;
  Shoot();
}

void DodgerRange::Shoot() {
  if (!bulletPrefab || !target || !target->activeInHierarchy()) return;
  const Vec3 from(random().Range(-fieldHalfWidth, fieldHalfWidth), 0.0f, 0.0f);
  const Vec3 to = target->transform().position();
  // A projectile flies along its up axis.
  const float angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f - 90.0f;
  // A target straight above gives 90 - 90 = 0, no turn.
  GameObject& shot = scene().Instantiate(*bulletPrefab, from, RotationZ(angle));
  if (auto* projectile = shot.GetComponent<ProjectileBase>()) projectile->initBullet(RotationZ(angle), nullptr, difficulty);
}

}  // namespace qm
