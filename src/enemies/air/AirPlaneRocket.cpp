// AirPlaneRocket: carried, released, steered.
#include "enemies/air/AirPlaneRocket.h"

#include <algorithm>

#include "enemies/projectiles/MissileMovment.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {

// Carries a rocket from the wing to its flight at the head. initBullet prepares it while it hangs,
// adding a random bonus to its speed, so it should run once per rocket; fire detaches it and calls
// MissileStart, which stores the rotation towards the head. UpdateProjectile does nothing until
// then, and afterwards turns a little towards that rotation before the base moves the rocket.
void AirPlaneRocket::initBullet(MissileType missileType, EnemyAIBase* planeOwner) {
  shooter = planeOwner;
  type = missileType;
  transform().localRotation = transform().localRotation * RotationZ(kCarriedTurn);
  bulletSpeed += random().Range(steering.speedBonusMin, steering.speedBonusMax);
}

void AirPlaneRocket::fire() {
  // Detached first, or the rocket would go on moving with the aircraft.
  transform().SetParent(nullptr, true);
  fired = true;
  MissileStart();
}

bool AirPlaneRocket::HeadPosition(Vec3& position) const {
  const EnemyAIBase* owner = shooter.get();
  const GameManager* round = owner ? owner->gameManager.get() : nullptr;
  const PlayerControllerBase* head = round ? round->playerController.get() : nullptr;
  // The owner may be gone by the time a following rocket re-aims, so the scene is searched
  // instead.
  if (!head) head = scene().FindObjectOfType<PlayerControllerBase>();
  if (!head) return false;
  position = head->transform().position();
  return true;
}

void AirPlaneRocket::MissileStart() {
  followRate += 1;
  Vec3 head;
  // Without a head the rocket, already away, flies on along its heading.
  if (!HeadPosition(head)) return;
  MissileRotation = MissileMovment::AimRotation(transform().position(), head);
  startRotate = true;
  // With maxFollowRate at 4, runs 1, 2 and 3 each schedule another and run 4 does not: four aims
  // in all.
  if (type == MissileType::Follow && followRate < maxFollowRate) Invoke<&AirPlaneRocket::MissileStart>(steering.followEvery);
}

void AirPlaneRocket::UpdateProjectile() {
  if (!fired) return;
  if (startRotate) {
    // Clamped so that a long frame ends exactly on the target rotation instead of turning past it.
    const float factor = std::clamp(time().deltaTime * RotateSpeed, 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), MissileRotation, factor));
  }
  ProjectileBase::UpdateProjectile();
}

void AirPlaneRocket::DestroyMe() { engine().Destroy(gameObject(), steering.destroyDelay); }

const MethodTable* AirPlaneRocket::Methods() const {
  static const MethodTable table =
      MethodTable(ProjectileBase::Methods()).Add("MissileStart", &AirPlaneRocket::MissileStart).Add("fire", &AirPlaneRocket::fire);
  return &table;
}

}  // namespace qm
