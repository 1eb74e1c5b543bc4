// AirForceEnemyAI: the crossing, the rockets and the mystery box.
#include "enemies/air/AirForceEnemyAI.h"

#include "enemies/air/AirPlaneRocket.h"
#include "enemies/HazardScoring.h"
#include "enemies/loot/LootScript.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "round/AudioManager.h"
#include "round/GameManager.h"
#include "round/LevelManager.h"

namespace qm {

// Flies the aircraft across the field and times its rockets and its box by its x position. Start
// draws the whole plan at random: how many rockets to hang under the wing, where the first is
// released and where the box drops. Update then moves the aircraft and compares x, which falls
// during the flight, with those positions, calling Shoot, Delivery or finally Destroy. Contacts
// only play an animation and never change the plan.
void AirForceEnemyAI::Start() {
  rocketCount = random().Range(0, kRocketCountEnd);
  if (rocketCount >= 1) LoadRocket(0, static_cast<int>(MissileType::Straight));
  // A count of 1 gives one straight rocket; a count of 2 adds a following one at the second launch
  // point.
  if (rocketCount >= 2) LoadRocket(1, static_cast<int>(MissileType::Follow));
  deliveryPosition = static_cast<float>(random().Range(kDeliveryFirst, kDeliverySecond));
  if (rocketCount > 0) firePosition = static_cast<float>(random().Range(kFireFirst, kFireSecond));
  CountInReport(engine(), "aircraft_flights");
}

void AirForceEnemyAI::LoadRocket(size_t point, int missileType) {
  GameObject* spawnPoint = point < rocketSpawnPoints.size() ? rocketSpawnPoints[point].get() : nullptr;
  if (!bulletPrefab || !spawnPoint) {
    Log::Error("aircraft \"", gameObject().name, "\": no rocket or launch point ", point, "; it flies without it");
    return;
  }
  GameObject& rocket = scene().Instantiate(*bulletPrefab, spawnPoint);
  rocket.transform().localPosition = Vec3(0.0f);
  rocket.transform().localRotation = IdentityRotation();
  rocket.transform().localScale = Vec3(1.0f);
  AirPlaneRocket* script = rocket.GetComponent<AirPlaneRocket>();
  if (!script) {
    Log::Error("aircraft \"", gameObject().name, "\": its rocket template has no rocket component");
    engine().Destroy(rocket);
    return;
  }
  // Comes after the local rotation is reset, because initBullet turns the rocket from the rotation
  // it finds.
  script->initBullet(static_cast<MissileType>(missileType), this);
  rocketScripts.emplace_back(script);
}

void AirForceEnemyAI::Update() {
  transform().Translate(transform().right() * (-speed * time().deltaTime));
  const float x = transform().localPosition.x;
  if (x < kLeaveX) {
    Destroy();
    // Leaves before the checks below, so an aircraft on its way out neither shoots nor delivers.
    return;
  }
  if (currentMissile < rocketCount && x < firePosition) Shoot();
  if (!isDelivered && x < deliveryPosition) {
    // Set before the drop, so even a delivery that fails for want of a template is not tried again
    // on the next frame.
    isDelivered = true;
    Delivery();
  }
}

void AirForceEnemyAI::Shoot() {
  Trigger("Shoot");
  if (attackSounds.size() >= 2 && gameManager && gameManager->audioManager)
    gameManager->audioManager->PlaySound(attackSounds[static_cast<size_t>(random().Range(0, 2))]);
  const size_t index = static_cast<size_t>(currentMissile);
  // Only rockets that loaded are in the list, so it can be shorter than rocketCount. The animation
  // and sound then play without a launch, and the count still moves on.
  if (index < rocketScripts.size()) {
    if (AirPlaneRocket* rocket = rocketScripts[index].get()) {
      rocket->fire();
      CountInReport(engine(), "rockets_fired");
    }
  }
  currentMissile += 1;
  // The second rocket gets its own release point once the first is gone; after the last one the
  // count check in Update stops further shots.
  if (currentMissile < rocketCount) firePosition = random().Range(kSecondRocketMin, kSecondRocketMax);
}

void AirForceEnemyAI::Delivery() {
  if (!walkSounds.empty() && gameManager && gameManager->audioManager) gameManager->audioManager->PlaySound(walkSounds[0]);
  Trigger("Delivery");
  // Clears a wobble still waiting in the animator, so that it does not play on top of the
  // delivery.
  if (enemyAnimator) enemyAnimator->ResetTrigger("Hit");
  if (!mysteryBoxPrefab) {
    Log::Error("aircraft \"", gameObject().name, "\": no mystery box to drop");
    return;
  }
  GameObject& box = scene().Instantiate(*mysteryBoxPrefab, transform().position(), IdentityRotation());
  if (LootScript* loot = box.GetComponent<LootScript>()) loot->Init(gameManager.get());
  CountInReport(engine(), "boxes_dropped");
}

void AirForceEnemyAI::Destroy() {
  // The level manager does the removal when there is one; destroying the object directly is the
  // fallback for an aircraft outside a level.
  if (LevelManager* levels = LevelManagerOf(*this)) levels->RemoveEnemy(this, true);
  else engine().Destroy(gameObject());
}

void AirForceEnemyAI::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.gameObject();
  const std::string& tag = object.tag;
  if (tag != "Bullet" && tag != "Thunder" && tag != "Player") return;
  Trigger("Hit");
  if (tag == "Bullet") {
    // The bullet's collider may sit on a child, so the message climbs until an object accepts it.
    for (GameObject* at = &object; at; at = at->parent())
      if (at->SendMessage("Hit"_message)) break;
  }
}

void AirForceEnemyAI::Trigger(const char* name) {
  if (enemyAnimator) enemyAnimator->SetTrigger(name);
}

const MethodTable* AirForceEnemyAI::Methods() const {
  static const MethodTable table = MethodTable(EnemyAIBase::Methods())
                                       .Add("Shoot", &AirForceEnemyAI::Shoot)
                                       .Add("Delivery", &AirForceEnemyAI::Delivery);
  return &table;
}

void AirForceEnemyAI::RemapReferences(const CloneMap& map) {
  EnemyAIBase::RemapReferences(map);
  // A cloned aircraft has to launch from its own points, so these are remapped along with the
  // base's references.
  for (Ref<GameObject>& point : rocketSpawnPoints) map.RemapAll(point);
}

}  // namespace qm
