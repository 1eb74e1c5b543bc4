// LevelManager: the stars of a level, the end of a level with its points and the rating
// request, moving on to the next level, and the banner.
#include "round/LevelManager.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/standins/Analytics.h"
#include "platform/standins/RunReport.h"
#include "round/EnemyAIBase.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {
namespace {


}  // namespace

void LevelManager::SpawnStar() { stars.Spawn(scene(), random(), gameManager, PlayedLevel().startingStarCount); }

// Decides what a taken star leads to. With startingStarCount 5, the level goes on with a new star
// and one more enemy request while starRemoved is 1 to 4; at 5 it ends, or turns into the last
// wave.
void LevelManager::RemoveStar() {
  stars.Remove(engine());
  tallies.CountStar();
  if (gameManager) gameManager->score.pointsCollected += 1;
  if (ISocialPlugin* social = PluginManager::socialPlugin.get()) {
    social->IncrementBreak50();
    social->IncrementBreak150();
  }
  ReportTallies();
  const LevelClass& level = PlayedLevel();
  if (stars.starRemoved < level.startingStarCount) {
    SpawnStar();
    MakeEnemy();
    return;
  }
  if (level.hasInvert) {
    // The division drops the half: level index 5 shows 3, and index 6 also shows 3.
    ShowTitle(ReplaceAll(Translate("Game/LastWave"), "WaveDur", std::to_string((currentLevel + 1) / 2)));
    Reverse(false);
    StartCoroutine(HideLevelTitle(levelTitleTime_));
    // EndLevel is not called yet: Update reaches it through RemoveReverse once the inversion has
    // run out.
    return;
  }
  EndLevel();
}

void LevelManager::EndLevel() {
  // Walks from the back, so erasing an entry does not shift those still to be visited.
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
  // currentLevel moves on only in NextLevel, so the coming level is two above the index: finishing
  // index 4, shown as level 5, announces level 6.
  ShowTitle(ReplaceAll(Translate("Game/LevelNo"), "LevelNo", std::to_string(currentLevel + 2)));
  StartCoroutine(HideLevelTitle(levelTitleTime_));
  const int score = gameManager ? gameManager->PlayerScore() : 0;
  if (DataStorage::LoadRateRequestStatus() || showedRateRequestInThisSession || score < reviewMinScore_) {
    Invoke<&LevelManager::NextLevel>(nextLevelDelay_);
  } else {
    StartCoroutine(ShowReviewRequest());
  }
}

// A head that died during the delay stops the advance, so neither points nor a new last level are
// given. The points use the index before it grows: index 3 earns four times LEVEL_POINT. The spawn
// points are refilled before SelectEnemies can draw from them.
void LevelManager::NextLevel() {
  const PlayerControllerBase* head = gameManager ? gameManager->playerController.get() : nullptr;
  if (head && head->IsDead()) return;
  Analytics::CustomEvent("Level Complete", {{"Level", currentLevel}});
  if (gameManager) gameManager->AddScore(gameManager->score.LEVEL_POINT() * (currentLevel + 1));
  spawnPoints.Refill();
  currentLevel += 1;
  tallies.CountLevel();
  levelSelector = currentLevel;
  DataStorage::SaveLastLevel(currentLevel);
  if (levelSelector > LastIndex()) levelSelector = LastIndex();
  ReportTallies();
  SelectEnemies(false);
}

void LevelManager::SkipLevel() {
  // Drops a waiting MakeEnemy or NextLevel, so it cannot fire into the next level. This must come
  // first: RemoveReverse runs EndLevel, which may schedule the NextLevel that is wanted.
  CancelInvoke();
  stars.Destroy(engine());
  RemoveReverse();
}

void LevelManager::Revive() {
  if (!invert.isInvert) SpawnStar();
}

Routine LevelManager::ShowReviewRequest() {
  co_await Wait(reviewRequestDelay_);
  if (gameManager && gameManager->rateReviewPanel()) gameManager->rateReviewPanel()->SetActive(true);
  // Static, so it outlasts this level manager and keeps the request to once per run of the game.
  showedRateRequestInThisSession = true;
  if (gameManager) gameManager->pauseGame(true);
}

Routine LevelManager::HideLevelTitle(float delay) {
  co_await Wait(delay);
  banner.Hide();
}

void LevelManager::ShowTitle(const std::string& text) { banner.Show(text); }

void LevelManager::ReportTallies() { tallies.Report(engine().System<RunReport>()); }

std::string LevelManager::Translate(const std::string& phrase) { return engine().System<Localization>().Translate(phrase); }

}  // namespace qm
