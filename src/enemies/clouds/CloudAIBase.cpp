// CloudAIBase: the strike cycle, the long thunder and the cloud's zones.
#include "enemies/clouds/CloudAIBase.h"

#include "core/ISocialPlugin.h"
#include "enemies/HazardScoring.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "round/AudioManager.h"
#include "round/GameManager.h"
#include "round/LevelManager.h"

namespace qm {
namespace {

// Runs a thunder cloud as a timed cycle whose strikes are carried out by switching zones on and
// off. ToThunder starts the attack animation and books its own next run; the methods of
// CloudClloiderEvents, reachable by name through its method table, switch the zones, play the
// sounds and count the strikes. A zone's CloudColliderManager then handles contacts: an enemy
// entering it is removed for points, while the player bumping it earns a bonus and sets the long
// attack type. All three share the cloud, through which they reach the round.
constexpr Vec3 kScoreTextOffset{0.0f, 1.5f, 0.0f};
constexpr Vec3 kBigScoreTextOffset{0.0f, 2.5f, 0.0f};
constexpr Vec3 kRobotScoreTextOffset{0.0f, 3.0f, 0.0f};

Vec3 ScoreTextOffset(EnemyTypes kind) {
  if (kind == EnemyTypes::Big) return kBigScoreTextOffset;
  if (kind == EnemyTypes::Robot) return kRobotScoreTextOffset;
  return kScoreTextOffset;
}

void PlayClip(const CloudAIBase& cloud, size_t index) {
  // A missing clip, round or audio manager only costs the sound; the strike goes on.
  if (index >= cloud.attackSounds.size() || !cloud.gameManager || !cloud.gameManager->audioManager) return;
  cloud.gameManager->audioManager->PlaySound(cloud.attackSounds[index]);
}

}  // namespace

void CloudAIBase::Start() { Invoke<&CloudAIBase::ToThunder>(static_cast<float>(thunderTimer)); }

void CloudAIBase::ToThunder() {
  if (isDead) return;
  // The limit is checked before striking, so the cloud stays one more interval after its last
  // strike. With a timer of 3 and a maximum of 2 it strikes at 3 and 6 seconds and is removed at
  // 9.
  if (thunderCount >= maxThunder) {
    if (LevelManager* levels = LevelManagerOf(*this)) levels->RemoveEnemy(this, false);
    else engine().Destroy(gameObject());
    return;
  }
  if (enemyAnimator) enemyAnimator->SetTrigger("Attack");
  thunderCount += 1;
  // Each cycle starts as a normal thunder, whatever type the previous one ended with.
  SetAttackType(kNormalThunder);
  Invoke<&CloudAIBase::ToThunder>(static_cast<float>(thunderTimer));
}

void CloudAIBase::LongThunder() {
  if (!isDead) SetAttackType(kLongThunder);
}

void CloudAIBase::SetAttackType(int attackType) {
  if (enemyAnimator) enemyAnimator->SetInteger("AttackType", attackType);
}

const MethodTable* CloudAIBase::Methods() const {
  static const MethodTable table = MethodTable(EnemyAIBase::Methods())
                                       .Add("ToThunder", &CloudAIBase::ToThunder)
                                       .Add("LongThunder", &CloudAIBase::LongThunder);
  return &table;
}

void CloudClloiderEvents::SwitchOn(GameObject* zone) {
  if (!zone) return;
  // Cleared before the zone becomes active, so a contact made on activation is not refused because
  // of the last strike's kill.
  if (auto* manager = zone->GetComponent<CloudColliderManager>()) manager->isHit = false;
  zone->SetActive(true);
}

void CloudClloiderEvents::TrunONcloudBodyCollider() {
  if (cloudBodyCollider) cloudBodyCollider->SetActive(true);
}

void CloudClloiderEvents::TrunONthunderCollider() {
  // The body goes off before the lightning comes on, so the head cannot bump the cloud during a
  // strike.
  if (cloudBodyCollider) cloudBodyCollider->SetActive(false);
  SwitchOn(thunderCollider.get());
  if (const CloudAIBase* owner = cloud.get()) {
    // Clips 0 and 1 are the normal thunder's, picked at random; clip 2 belongs to the long
    // thunder.
    PlayClip(*owner, static_cast<size_t>(random().Range(0, 2)));
    CountInReport(engine(), "strikes");
  }
}

void CloudClloiderEvents::TurnOnlongThunderCollider() {
  if (cloudBodyCollider) cloudBodyCollider->SetActive(false);
  SwitchOn(longThunderCollider.get());
  if (const CloudAIBase* owner = cloud.get()) {
    PlayClip(*owner, 2);
    CountInReport(engine(), "long_strikes");
  }
}

void CloudClloiderEvents::TurnOffAllColliders() {
  for (GameObject* zone : {cloudBodyCollider.get(), thunderCollider.get(), longThunderCollider.get()})
    if (zone) zone->SetActive(false);
}

void CloudClloiderEvents::LongThunderFinish() {
  // Puts the type back, so that one bump does not keep the long thunder selected.
  if (CloudAIBase* owner = cloud.get()) owner->SetAttackType(CloudAIBase::kNormalThunder);
}

const MethodTable* CloudClloiderEvents::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("TrunONcloudBodyCollider", &CloudClloiderEvents::TrunONcloudBodyCollider)
                                       .Add("TrunONthunderCollider", &CloudClloiderEvents::TrunONthunderCollider)
                                       .Add("TurnOnlongThunderCollider", &CloudClloiderEvents::TurnOnlongThunderCollider)
                                       .Add("TurnOffAllColliders", &CloudClloiderEvents::TurnOffAllColliders)
                                       .Add("LongThunderFinish", &CloudClloiderEvents::LongThunderFinish);
  return &table;
}

