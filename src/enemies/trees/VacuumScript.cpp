// VacuumScript: entering and leaving the air of a zone.
#include "enemies/trees/VacuumScript.h"

#include "enemies/HazardScoring.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider2D.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"

namespace qm {

// Zones of other types return at once, so the sound and the timer belong to wind alone. The timer
// starts even when the audio source or the clip is missing, so a silent gust still ends after
// lifeTime.
void VacuumScript::Start() {
  if (zoneType != ZoneType::Wind) return;
  if (myAudioSource && windSound) myAudioSource->PlayOneShot(windSound);
  Invoke<&VacuumScript::DestroyMe>(lifeTime);
}

void VacuumScript::DestroyMe() {
  // The level's own wind leaves the level's list of enemies; a box's gust just blows over.
  auto* enemy = gameObject().GetComponent<EnemyAIBase>();
  // The lookup needs an enemy to start from; a zone without an enemy component gets null here and
  // falls through to the animation.
  LevelManager* levels = enemy ? LevelManagerOf(*enemy) : nullptr;
  // An enemy that is already dead is not removed from the level a second time; it takes the
  // animation path instead.
  if (levels && !enemy->IsDead()) {
    levels->RemoveEnemy(enemy, false);
    return;
  }
  if (myAnimator) myAnimator->SetTrigger("Destroy");
}

void VacuumScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (object.tag != "Player") return;
  // The tag is checked on the collider's own object, but the controller may sit higher up, hence
  // the search through the parents.
  PlayerControllerBase* head = object.GetComponentInParent<PlayerControllerBase>();
  if (!head) return;
  // Remembered so that LetGo can undo the effect later, even when the zone is disabled and no exit
  // event supplies the head.
  player = head;
  if (zoneType == ZoneType::Wind) {
    // The direction is set before the zone type, so the head already has it when it is told that
    // it is in wind. The vacuum branch keeps the same order.
    head->SetWindDirection(transform().rotation());
    head->SetCurrentZone(ZoneType::Wind);
  } else if (zoneType == ZoneType::Vacuum) {
    head->SetVacuumCenterPosition(transform().position());
    head->SetCurrentZone(ZoneType::Vacuum);
  }
}

void VacuumScript::OnTriggerExit2D(Collider2D& other) {
  if (other.gameObject().tag != "Player") return;
  LetGo();
}

// Reached from both the exit event and OnDisable. Resetting player at the end makes a second call
// return early, so the head is released once per entry.
void VacuumScript::LetGo() {
  PlayerControllerBase* head = player.get();
  if (!head) return;
  if (zoneType == ZoneType::Vacuum) head->SetVacuumCenterPosition(Vec3(0.0f));
  if (zoneType == ZoneType::Wind) head->SetWindDirection(IdentityRotation());
  head->SetCurrentZone(ZoneType::Normal);
  player.reset();
}

// The head is left out because it is not part of the zone's setup: OnTriggerEnter2D fills it in
// while the zone runs.
void VacuumScript::RemapReferences(const CloneMap& map) { map.RemapAll(myAnimator, myAudioSource); }

void WindEnemyAI::Start() {
  if (!gameManager) return;  // a box's gust blows where the box was
  Vec3 at = transform().position();
  // Replaces just the height, with a draw between 3 and 8; x and z stay where the level put them.
  at.y = random().Range(kLowest, kHighest);
  transform().SetPosition(at);
  // The upper bound is exclusive, so the draw is 0 or 1. A 1 turns the zone half round about z,
  // which reverses its x axis and so the direction of the wind.
  if (random().Range(0, 2) == 1) transform().SetRotation(RotationZ(180.0f));
}

const MethodTable* VacuumScript::Methods() const {
  // Built on the first call and shared by all instances; being static, it outlives the call, so
  // the returned pointer stays valid.
  static const MethodTable table = MethodTable().Add("DestroyMe", &VacuumScript::DestroyMe);
  return &table;
}

}  // namespace qm
