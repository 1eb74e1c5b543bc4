// LevelManager: the stars of a level, the end of a level with its points and the rating
// request, moving on to the next level, and the banner.
#include "round/LevelManager.h"

#include "core/NameTables.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/standins/Analytics.h"
#include "platform/standins/RunReport.h"
#include "platform/ui/widgets/Text.h"
#include "round/EnemyAIBase.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/stars/StarManager.h"

namespace qm {
namespace {

constexpr float kStarMinX = -8.5f;
constexpr float kStarMaxX = 9.0f;
constexpr float kStarMinY = 2.5f;
constexpr float kStarMaxY = 11.1f;

}  // namespace

void LevelManager::SpawnStar() {
  if (!starPrefab) {
    Log::Error("level manager: no star template; the level cannot be finished");
    return;
  }
  const float x = random().Range(kStarMinX, kStarMaxX);
  const Vec3 at(x, random().Range(kStarMinY, kStarMaxY), 0.0f);
  GameObject& star = scene().Instantiate(*starPrefab, at, IdentityRotation());
  Star = star;
  StarManager* manager = star.GetComponentInChildren<StarManager>(true);
  if (!manager) {
    Log::Error("level manager: the star template has no StarManager");
    return;
  }
  manager->gameManager = gameManager;
  manager->SetIndex(PlayedLevel().startingStarCount - starRemoved);
  manager->pointOffScreenIndicator = pointIndicator;
}

void LevelManager::RemoveStar() {
  starRemoved += 1;
  starsCollected_ += 1;
  if (Star) engine().Destroy(*Star);
  if (gameManager) gameManager->pointsCollected += 1;
  if (ISocialPlugin* social = PluginManager::socialPlugin.get()) {
    social->IncrementBreak50();
    social->IncrementBreak150();
  }
  ReportTallies();
  const LevelClass& level = PlayedLevel();
  if (starRemoved < level.startingStarCount) {
    SpawnStar();
    MakeEnemy();
    return;
  }
  if (level.hasInvert) {
    ShowTitle(ReplaceAll(Translate("Game/LastWave"), "WaveDur", std::to_string((currentLevel + 1) / 2)));
    Reverse(false);
    StartCoroutine(HideLevelTitle(kTitleShowTime));
    return;
  }
  EndLevel();
}

void LevelManager::EndLevel() {
  for (size_t i = enemiesInLevel.size(); i-- > 0;) {
    if (i >= enemiesInLevel.size()) continue;  // a removal may take more than one entry
    if (EnemyAIBase* alive = enemiesInLevel[i].get()) {
      RemoveEnemy(alive, false);
    } else {
      // Destroyed without being removed: it still counted, so it is uncounted here.
      enemiesInLevel.erase(enemiesInLevel.begin() + static_cast<std::ptrdiff_t>(i));
      enemiesInScene -= 1;
    }
  }
  ShowTitle(ReplaceAll(Translate("Game/LevelNo"), "LevelNo", std::to_string(currentLevel + 2)));
  StartCoroutine(HideLevelTitle(kTitleShowTime));
  const int score = gameManager ? gameManager->PlayerScore() : 0;
  if (DataStorage::LoadRateRequestStatus() || showedRateRequestInThisSession || score < kReviewMinScore) {
    Invoke<&LevelManager::NextLevel>(kNextLevelDelay);
  } else {
    StartCoroutine(ShowReviewRequest());
  }
}

void LevelManager::NextLevel() {
  const PlayerControllerBase* head = gameManager ? gameManager->playerController.get() : nullptr;
  if (head && head->IsDead()) return;
  Analytics::CustomEvent("Level Complete", {{"Level", currentLevel}});
  if (gameManager) gameManager->AddScore(GameManager::LEVEL_POINT * (currentLevel + 1));
  RefillSpawnPoints();
  currentLevel += 1;
  levelsCompleted_ += 1;
  levelSelector = currentLevel;
  DataStorage::SaveLastLevel(currentLevel);
  if (levelSelector > LastIndex()) levelSelector = LastIndex();
  ReportTallies();
  SelectEnemies(false);
}

void LevelManager::SkipLevel() {
  CancelInvoke();
  if (Star) engine().Destroy(*Star);
  RemoveReverse();
}

void LevelManager::Revive() {
  if (!isInvert) SpawnStar();
}

Routine LevelManager::ShowReviewRequest() {
  co_await Wait(kReviewRequestDelay);
  if (gameManager && gameManager->rateReviewPanel) gameManager->rateReviewPanel->SetActive(true);
  showedRateRequestInThisSession = true;
  if (gameManager) gameManager->pauseGame(true);
}

Routine LevelManager::HideLevelTitle(float delay) {
  co_await Wait(delay);
  // A banner already gone must not keep the trigger: the next one would leave at once.
  if (levelTitleAnimator && levelTitleAnimator->gameObject().activeInHierarchy()) levelTitleAnimator->SetTrigger("hide");
}

void LevelManager::ShowTitle(const std::string& text) {
  if (levelTitleText) levelTitleText->text = text;
  if (levelTitleAnimator) levelTitleAnimator->gameObject().SetActive(true);
}

void LevelManager::ReportTallies() {
  RunReport& report = engine().System<RunReport>();
  report.Set("stars", starsCollected_);
  report.Set("levels_completed", levelsCompleted_);
  report.Set("enemies_spawned", enemiesSpawned_);
  for (int kind = 0; kind < kEnemyTypeCount; ++kind)
    report.Set("spawned_" + EnumName(static_cast<EnemyTypes>(kind)), spawnedByKind_[static_cast<size_t>(kind)]);
}

std::string LevelManager::Translate(const std::string& phrase) { return engine().System<Localization>().Translate(phrase); }

}  // namespace qm
