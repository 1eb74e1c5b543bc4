// The trees' zones: who entered, who left, and the switches the animations pull.
#include "enemies/trees/TreeZones.h"

#include "core/ISocialPlugin.h"
#include "enemies/HazardScoring.h"
#include "enemies/trees/TreeEnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

// Turns trigger contacts into delayed tree operations and switches the zones those contacts come
// from. One detector class per tree serves all its zones, and triggerType says which part a given
// zone plays. On entry a detector schedules an operation, on exit it cancels what is still pending
// and schedules the calming down; only the mouth acts at once. The two relay classes, called by
// name, open and close the zones so that the stages follow one another. This helper lets a relay
// have a zone left unset.
void Switch(const Ref<GameObject>& zone, bool on) {
  if (GameObject* object = zone.get()) object->SetActive(on);
}

}  // namespace

// ---- cannibal tree ----

void TreeCanibalCollisionDetection::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.gameObject();
  // The head matters to every kind of zone, an enemy only to the mouth.
  if (object.tag == "Player") HeadEnters(object);
  else if (object.tag == "Enemy" && triggerType == TriggerType::Eat) EnemyEnters(object);
}

void TreeCanibalCollisionDetection::HeadEnters(GameObject& head) {
  switch (triggerType) {
    case TriggerType::Wakeup:
      // The head has to stay for the whole delay, since leaving the zone cancels the pending call.
      Invoke<&TreeCanibalCollisionDetection::WakeUp>(kWakeUpDelay);
      break;
    case TriggerType::Attack: {
      const PlayerControllerBase* controller = head.GetComponentInParent<PlayerControllerBase>();
      // The break comes before the cancels, so a protected head leaves any pending bite or sleep
      // as it was.
      if (controller && controller->hit) break;  // protected for a moment after a hit
      // Cancelling first restarts the delay, so entering twice in a row still leads to one bite.
      CancelInvoke<&TreeCanibalCollisionDetection::Attack>();
      Invoke<&TreeCanibalCollisionDetection::Attack>(kAttackDelay);
      // A head that comes back before kSleepDelay has passed keeps the tree awake.
      CancelInvoke<&TreeCanibalCollisionDetection::Sleep>();
      break;
    }
    case TriggerType::Eat:
      // God mode guards only against being eaten; the waking and biting cases above do not ask
      // about it.
      if (!TGFInit::IS_GOD_MODE && tree) tree->EatPlayer();
      break;
  }
}

void TreeCanibalCollisionDetection::EnemyEnters(GameObject& object) {
  // One enemy at a time: others that enter during the meal are ignored and not queued.
  if (isEating) return;
  EnemyAIBase* enemy = EnemyOf(object);
  TreeCanibalEnemyAI* owner = tree.get();
  // An enemy already dead is not eaten, so its kill is not counted a second time here.
  if (!enemy || enemy->IsDead() || !owner) return;
  const int points = TreeKillPoints(ScoringOf(owner->gameManager.get()), enemy->enemyType);
  // Zero points marks a kind the tree does not eat, so the enemy walks on unharmed and isEating
  // stays false.
  if (points == 0) return;
  // Read before EatEnemy, which has the level remove the enemy; the score text below still needs
  // the place.
  const Vec3 at = enemy->transform().position();
  owner->EatEnemy(enemy);
  isEating = true;
  Invoke<&TreeCanibalCollisionDetection::StopEating>(kEatingPause);
  // The meal itself needs no round, only the points and the text do.
  if (GameManager* round = owner->gameManager.get()) {
    CountKill(*round, points);
    FloatingScoreText(*round, at + kEatTextOffset, points);
  }
}

