// The trees' operations: waking, biting, sleeping, sucking and eating.
#include "enemies/trees/TreeEnemyAI.h"

#include "core/ISocialPlugin.h"
#include "enemies/HazardScoring.h"
#include "enemies/trees/TreeZones.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "round/AudioManager.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"

namespace qm {

// Carries out what the zones and animation clips ask of the two trees: sounds, animator
// parameters, score, report counts and the head's death. The timing is decided elsewhere; an
// operation here acts as soon as it is called. The helpers at the top accept a missing round, clip
// or animator, so a tree without them skips that effect and goes on. The vacuum tree also keeps
// two flags, set by Vacuum and Attack and cleared together by Idle, and its suction zone reads
// isAttack to decide on the escape bonus.
PlayerControllerBase* TreeEnemyAIBase::Head() const {
  return gameManager ? gameManager->playerController.get() : nullptr;
}

void TreeEnemyAIBase::Play(const ClipPtr& clip) const {
  if (clip && gameManager && gameManager->audioManager) gameManager->audioManager->PlaySound(clip);
}

void TreeEnemyAIBase::SetBool(const char* name, bool value) {
  if (enemyAnimator) enemyAnimator->SetBool(name, value);
}

void TreeEnemyAIBase::SetTrigger(const char* name) {
  if (enemyAnimator) enemyAnimator->SetTrigger(name);
}

void TreeCanibalEnemyAI::WakeUp() {
  SetBool("isAwake", true);
  // Only the score and its floating text need a round; the animator is set and the waking is
  // counted either way.
  if (gameManager) {
    FloatingScoreText(*gameManager, transform().position() + kWakeTextOffset, gameManager->score.WAKE_TREE_BONUS());
    gameManager->AddScore(gameManager->score.WAKE_TREE_BONUS());
  }
  CountInReport(engine(), "trees_woken");
}

void TreeCanibalEnemyAI::Attack() {
  // Only the first attack sound is used, and an empty list bites silently.
  if (!attackSounds.empty()) Play(attackSounds[0]);
  SetTrigger("attack");
  CountInReport(engine(), "tree_bites");
}

void TreeCanibalEnemyAI::Sleep() {
  const LevelManager* levels = LevelManagerOf(*this);
  // The count includes every enemy in the level's list: with 2 or more the tree may sleep, with 1
  // it stays awake. Without a level manager it stays awake too.
  if (levels && levels->enemiesInLevel.size() >= kEnemiesToSleep) SetBool("isAwake", false);
}

void TreeCanibalEnemyAI::EatPlayer() {
  PlayerControllerBase* head = Head();
  // A head already gone (shot a moment ago) is not eaten twice.
  if (!head || head->IsDead()) return;
  Play(eatingSound);
  SetBool("eatTarget", true);
  head->Death(DeathType::EatenDeath);
  if (ISocialPlugin* social = Social()) social->UnlockIAmDelicious();
}

void TreeCanibalEnemyAI::EatEnemy(EnemyAIBase* enemy) {
  // The flag stays set until TrunONAttackCollider in TreeZones.cpp clears it.
  SetBool("eatTarget", true);
  Log::Info("Enemy eat");
  // The enemy is handed to the level for removal here, so a caller that still needs something from
  // it, such as its position, must read it before this call.
  if (LevelManager* levels = LevelManagerOf(*this)) levels->RemoveEnemy(enemy, true);
  if (gameManager) gameManager->HitShake();
  CountInReport(engine(), "soldiers_eaten");
}

void TreeCanibalEnemyAI::PlaySleepSound() { Play(sleepSound); }

const MethodTable* TreeCanibalEnemyAI::Methods() const {
  // The table starts from the base enemy's, so the operations every enemy answers to keep working
  // by name.
  static const MethodTable table = MethodTable(EnemyAIBase::Methods())
                                       .Add("WakeUp", &TreeCanibalEnemyAI::WakeUp)
                                       .Add("Attack", &TreeCanibalEnemyAI::Attack)
                                       .Add("Sleep", &TreeCanibalEnemyAI::Sleep)
                                       .Add("PlaySleepSound", &TreeCanibalEnemyAI::PlaySleepSound);
  return &table;
}

void TreeCanibalEnemyAI::RemapReferences(const CloneMap& map) {
  // The base class remaps its own references first; leaving this call out would lose them on a
  // cloned tree.
  EnemyAIBase::RemapReferences(map);
  map.RemapAll(colliders);
}

void TreeVacuumEnemyAIBase::Vacuum() {
  vacuum = true;
  SetBool("vacuum", true);
  Play(vacuumSound);
  CountInReport(engine(), "vacuum_suctions");
}

void TreeVacuumEnemyAIBase::Attack() {
  // Stays true until Idle, and while it is true, leaving the suction starts the escape bonus.
  isAttack = true;
  if (!attackSounds.empty()) Play(attackSounds[0]);
  SetTrigger("attack");
  CountInReport(engine(), "vacuum_attacks");
}

void TreeVacuumEnemyAIBase::Idle() {
  vacuum = false;
  isAttack = false;
  SetBool("vacuum", false);
  // Shuts the suction zone together with the flags, so the tree is not left idle with its suction
  // still on.
  if (VacuumColliderEvents* relay = colliders.get()) relay->TrunOffVacuumCollider();
}

void TreeVacuumEnemyAIBase::EatPlayer() {
  PlayerControllerBase* head = Head();
  // The mouth may report a head that has already died; the test keeps the death, the sound and the
  // unlock from happening again.
  if (!head || head->IsDead()) return;
  Play(eatingSound);
  head->Death(DeathType::EatenDeath);
  if (ISocialPlugin* social = Social()) social->UnlockVacuumed();
}

Routine TreeVacuumEnemyAIBase::GiveEscapeBonus() {
  co_await Wait(kEscapeBonusDelay);
  const PlayerControllerBase* head = Head();
  // Everything is looked up afresh after the half-second wait, because the head may have died in
  // the meantime and then earns nothing. A head that is no longer there at all does not block the
  // bonus.
  if (!gameManager || (head && head->IsDead())) co_return;
  FloatingScoreText(*gameManager, transform().position() + kEscapeTextOffset,
                    gameManager->score.ESCAPE_VACUUM_BONUS());
  gameManager->AddScore(gameManager->score.ESCAPE_VACUUM_BONUS());
  CountInReport(engine(), "vacuum_escapes");
}

const MethodTable* TreeVacuumEnemyAIBase::Methods() const {
  static const MethodTable table = MethodTable(EnemyAIBase::Methods())
                                       .Add("Vacuum", &TreeVacuumEnemyAIBase::Vacuum)
                                       .Add("Attack", &TreeVacuumEnemyAIBase::Attack)
                                       .Add("Idle", &TreeVacuumEnemyAIBase::Idle);
  return &table;
}

void TreeVacuumEnemyAIBase::RemapReferences(const CloneMap& map) {
  EnemyAIBase::RemapReferences(map);
  map.RemapAll(colliders);
}

}  // namespace qm
