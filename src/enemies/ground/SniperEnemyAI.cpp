// SniperEnemyAI: the sight, the wait and the beam.
#include "enemies/ground/SniperEnemyAI.h"

#include "enemies/projectiles/ProjectileBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

namespace qm {

SniperEnemyAI::SightBand SniperEnemyAI::SightBandFor(float z) {
  if (z <= 3.0f || z >= 357.0f) return {6, 0.4f};
  if (z <= 10.0f || z >= 350.0f) return {5, 0.3f};
  if (z <= 20.0f || z >= 340.0f) return {4, 0.4f};
  if (z <= 40.0f || z >= 320.0f) return {3, 0.5f};
  if (z <= 60.0f || z >= 300.0f) return {2, 0.6f};
  if (z <= 90.0f || z >= 270.0f) return {1, 0.6f};
  return {};
}

Routine SniperEnemyAI::GoAim(float delay) {
  co_await Wait(delay);
  if (isDead) co_return;
  isAim = true;
  const SightBand band = SightBandFor(aimAngle);
  // Below the horizon the sniper keeps aiming until a celebration sends it on patrol.
  if (band.shootDirection == 0) co_return;
  SetShootDirection(band.shootDirection);
  StartCoroutine(SpawnAimPrefab(band.sightDelay));
}

Routine SniperEnemyAI::SpawnAimPrefab(float delay) {
  co_await Wait(delay);
  if (GameObject* sight = aimPrefab.get()) sight->SetActive(true);
  if (myAudioSource && aimSound) myAudioSource->PlayOneShot(aimSound);
  StartCoroutine(Shoot());
}

Routine SniperEnemyAI::Shoot() {
  // The last wait before the shot is the same at every difficulty: the sight is the warning.
  co_await Wait(shootDelay);
  if (isDead) co_return;
  if (GameObject* sight = aimPrefab.get()) sight->SetActive(false);
  Trigger("Shoot");
  Shoot(aimDirection);
}

void SniperEnemyAI::Shoot(const Quat& shotDirection) {
  if (GameObject* beam = bulletPrefab.get()) {
    // Laid along the aimed line from the muzzle, then left behind where it is.
    beam->SetParent(nullptr, true);
    beam->transform().localScale = Vec3(1.0f);
    beam->transform().SetRotation(shotDirection);
    beam->transform().SetPosition(MuzzlePosition() + shotDirection * Vec3(0.0f, kBeamHalfLength, 0.0f));
    beam->SetActive(true);
    if (auto* projectile = beam->GetComponent<ProjectileBase>()) projectile->initBullet(this);
  }
  PlayAttackSound();
  if (shootDelay > kMinSniperDelay) shootDelay -= 0.1f;
  StartFinishShooting();
}

void SniperEnemyAI::RemapReferences(const CloneMap& map) {
  GroundEnemyAIBase::RemapReferences(map);
  map.RemapAll(aimPrefab);
}

}  // namespace qm