void TreeCanibalCollisionDetection::OnTriggerExit2D(Collider2D& other) {
  if (other.gameObject().tag != "Player") return;
  if (triggerType == TriggerType::Wakeup) {
    // Leaving before the delay is over means the tree never woke for this visit.
    CancelInvoke<&TreeCanibalCollisionDetection::WakeUp>();
    // Drops a sleep still pending from an earlier exit, so the delay counts from the latest one.
    CancelInvoke<&TreeCanibalCollisionDetection::Sleep>();
    Invoke<&TreeCanibalCollisionDetection::Sleep>(kSleepDelay);
  } else if (triggerType == TriggerType::Attack) {
    // A head that slips out in time is not bitten, and the tree is then asked to sleep after the
    // delay. TreeCanibalEnemyAI::Sleep may still refuse when too few enemies are left.
    CancelInvoke<&TreeCanibalCollisionDetection::Attack>();
    Invoke<&TreeCanibalCollisionDetection::Sleep>(kSleepDelay);
  }
}

void TreeCanibalCollisionDetection::WakeUp() {
  if (tree) tree->WakeUp();
  if (ISocialPlugin* social = Social()) social->UnlockWakeUp();
}

void TreeCanibalCollisionDetection::Attack() {
  if (tree) tree->Attack();
}

void TreeCanibalCollisionDetection::Sleep() {
  if (tree) tree->Sleep();
}

// Gives the delayed operations names as well, so they can be called directly, without the delay.
const MethodTable* TreeCanibalCollisionDetection::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("WakeUp", &TreeCanibalCollisionDetection::WakeUp)
                                       .Add("Attack", &TreeCanibalCollisionDetection::Attack)
                                       .Add("Sleep", &TreeCanibalCollisionDetection::Sleep)
                                       .Add("StopEating", &TreeCanibalCollisionDetection::StopEating);
  return &table;
}

// First stage of the cannibal tree: listening for the head, with the bite zone closed. The eating
// zone is left as it is.
void TreeColliderEvents::TrunONWakeUpCollider() {
  Switch(AttackCollider, false);
  Switch(WakeUpCollider, true);
}

void TreeColliderEvents::TrunONAttackCollider() {
  Switch(WakeUpCollider, false);
  Switch(EatingCollider, false);
  Switch(AttackCollider, true);
  // Ends the eating that EatPlayer or EatEnemy began, as the mouth closes and the tree is ready to
  // bite again. The animator is looked for on this relay's own object.
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetBool("eatTarget", false);
}

// Swaps the bite zone for the mouth, so that a head or soldier touching it is now eaten.
void TreeColliderEvents::TrunONEatingCollider() {
  Switch(AttackCollider, false);
  Switch(EatingCollider, true);
}

void TreeColliderEvents::TrunOffColliders() {
  Switch(WakeUpCollider, false);
  Switch(AttackCollider, false);
  Switch(EatingCollider, false);
}

const MethodTable* TreeColliderEvents::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("TrunONWakeUpCollider", &TreeColliderEvents::TrunONWakeUpCollider)
                                       .Add("TrunONAttackCollider", &TreeColliderEvents::TrunONAttackCollider)
                                       .Add("TrunONEatingCollider", &TreeColliderEvents::TrunONEatingCollider)
                                       .Add("TrunOffColliders", &TreeColliderEvents::TrunOffColliders);
  return &table;
}

// ---- vacuum tree ----

void TreeVacuumColliderDetection::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().tag != "Player") return;
  switch (triggerType) {
    case TriggerType::Aim:
      // Restarts the delay on each entry, so only one suction start is pending at a time.
      CancelInvoke<&TreeVacuumColliderDetection::Vacuum>();
      Invoke<&TreeVacuumColliderDetection::Vacuum>(kVacuumDelay);
      break;
    case TriggerType::Vacuum:
      CancelInvoke<&TreeVacuumColliderDetection::Attack>();
      Invoke<&TreeVacuumColliderDetection::Attack>(kAttackDelay);
      break;
    case TriggerType::Eat:
      if (tree) tree->EatPlayer();  // god mode is no shield against the suction
      break;
  }
}

