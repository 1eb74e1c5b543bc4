// GameManager, the end of a round: the revive offer, the game over, the results and what
// they settle into the saved state, and leaving the round.
#include <string>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/standins/Analytics.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"

namespace qm {
namespace {


}  // namespace

void GameManager::ShowRevivePanel(DeathType gameOverType) {
  if (playerController) playerController->FreeController();
  deathType = gameOverType;
  IAdsPlugin* ads = Ads();
  if (!revive.Offered(ads && ads->IsRewardedAdAvailable(), score.playerScore, deathType)) {
    Gameover();
    return;
  }
  revive.Open(*this);
}

void GameManager::Revive() {
  revive.StopCountdown(*this);
  Analytics::CustomEvent("Watch Video Ad", {{"Revive Request", "Revive"}});
  IAdsPlugin* ads = Ads();
  if (!ads) {
    SkipRevive();
    return;
  }
  const Ref<GameManager> self(this);
  ads->ShowRewardedAds(
      [self](bool) {
        if (self) self->FreezeGame();
      },
      [self](bool success) {
        GameManager* round = self.get();
        if (!round) return;  // the round is gone; nothing to revive
        round->UnFreezeGame();
        if (success)
          round->RevivedByVideo();
        else
          round->SkipRevive();
      });
}

void GameManager::RevivedByVideo() {
  revive.Grant();
  if (playerController) playerController->Revive();
  pause.ShowButton();
  if (levelManager) levelManager->ResumeInvert();
  Analytics::CustomEvent("Watch Video Ad", {{"Revive Reward", "Revive"}});
}

void GameManager::SkipRevive() {
  revive.StopCountdown(*this);
  revive.Decline();
  Gameover();
}

void GameManager::Gameover() {
  if (roundEnded_) return;
  roundEnded_ = true;
  if (deathType == DeathType::BulletHitDeath) {
    if (playerController) results.TearPaper(scene(), playerController->transform().position());
    Invoke<&GameManager::showResults>(bulletDeathResultsDelay_);
  } else {
    Invoke<&GameManager::showResults>(eatenDeathResultsDelay_);
  }
  spawner.DrawFollowerOverResults();
  Analytics::CustomEvent("Level Failed", {{"Level", LevelReached()}, {"Score", score.playerScore}});
}

void GameManager::showResults() {
  if (adverts.DueAfter(currentPlayedRound)) {
    IAdsPlugin* ads = Ads();
    adverts.ShowAtResults(ads, LevelReached(), *this);
  }
  // The panel opens on the side away from the head.
  const bool headOnLeft = !playerController || playerController->transform().position().x <= 0.0f;
  GameOverScript* panel = results.Choose(headOnLeft);
  if (panel) {
    if (playerController) panel->transform().SetPosition(playerController->transform().position());
    panel->gameObject().SetActive(true);
  }
  {
    // The round's settlement (best score, last level, erasers and coins found, carried score,
    // the score's coins) is saved whole or not at all.
    DataStorage::Transaction settlement;
    XpCounter();
    if (panel)
      panel->Init(score.playerScore, 0, 0, score.erasersCollected, 0, score.remainedScore, deathType,
                  score.coinsCollected);
  }
  // The leaderboard keeps its scores beside the save on a connection of its own: submitted
  // inside the settlement, it waited out the settlement's lock and lost the new best.
  if (score.isHighscoreChanged && PluginManager::socialPlugin)
    PluginManager::socialPlugin->SumbitScoreToLeaderboard(score.playerScore);
  if (panel) panel->ShowNewBest(score.isHighscoreChanged);
  // The results panel shows the score itself: the score display and the hearts (with a
  // countdown the dead head no longer runs) would only repeat it beside the panel.
  score.HideDisplay();
  spawner.HideHearts();
  if (deathType == DeathType::BulletHitDeath && playerController) playerController->PlayDieAnimation();
}

void GameManager::XpCounter() { score.Settle(LevelReached()); }

void GameManager::Restart() {
  Unpause();
  leaving.isRestarting = true;
  leaving.Leave(*this, engine().activeSceneName());
}

void GameManager::GoToMainMenu() {
  // Checked before anything changes: a menu that cannot load must not unpause the round
  // behind the pause panel.
  if (!engine().HasScene(RoundExit::kMainMenuScene)) {
    Log::Error("scene \"", RoundExit::kMainMenuScene,
               "\" cannot be loaded: it is not part of this build; the round stays as it is");
    return;
  }
  Unpause();
  leaving.isRestarting = true;
  leaving.Leave(*this, RoundExit::kMainMenuScene);
}

void GameManager::ShowLastAvailableCharacter() { leaving.Leave(*this, "Item Selection"); }

}  // namespace qm
