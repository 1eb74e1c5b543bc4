// LootScript: sinking, landing, opening and the five effects.
#include "enemies/loot/LootScript.h"

#include <algorithm>

#include "core/NameTables.h"
#include "enemies/clouds/CloudAIBase.h"
#include "enemies/HazardScoring.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/widgets/Text.h"
#include "round/AudioManager.h"
#include "round/EnemyAIBase.h"
#include "round/GameManager.h"
#include "round/LevelManager.h"

namespace qm {
namespace {

// A range test: it relies on the cloud kinds from Cloud01 to Cloud03 being adjacent in the enum.
bool IsCloud(EnemyTypes kind) { return kind >= EnemyTypes::Cloud01 && kind <= EnemyTypes::Cloud03; }

// The run report's tally of each effect given, by effect number.
constexpr const char* kEffectTallies[] = {"box_thunder", "box_wind", "box_erasers", "box_coins", "box_invert"};

}  // namespace

// Call this when the box is created: it supplies the round that the effects write to and draws the
// resting height. Without it landingRange stays 0 and the effects find no round or level manager.
void LootScript::Init(GameManager* round) {
  gameManager = round;
  landingRange = random().Range(kLandingLow, kLandingHigh);
}

void LootScript::Update() {
  Transform& self = transform();
  if (self.localPosition.y > landingRange) {
    self.localPosition.y -= speed * time().deltaTime;
    return;
  }
  // A landed box gets here on every later frame; this return keeps the trigger and the timer below
  // to a single use.
  if (isLanded) return;
  Trigger("Landing");
  Invoke<&LootScript::DestroyMe>(kLifeAfterLanding);
  isLanded = true;
}

// Only sets the animator trigger; the object is not destroyed here.
void LootScript::DestroyMe() { Trigger("Destroy"); }

void LootScript::MakeLoot() {
  Trigger("Collect");
  // Switched off before the effect is chosen, so another touch cannot open the same box again.
  if (Collider2D* collider = myCollider.get()) collider->SetEnabled(false);
  const LevelManager* levels = levelManager();
  // Thunder acts on clouds, so it may only be drawn when at least one listed enemy is a cloud.
  // Empty references in the list are skipped.
  if (levels)
    for (const Ref<EnemyAIBase>& enemy : levels->enemiesInLevel)
      if (enemy && IsCloud(enemy->enemyType)) thereIsCloud = true;
  // At level index 10 inversion is still excluded and at 11 it becomes possible, unless one is
  // already running. With no level manager the draw is not limited.
  const bool limited = levels && (levels->invert.isInvert || levels->currentLevel <= kLastLevelWithoutInvert);
  // The upper bound is exclusive. With a cloud and the limit the call is Range(0, 4), giving 0 to
  // 3; with neither it is Range(1, 5), giving 1 to 4.
  const int effect = random().Range(thereIsCloud ? kThunder : kWind, limited ? kInvert : kInvert + 1);
  ApplyEffect(effect);
  CountInReport(engine(), "boxes_opened");
  // The effect number indexes the table directly, so the order of kEffectTallies must follow the
  // Effect enum.
  CountInReport(engine(), kEffectTallies[effect]);
}

// The round and the level manager may both be null: the matching score or level change is then
// skipped, while the rest of the case still runs. A number outside 0 to 3 lands in the default
// case and inverts.
void LootScript::ApplyEffect(int effect) {
  GameManager* round = gameManager.get();
  LevelManager* levels = levelManager();
  switch (effect) {
    case kThunder: {
      const std::string text = Translate("Game/Mystery Box Items/Thunder");
      Announce(thunderItemSprite, &text);
      // The banner appears at once, while the thunder itself follows after kEffectDelay; the wind
      // case works the same way.
      StartCoroutine(Thunderstorm());
      break;
    }
    case kWind: {
      const std::string text = Translate("Game/Mystery Box Items/Wind");
      Announce(windItemSprite, &text);
      StartCoroutine(WindGust());
      break;
    }
    case kErasers: {
      // Gives 1, 2 or 3 erasers, as the upper bound is exclusive.
      const int erasers = random().Range(1, 4);
      if (round) round->score.erasersCollected += erasers;
      const std::string text =
          ReplaceAll(Translate("Game/Mystery Box Items/Plus N Erasers"), "NNNN", std::to_string(erasers));
      Announce(eraserItemSprite, &text);
      break;
    }
    case kCoins: {
      // The base is 100 to 599 and the level index adds 50 each: at index 4 the box pays 300 to
      // 799.
      const int coins = random().Range(100, 600) + kCoinsPerLevel * (levels ? levels->currentLevel : 0);
      if (round) round->score.coinsCollected += coins;
      const std::string text = ReplaceAll(Translate("Game/Mystery Box Items/Plus N Coins"), "NNNN", std::to_string(coins));
      Announce(scoreItemSprite, &text);
      break;
    }
    default:
      if (levels) levels->Reverse(true);
      Announce(invertItemSprite, nullptr);  // the level manager writes its own text
      break;
  }
  if (round && round->audioManager && collectSound) round->audioManager->PlaySound(collectSound);
}

// A null text shows the icon but leaves the banner's wording alone. A given text is written after
// ShowNotification has run.
void LootScript::Announce(const std::string& icon, const std::string* text) {
  GameManager* round = gameManager.get();
  if (!round) return;
  round->ShowNotification(icon, kBannerTime);
  if (text) round->banner.SetText(*text);
}

Routine LootScript::Thunderstorm() {
  co_await Wait(kEffectDelay);
  // Fetched after the wait, since the round may have lost its level manager in the meantime.
  LevelManager* levels = levelManager();
  if (!levels) co_return;
  // A copy: a cloud's long thunder may not change the list, but a kill elsewhere might.
  const std::vector<Ref<EnemyAIBase>> enemies = levels->enemiesInLevel;
  for (const Ref<EnemyAIBase>& enemy : enemies) {
    if (!enemy) continue;
    Log::Info("Enemy type: ", EnumName(enemy->enemyType));
    // Both tests matter: the cast gives access to LongThunder, and the kind check leaves out any
    // CloudAIBase enemy that is not one of the three cloud kinds.
    if (auto* cloud = dynamic_cast<CloudAIBase*>(enemy.get()); cloud && IsCloud(enemy->enemyType)) cloud->LongThunder();
  }
}

Routine LootScript::WindGust() {
  co_await Wait(kEffectDelay);
  LevelManager* levels = levelManager();
  // The list needs at least nine entries for index 8 to be valid; a shorter list and an empty slot
  // both end in the error below.
  const GameObject* wind = levels && levels->enemyPrefabs.size() > kWindTemplate ? levels->enemyPrefabs[kWindTemplate].get()
                                                                                  : nullptr;
  if (!wind) {
    Log::Error("mystery box: no wind template; the gust does not come");
    co_return;
  }
  const Vec3 at(transform().localPosition.x, transform().localPosition.y, 0.0f);
  // The gust starts where the box is, on the z = 0 plane, at a random angle.
  scene().Instantiate(*wind, at, RotationZ(random().Range(0.0f, 360.0f)));
  CountInReport(engine(), "wind_gusts");
}

// This and the two methods below are not part of MakeLoot's draw; they are registered by name in
// Methods().
void LootScript::MakeEraser() {
  if (gameManager) gameManager->score.erasersCollected += 1;
}

void LootScript::MakeScore(int score) {
  if (gameManager) gameManager->AddScore(score);
}

void LootScript::MakeSpinner() {
  if (gameManager) gameManager->score.spinnersCollected += 1;
}

LevelManager* LootScript::levelManager() const { return gameManager ? gameManager->levelManager.get() : nullptr; }

std::string LootScript::Translate(const std::string& phrase) const {
  return engine().System<Localization>().Translate(phrase);
}

void LootScript::Trigger(const char* name) {
  if (lootAnimator) lootAnimator->SetTrigger(name);
}

const MethodTable* LootScript::Methods() const {
  // Built on the first call and shared by every box. The strings are the names by which the
  // methods are looked up, so renaming a method must not change its string unless the callers
  // change too.
  static const MethodTable table = MethodTable()
                                       .Add("MakeLoot", &LootScript::MakeLoot)
                                       .Add("DestroyMe", &LootScript::DestroyMe)
                                       .Add("MakeEraser", &LootScript::MakeEraser)
                                       .Add("MakeScore", &LootScript::MakeScore)
                                       .Add("MakeSpinner", &LootScript::MakeSpinner);
  return &table;
}

void LootScript::RemapReferences(const CloneMap& map) { map.RemapAll(lootAnimator, myCollider); }

}  // namespace qm