void TreeVacuumColliderDetection::OnTriggerExit2D(Collider2D& other) {
  // Leaving the aim zone or the mouth changes nothing: a suction scheduled by the aim zone starts
  // even if the head has gone by then.
  if (other.gameObject().tag != "Player" || triggerType != TriggerType::Vacuum) return;
  // A head that gets out before the delay ends is not attacked, and if no attack was already
  // running it earns no bonus either.
  CancelInvoke<&TreeVacuumColliderDetection::Attack>();
  // isAttack has to be read now, since the Idle scheduled below clears it. The routine is started
  // on the tree and not on this zone, which the relay can switch off while the bonus is still
  // waiting.
  if (TreeVacuumEnemyAIBase* owner = tree.get(); owner && owner->IsAttack())
    owner->StartCoroutine(owner->GiveEscapeBonus());
  Invoke<&TreeVacuumColliderDetection::Idle>(kIdleDelay);
}

void TreeVacuumColliderDetection::Vacuum() {
  if (tree) tree->Vacuum();
  if (ISocialPlugin* social = Social()) social->UnlockTriggerHim();
}

void TreeVacuumColliderDetection::Attack() {
  if (tree) tree->Attack();
}

void TreeVacuumColliderDetection::Idle() {
  if (tree) tree->Idle();
}

const MethodTable* TreeVacuumColliderDetection::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("Vacuum", &TreeVacuumColliderDetection::Vacuum)
                                       .Add("Attack", &TreeVacuumColliderDetection::Attack)
                                       .Add("Idle", &TreeVacuumColliderDetection::Idle);
  return &table;
}

// The relay moves the vacuum tree round in a circle: this call trades aim for suction,
// TrunONEatCollider trades suction for the mouth, and TurnOnAimCollider trades the mouth for aim
// again.
void VacuumColliderEvents::TrunONVacuumCollider() {
  Switch(vacuumCollider, true);
  Switch(toAimCollider, false);
}

void VacuumColliderEvents::TrunONEatCollider() {
  Switch(vacuumCollider, false);
  Switch(eatCollider, true);
}

void VacuumColliderEvents::TurnOnAimCollider() {
  Switch(toAimCollider, true);
  Switch(eatCollider, false);
}

void VacuumColliderEvents::TurnOffAllColliders() {
  Switch(vacuumCollider, false);
  Switch(toAimCollider, false);
  Switch(eatCollider, false);
}

// Closes the suction alone and opens nothing in its place; the tree's Idle uses it when it calms
// down.
void VacuumColliderEvents::TrunOffVacuumCollider() { Switch(vacuumCollider, false); }

// The spelling of these names is part of the contract with the animations: some begin with Trun
// and some with Turn, and a call must match exactly.
const MethodTable* VacuumColliderEvents::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("TrunONVacuumCollider", &VacuumColliderEvents::TrunONVacuumCollider)
                                       .Add("TrunONEatCollider", &VacuumColliderEvents::TrunONEatCollider)
                                       .Add("TurnOnAimCollider", &VacuumColliderEvents::TurnOnAimCollider)
                                       .Add("TurnOffAllColliders", &VacuumColliderEvents::TurnOffAllColliders)
                                       .Add("TrunOffVacuumCollider", &VacuumColliderEvents::TrunOffVacuumCollider);
  return &table;
}

void TreeCanibalCollisionDetection::RemapReferences(const CloneMap& map) { map.RemapAll(tree); }
// All three zones are listed so that a cloned tree switches its own zones and not those of the
// tree it was copied from.
void TreeColliderEvents::RemapReferences(const CloneMap& map) { map.RemapAll(WakeUpCollider, AttackCollider, EatingCollider); }
void TreeVacuumColliderDetection::RemapReferences(const CloneMap& map) { map.RemapAll(tree); }
void VacuumColliderEvents::RemapReferences(const CloneMap& map) { map.RemapAll(vacuumCollider, toAimCollider, eatCollider); }

}  // namespace qm
