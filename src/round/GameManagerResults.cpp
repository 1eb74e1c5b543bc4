// GameManager, the end of a round: the revive offer and its countdown, the game over,
// the results and what they settle into the saved state, interstitial adverts, and
// leaving the round.
#include <map>
#include <string>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "economy/RoundEarnings.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/standins/Analytics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "round/GameManager.h"
#include "round/head/EnergyBarController.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

void HidePanel(const Ref<GameObject>& panel) {
  if (!panel) return;
  if (Animator* animator = panel->GetComponentInChildren<Animator>(true)) animator->SetTrigger("hide");
}

}  // namespace

void GameManager::ShowRevivePanel(DeathType gameOverType) {
  if (playerController) playerController->FreeController();
  deathType = gameOverType;
  IAdsPlugin* ads = Ads();
  const bool offered = ads && ads->IsRewardedAdAvailable() && !reviveUsed && playerScore >= kReviveMinScore &&
                       deathType == DeathType::BulletHitDeath;
  if (!offered) {
    Gameover();
    return;
  }
  reviveTimerRoutine = StartCoroutine(ReviveCountdownStep());
  if (revivePanel) revivePanel->SetActive(true);
}

Routine GameManager::ReviveCountdownStep() {
  co_await Wait(1.0);
  if (reviveTime > 0) {
    --reviveTime;
    if (reviveTimerText) reviveTimerText->text = std::to_string(reviveTime);
    reviveTimerRoutine = StartCoroutine(ReviveCountdownStep());
  } else {
    SkipRevive();
  }
}

void GameManager::Revive() {
  StopCoroutine(reviveTimerRoutine);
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
        if (!success) {
          round->SkipRevive();
          return;
        }
        round->reviveUsed = true;
        HidePanel(round->revivePanel);
        if (round->playerController) round->playerController->Revive();
        round->PauseButton("in");
        if (round->levelManager) round->levelManager->ResumeInvert();
        Analytics::CustomEvent("Watch Video Ad", {{"Revive Reward", "Revive"}});
      });
}

void GameManager::SkipRevive() {
  StopCoroutine(reviveTimerRoutine);
  if (reviveButton) reviveButton->interactable = false;
  HidePanel(revivePanel);
  Gameover();
}

void GameManager::Gameover() {
  if (roundEnded_) return;
  roundEnded_ = true;
  if (deathType == DeathType::BulletHitDeath) {
    if (paperHolePrefab && playerController)
      scene().Instantiate(*paperHolePrefab, playerController->transform().position(), IdentityRotation());
    Invoke<&GameManager::showResults>(kBulletDeathResultsDelay);
  } else {
    Invoke<&GameManager::showResults>(kEatenDeathResultsDelay);
  }
  SetFollowerSpriteOrder(kFollowerSortingOrderAtGameOver);
  const int level = levelManager ? levelManager->CurrentLevel() : 0;
  Analytics::CustomEvent("Level Failed", {{"Level", level}, {"Score", playerScore}});
}

void GameManager::showResults() {
  if (interstitialAdsInterval > 0 && currentPlayedRound % interstitialAdsInterval == 0) {
    ShowInterstitial();
  } else if (interstitialAdsInterval <= 0) {
    Log::Warning("round: interstitialAdsInterval is ", interstitialAdsInterval, "; no interstitial is considered");
  }
  GameOverScript* panel = ChooseResultsPanel();
  if (panel) {
    if (playerController) panel->transform().SetPosition(playerController->transform().position());
    panel->gameObject().SetActive(true);
  }
  {
    // The round's settlement (best score, last level, erasers, carried score, coins) is
    // saved whole or not at all.
    DataStorage::Transaction settlement;
    XpCounter();
    if (panel) panel->Init(playerScore, 0, 0, erasersCollected, 0, remainedScore, deathType);
  }
  // The leaderboard keeps its scores beside the save on a connection of its own: submitted
  // inside the settlement, it waited out the settlement's lock and lost the new best.
  if (isHighscoreChanged && PluginManager::socialPlugin)
    PluginManager::socialPlugin->SumbitScoreToLeaderboard(playerScore);
  if (panel) panel->ShowNewBest(isHighscoreChanged);
  HideRoundInstruments();
  if (deathType == DeathType::BulletHitDeath && playerController) playerController->PlayDieAnimation();
}