void CloudColliderManager::OnTriggerEnter2D(Collider2D& other) {
  if (isHit || other.gameObject().tag != "Enemy") return;
  EnemyAIBase* enemy = EnemyOf(other.gameObject());
  CloudAIBase* owner = cloud.get();
  if (!enemy || enemy->IsDead() || !owner) return;
  const EnemyTypes kind = enemy->enemyType;
  const int points = ThunderKillPoints(ScoringOf(owner->gameManager.get()), kind);
  // Tested before isHit is set: a kind worth nothing is left alone and does not use up the zone's
  // single kill.
  if (points == 0) return;
  isHit = true;
  // Copied before the removal, since the floating text needs the spot after the enemy may be gone.
  const Vec3 at = enemy->transform().position();
  if (LevelManager* levels = LevelManagerOf(*owner)) levels->RemoveEnemy(enemy, false);
  GameManager* round = owner->gameManager.get();
  if (round) CountKill(*round, points);
  // These two count particular kinds, on top of the kill achievements CountKill has already
  // handled.
  if (ISocialPlugin* social = Social()) {
    if (kind == EnemyTypes::Sniper) social->IncrementSniperHunter();
    if (kind == EnemyTypes::Big) social->IncrementBigGuyHunter();
  }
  if (round) FloatingScoreText(*round, at + ScoreTextOffset(kind), points);
  CountInReport(engine(), "thunder_kills");
}

void CloudColliderManager::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject || collision.gameObject->tag != "Player") return;
  CloudAIBase* owner = cloud.get();
  if (owner) owner->SetAttackType(CloudAIBase::kLongThunder);
  // Switched off at once, so a head resting against the cloud is paid once and not for each new
  // contact.
  gameObject().SetActive(false);
  if (owner && owner->gameManager) {
    // Adds score only: a bump is not a kill, so CountKill is not used.
    owner->gameManager->AddScore(owner->gameManager->score.HIT_CLOUD_BONUS());
    FloatingScoreText(*owner->gameManager, collision.gameObject->transform().position() + kScoreTextOffset,
                      owner->gameManager->score.HIT_CLOUD_BONUS());
  }
  isHit = false;
  CountInReport(engine(), "cloud_bumps");
}

}  // namespace qm
