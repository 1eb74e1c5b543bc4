// MissileMovment: launch, the five steering kinds and the longer clean-up.
#include "enemies/projectiles/MissileMovment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {

// The result turns the up axis towards the head. The angle is taken from head to missile, and up
// already lies 90 degrees past the rotation, so adding 90 makes it point back at the head. With
// the missile at (0, 5) and the head at (0, 0), atan2 gives 90 and the result is 180: straight
// down.
Quat MissileMovment::AimRotation(const Vec3& from, const Vec3& head) {
  return RotationZ(std::atan2(from.y - head.y, from.x - head.x) * 180.0f / std::numbers::pi_v<float> + 90.0f);
}

void MissileMovment::initBullet(int missileType, EnemyAIBase* owner) {
  shooter = owner;
  type = missileType;
  // Added to the current speed rather than assigned, so call this once per missile.
  bulletSpeed += random().Range(steering.speedBonusMin, steering.speedBonusMax);
  // Until this timer runs out startRotate is not set here and the missile keeps its launch
  // heading.
  Invoke<&MissileMovment::MissileStart>(random().Range(steering.aimDelayMin, steering.aimDelayMax));
}

bool MissileMovment::HeadPosition(Vec3& position) const {
  const EnemyAIBase* owner = shooter.get();
  const GameManager* round = owner ? owner->gameManager.get() : nullptr;
  const PlayerControllerBase* head = round ? round->playerController.get() : nullptr;
  if (!head) {
    // When the shooter or its round is gone, any head in the scene serves as the target.
    if (auto* anyHead = scene().FindObjectOfType<PlayerControllerBase>()) head = anyHead;
  }
  // On failure the caller's position is left unwritten, so the result must be checked before using
  // it.
  if (!head) return false;
  position = head->transform().position();
  return true;
}

void MissileMovment::MissileStart() {
  followRate += 1;
  Vec3 head;
  // With no head left the missile flies on along its heading.
  if (!HeadPosition(head)) return;
  // The target rotation is computed afresh from the current positions, and the cases below then
  // modify it.
  MissileRotation = AimRotation(transform().position(), head);
  startRotate = true;
  switch (static_cast<MissileType>(type)) {
    case MissileType::Follow:
      // Each run aims again and books the next one until the count reaches maxFollowRate; after
      // that the last aim stands.
      if (followRate < maxFollowRate) Invoke<&MissileMovment::MissileStart>(steering.followEvery);
      break;
    case MissileType::StraightRandom:
      // One random offset from the true aim, never corrected afterwards.
      TurnTarget(random().Range(negativeXrate, positiveXrate));
      break;
    case MissileType::ExtraRandom:
      // Turns the target at once and then keeps rescheduling itself.
      extraRandom();
      RotateSpeed = steering.wobbleRotateSpeed;
      break;
    case MissileType::SinPatern:
      Invoke<&MissileMovment::SinPatern>(steering.zigZagStart);
      RotateSpeed = steering.zigZagRotateSpeed;
      bulletSpeed = steering.zigZagSpeed;
      break;
    // A type number without a case keeps the single aim taken above.
    default:
      break;
  }
}

void MissileMovment::TurnTarget(float degrees) { MissileRotation = MissileRotation * RotationZ(degrees); }

void MissileMovment::extraRandom() {
  // Each turn is added to the previous target, not to a new aim at the head, so the heading drifts
  // further with time.
  TurnTarget(random().Range(-steering.wobble, steering.wobble));
  Invoke<&MissileMovment::extraRandom>(steering.wobbleEvery);
}

void MissileMovment::SinPatern() {
  // Starting from 0, the first call turns by +zigZag and the second by -zigZag, after which the
  // counter is back at 0. The turns cancel in pairs, so the missile weaves around its original
  // aim.
  TurnTarget(missiledirect <= 0 ? steering.zigZag : -steering.zigZag);
  missiledirect += 1;
  if (missiledirect >= 2) missiledirect = 0;
  Invoke<&MissileMovment::SinPatern>(steering.zigZagEvery);
}

void MissileMovment::UpdateProjectile() {
  if (startRotate) {
    // The factor is the share of the remaining angle turned this frame: 0.02 s at a RotateSpeed of
    // 5 gives 0.1. The clamp keeps a long frame from turning past the target.
    const float factor = std::clamp(time().deltaTime * RotateSpeed, 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), MissileRotation, factor));
  }
  // The base step comes after the turn, so it works with this frame's rotation.
  ProjectileBase::UpdateProjectile();
}

void MissileMovment::DestroyMe() { engine().Destroy(gameObject(), steering.destroyDelay); }

const MethodTable* MissileMovment::Methods() const {
  // Starts from the base table so that the inherited names still resolve.
  static const MethodTable table = MethodTable(ProjectileBase::Methods())
                                       .Add("MissileStart", &MissileMovment::MissileStart)
                                       .Add("extraRandom", &MissileMovment::extraRandom)
                                       .Add("SinPatern", &MissileMovment::SinPatern);
  return &table;
}

}  // namespace qm