// The results panel shows the score itself: the score display and the hearts (with a
// countdown the dead head no longer runs) would only repeat it beside the panel.
void GameManager::HideRoundInstruments() {
  if (playerScoreText) {
    GameObject& score = playerScoreText->gameObject();
    GameObject* display = score.transform().parent() ? &score.transform().parent()->gameObject() : &score;
    display->SetActive(false);
  }
  if (energyBarController) energyBarController->gameObject().SetActive(false);
}

GameOverScript* GameManager::ChooseResultsPanel() const {
  // The panel opens on the side away from the head.
  const bool headOnLeft = !playerController || playerController->transform().position().x <= 0.0f;
  GameOverScript* panel = headOnLeft ? gameoverPanelRight.get() : gameoverPanelLeft.get();
  if (!panel) Log::Error("round: no results panel for the ", headOnLeft ? "right" : "left", " side");
  return panel;
}

void GameManager::XpCounter() {
  KeyValueStore& store = Prefs::Store();
  const long long carried = static_cast<long long>(store.GetInt(PrefsNames::REMAINED_XP, 0)) + playerScore;
  remainedScore = static_cast<int>(carried % kXpPerSpinner);
  spinnersCollected += static_cast<int>(carried / kXpPerSpinner);
  if (isHighscoreChanged) DataStorage::SaveHighscore(playerScore);
  const int level = levelManager ? levelManager->CurrentLevel() : 0;
  if (DataStorage::GetLastLevel() < level) DataStorage::SaveLastLevel(level);
  RoundEarnings::PayErasers(erasersCollected);
  store.SetInt(PrefsNames::REMAINED_XP, remainedScore);
}

bool GameManager::InterstitialsAllowed() const {
  const int level = levelManager ? levelManager->CurrentLevel() : 0;
  if (Initialize::FORCE_SHOW_ADS_ON || level >= interstitialAdsMinLevelToShow) return true;
  Log::Info("Interstitial not shown: level index ", level, " is below ", interstitialAdsMinLevelToShow,
            " and ads are not forced");
  return false;
}

void GameManager::ShowStaticInterstitial() {
  IAdsPlugin* ads = Ads();
  if (!ads || !InterstitialsAllowed()) return;
  isShowingInterstitialAd = true;
  const Ref<GameManager> self(this);
  ads->ShowStaticInterstitialAds(
      [self](bool) {
        if (self) self->FreezeGame();
      },
      [self](bool) {
        if (self) self->UnFreezeGame();
      });
}

void GameManager::ShowInterstitial() {
  IAdsPlugin* ads = Ads();
  if (!ads || !InterstitialsAllowed()) return;
  isShowingInterstitialAd = true;
  DataStorage::SaveLastInterstitialAdTime(LocalTime::Now());
  const Ref<GameManager> self(this);
  ads->ShowInterstitialAds(
      [self](bool) {
        if (self) self->FreezeGame();
      },
      [self](bool) {
        if (self) self->UnFreezeGame();
      });
}

void GameManager::Restart() {
  if (isPaused) {
    isPaused = false;
    time().timeScale = 1.0f;
  }
  isRestarting = true;
  LeaveTo(engine().activeSceneName());
}

void GameManager::GoToMainMenu() {
  // Checked before anything changes: a menu that cannot load must not unpause the round
  // behind the pause panel.
  if (!engine().HasScene(kMainMenuScene)) {
    Log::Error("scene \"", kMainMenuScene, "\" cannot be loaded: it is not part of this build; the round stays as it is");
    return;
  }
  if (isPaused) {
    isPaused = false;
    time().timeScale = 1.0f;
  }
  isRestarting = true;
  LeaveTo(kMainMenuScene);
}

void GameManager::ShowLastAvailableCharacter() { LeaveTo("Item Selection"); }

void GameManager::LeaveTo(std::string sceneName) {
  if (loadingImage) {
    loadingImage->gameObject().SetActive(true);
    loadingImage->SetTrigger("show");
  }
  StartCoroutine(LoadSceneAfter(std::move(sceneName), kSceneChangeDelay));
}

Routine GameManager::LoadSceneAfter(std::string sceneName, float seconds) {
  co_await Wait(seconds);
  if (engine().HasScene(sceneName)) {
    engine().LoadScene(sceneName);
    co_return;
  }
  // The engine reports the missing scene; the player gets the round back rather than
  // a closed curtain.
  engine().LoadScene(sceneName);
  isRestarting = false;
  if (loadingImage) {
    loadingImage->gameObject().SetActive(true);
    loadingImage->SetEnabled(false);
    loadingImage->SetEnabled(true);
  }
}

}  // namespace qm
