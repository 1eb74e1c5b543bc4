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

Quat MissileMovment::AimRotation(const Vec3& from, const Vec3& head) {
  return RotationZ(std::atan2(from.y - head.y, from.x - head.x) * 180.0f / std::numbers::pi_v<float> + 90.0f);
}

void MissileMovment::initBullet(int missileType, EnemyAIBase* owner) {
  shooter = owner;
  type = missileType;
  bulletSpeed += random().Range(1.0f, 3.0f);
  Invoke<&MissileMovment::MissileStart>(random().Range(0.2f, 0.5f));
}

bool MissileMovment::HeadPosition(Vec3& position) const {
  const EnemyAIBase* owner = shooter.get();
  const GameManager* round = owner ? owner->gameManager.get() : nullptr;
  const PlayerControllerBase* head = round ? round->playerController.get() : nullptr;
  if (!head) {
    if (auto* anyHead = scene().FindObjectOfType<PlayerControllerBase>()) head = anyHead;
  }
  if (!head) return false;
  position = head->transform().position();
  return true;
}

void MissileMovment::MissileStart() {
  followRate += 1;
  Vec3 head;
  // With no head left the missile flies on along its heading.
  if (!HeadPosition(head)) return;
  MissileRotation = AimRotation(transform().position(), head);
  startRotate = true;
  switch (static_cast<MissileType>(type)) {
    case MissileType::Follow:
      if (followRate < maxFollowRate) Invoke<&MissileMovment::MissileStart>(kFollowEvery);
      break;
    case MissileType::StraightRandom:
      TurnTarget(random().Range(negativeXrate, positiveXrate));
      break;
    case MissileType::ExtraRandom:
      extraRandom();
      RotateSpeed = 16.0f;
      break;
    case MissileType::SinPatern:
      Invoke<&MissileMovment::SinPatern>(kZigZagStart);
      RotateSpeed = 10.0f;
      bulletSpeed = 5.0f;
      break;
    default:
      break;
  }
}

void MissileMovment::TurnTarget(float degrees) { MissileRotation = MissileRotation * RotationZ(degrees); }

void MissileMovment::extraRandom() {
  TurnTarget(random().Range(-kWobble, kWobble));
  Invoke<&MissileMovment::extraRandom>(kWobbleEvery);
}

void MissileMovment::SinPatern() {
  TurnTarget(missiledirect <= 0 ? kZigZag : -kZigZag);
  missiledirect += 1;
  if (missiledirect >= 2) missiledirect = 0;
  Invoke<&MissileMovment::SinPatern>(kZigZagEvery);
}

void MissileMovment::UpdateProjectile() {
  if (startRotate) {
    const float factor = std::clamp(time().deltaTime * RotateSpeed, 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), MissileRotation, factor));
  }
  ProjectileBase::UpdateProjectile();
}

void MissileMovment::DestroyMe() { engine().Destroy(gameObject(), kDestroyDelay); }

const MethodTable* MissileMovment::Methods() const {
  static const MethodTable table = MethodTable(ProjectileBase::Methods())
                                       .Add("MissileStart", &MissileMovment::MissileStart)
                                       .Add("extraRandom", &MissileMovment::extraRandom)
                                       .Add("SinPatern", &MissileMovment::SinPatern);
  return &table;
}

}  // namespace qm
