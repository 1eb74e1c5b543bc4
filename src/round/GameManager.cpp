// GameManager: round start, scoring, pause and freeze, the back key and focus, camera
// feedback, notifications and the report of the round.
#include "round/GameManager.h"

#include "round/head/CharacterItemManagerBase.h"
#include "round/head/ItemManager.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Vignette.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/standins/RunReport.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/AudioManager.h"
#include "round/CameraController.h"
#include "round/catalogue/CatalogueView.h"
#include "round/head/EnergyBarController.h"
#include "round/head/FollowerController.h"
#include "round/head/HeadTemplates.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"

namespace qm {
namespace {

const char* DeathTypeName(DeathType type) {
  return type == DeathType::EatenDeath ? "EatenDeath" : "BulletHitDeath";
}

// Replays an object's entrance: a fresh activation, or, when it is showing already,
// its animators starting again from their first state.
void ReplayEntrance(GameObject& object) {
  if (!object.activeSelf()) {
    object.SetActive(true);
    return;
  }
  for (Animator* animator : object.GetComponents<Animator>()) {
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
}

}  // namespace

void GameManager::Start() {
  if (loadingImage) ReplayEntrance(loadingImage->gameObject());
  currentHighscore = DataStorage::GetHighscore();
  if (vignetteEffect) vignetteEffect->SetEnabled(DataStorage::GetSettings(SettingSections::Graphics) > 0.5f);
  SpawnPlayer();
  // The tutorial counts as played only when it is finished, so a player who leaves it
  // half-way is taught again next time.
  currentPlayedRound = DataStorage::GetCurrentPlayedRound() + (isTutorial ? 0 : 1);
  if (!isTutorial) DataStorage::SetCurrentPlayedRound(currentPlayedRound);
  PreloadAdverts();
  ReportRound();
}

void GameManager::SpawnPlayer() {
  const int selected = DataStorage::LoadSelectedCharacter();
  const GameObject* head = nullptr;
  if (selected >= 0 && static_cast<size_t>(selected) < playerPrefabs.size()) head = playerPrefabs[selected].get();
  if (!head) {
    for (const Ref<GameObject>& candidate : playerPrefabs)
      if ((head = candidate.get())) break;
    Log::Error("round: no head template for the selected head ", selected,
               head ? "; the first template flies instead" : " and no template at all; the round has no head");
    if (!head) return;
  }
  GameObject& spawned = scene().Instantiate(*head, Vec3(0.0f, 5.0f, 0.0f), IdentityRotation());
  playerController = spawned.GetComponent<PlayerControllerBase>();
  if (!playerController) {
    Log::Error("round: head template \"", head->name, "\" has no PlayerControllerBase");
    return;
  }
  playerController->gameManager = this;
  if (energyBarController) {
    playerController->energyBar = energyBarController;
    energyBarController->playerController = playerController;
  }
  if (cameraController) cameraController->player = playerController;
  SpawnSelectedFollower();
}

void GameManager::SpawnSelectedFollower() {
  // The head brings in its follower and puts on its items itself, through its item manager.
  CharacterItemManagerBase* items = playerController->gameObject().GetComponent<CharacterItemManagerBase>();
  if (items) {
    items->playerController = playerController;
    headItems_ = items;
    return;
  }
  FollowerController* follower = SpawnFollower(scene(), *playerController, DataStorage::LoadSelectedFollower());
  if (follower) follower_ = follower->gameObject();
}

void GameManager::SetFollowerSpriteOrder(int order) {
  if (CharacterItemManagerBase* items = headItems_.get()) {
    items->SetSpriteOrder(order);
    return;
  }
  if (!follower_) return;
  if (auto* sprite = follower_->GetComponentInChildren<SpriteRenderer>(true)) sprite->sortingOrder = order;
}

void GameManager::PreloadAdverts() {
  IAdsPlugin* ads = Ads();
  if (!ads) return;
  if (!ads->IsInterstitialAdAvailable()) ads->requestInterstitialAd();
  if (!ads->IsRewardedAdAvailable()) ads->requestRewardedAd();
}

void GameManager::AddScore(int amount) {
  playerScore += amount;
  if (playerScoreText) playerScoreText->text = std::to_string(playerScore);
  if (playerScoreAnimator) playerScoreAnimator->SetTrigger("blink");
  if (playerScoreSubAnimator) playerScoreSubAnimator->SetTrigger("blink");
  if (playerScore > currentHighscore && !isHighscoreChanged) {
    isHighscoreChanged = true;
    if (playerScoreSubAnimator) playerScoreSubAnimator->SetTrigger("new best");
  }
}

void GameManager::pauseGame(bool /*showPanel*/) {
  // The panel comes up whichever way the pause was asked for.
  if (isPaused || HeadIsDead()) return;
  isPaused = true;
  if (levelManager) levelManager->PauseInvert();
  if (!RatePanelActive() && PluginManager::targetAppStore != TargetAppstore::DaridEzer_Android)
    ShowStaticInterstitial();
  if (pausePanel) pausePanel->SetActive(true);
  if (audioManager) audioManager->PauseMusic();
  if (pausePanel && playerController) {
    Vec3 at = playerController->transform().position();
    if (at.x < kPausePanelMinX) at.x += kPausePanelShift;
    pausePanel->transform().SetPosition(at);
  }
  time().timeScale = 0.0f;
  PauseButton("out");
}

void GameManager::resumeGame() {
  isPaused = false;
  if (pausePanel) pausePanel->SetActive(false);
  time().timeScale = 1.0f;
  if (levelManager) levelManager->ResumeInvert();
  if (audioManager) audioManager->ResumeMusic();
  PauseButton("in");
}

void GameManager::FreezeGame() {
  if (audioManager) audioManager->MuteMusic();
  time().timeScale = 0.0f;
}

void GameManager::UnFreezeGame() {
  if (isPaused) {
    if (audioManager) audioManager->PauseMusic();
    return;
  }
  time().timeScale = 1.0f;
  if (audioManager) audioManager->ResumeMusic();
}

void GameManager::ShowCatalogue(int catalogueObject) {
  if (cataloguePanel) {
    cataloguePanel->gameObject().SetActive(true);
    cataloguePanel->Init(catalogueObject, this);
  } else {
    Log::Warning("round: no catalogue popup in this scene; hazard ", catalogueObject, " is not introduced");
  }
  PauseButton("out");
  FreezeGame();
}

void GameManager::Update() {
  if (input().backKeyDown()) OnBackKey();
}

void GameManager::OnBackKey() {
  if (isTutorial) return;
  if (cataloguePanel && cataloguePanel->gameObject().activeInHierarchy()) {
    cataloguePanel->Hide();
    return;
  }
  if (isPaused)
    resumeGame();
  else
    pauseGame(true);
  if (HeadIsDead()) GoToMainMenu();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  // An advert taking the screen is not the player leaving: it does not pause the round.
  if (hasFocus || isShowingInterstitialAd) {
    isShowingInterstitialAd = false;
    return;
  }
  if (engine().activeSceneName() != "Tutorial" && !RatePanelActive()) pauseGame(true);
}

void GameManager::HitShake() {
  if (Animator* camera = CameraAnimator()) camera->SetTrigger("HitShake");
}

void GameManager::DangerShake(bool isShake) {
  if (Animator* camera = CameraAnimator()) camera->SetBool("DangerShake", isShake);
}

void GameManager::ShowNotification(const std::string& iconSprite, float showTime) {
  ShowNotification(iconSprite);
  // An older hide still falls when it is due, even over a newer banner.
  StartCoroutine(HideNotificationAfter(showTime));
}

void GameManager::ShowNotification(const std::string& iconSprite) {
  if (mysteryBoxItemImage) mysteryBoxItemImage->sprite = iconSprite;
  if (mysteryBoxNotificationAnimator) ReplayEntrance(mysteryBoxNotificationAnimator->gameObject());
}

void GameManager::HideNotification() {
  // A banner already gone has nothing to hide; a trigger kept for later would hide the
  // next banner the moment it appears.
  Animator* banner = mysteryBoxNotificationAnimator.get();
  if (banner && banner->gameObject().activeInHierarchy()) banner->SetTrigger("hide");
}

Routine GameManager::HideNotificationAfter(float seconds) {
  co_await Wait(seconds);
  HideNotification();
}

bool GameManager::HeadIsDead() const { return playerController && playerController->IsDead(); }

bool GameManager::RatePanelActive() const { return rateReviewPanel && rateReviewPanel->activeInHierarchy(); }

Animator* GameManager::CameraAnimator() const {
  return gameCamera ? gameCamera->gameObject().GetComponent<Animator>() : nullptr;
}

void GameManager::PauseButton(const char* trigger) {
  if (pauseButton) pauseButton->SetTrigger(trigger);
}

IAdsPlugin* GameManager::Ads() const {
  IAdsPlugin* ads = PluginManager::adsPlugin.get();
  static bool warned = false;
  if (!ads && !warned) {
    warned = true;
    Log::Warning("round: no advert service registered; no adverts and no revive");
  }
  return ads;
}

void GameManager::LateUpdate() { ReportRound(); }

void GameManager::ReportRound() {
  RunReport& report = engine().System<RunReport>();
  report.Set("score", playerScore);
  report.Set("best", isHighscoreChanged ? playerScore : currentHighscore);
  report.Set("level", levelManager ? levelManager->CurrentLevel() : 0);
  report.Set("round", currentPlayedRound);
  if (playerController) {
    const Vec3 at = playerController->transform().position();
    report.Set("hearts", playerController->HearthsRemained());
    report.Set("head_x", RunReport::Value(static_cast<double>(at.x)));
    report.Set("head_y", RunReport::Value(static_cast<double>(at.y)));
  }
  report.Set("dead", RunReport::Value(HeadIsDead()));
  report.Set("death_type", HeadIsDead() || !playerController ? DeathTypeName(deathType) : "none");
  report.Set("paused", RunReport::Value(isPaused));
  report.Set("time_scale", RunReport::Value(static_cast<double>(time().timeScale)));
}

const MethodTable* GameManager::Methods() const {
  static const MethodTable table =
      MethodTable()
          .Add("AddScore", &GameManager::AddScore)
          .Add("pauseGame", &GameManager::PauseFromControl)
          .Add("resumeGame", &GameManager::resumeGame)
          .Add("FreezeGame", &GameManager::FreezeGame)
          .Add("UnFreezeGame", &GameManager::UnFreezeGame)
          .Add("ShowCatalogue", &GameManager::ShowCatalogue)
          .Add("Revive", &GameManager::Revive)
          .Add("SkipRevive", &GameManager::SkipRevive)
          .Add("Restart", &GameManager::Restart)
          .Add("GoToMainMenu", &GameManager::GoToMainMenu)
          .Add("ShowLastAvailableCharacter", &GameManager::ShowLastAvailableCharacter)
          .Add("HitShake", &GameManager::HitShake)
          .Add("HideNotification", &GameManager::HideNotification)
          .Add("showResults", &GameManager::showResults);
  return &table;
}

void GameManager::RemapReferences(const CloneMap& map) {
  for (Ref<GameObject>& prefab : playerPrefabs) map.Remap(prefab);
  map.RemapAll(levelManager, itemManager, paperHolePrefab, audioManager, gameCamera, vignetteEffect, cameraController,
               playerController, energyBarController, loadingImage, pauseButton, pausePanel, cataloguePanel,
               revivePanel, reviveTimerText, reviveButton, gameoverPanelLeft, gameoverPanelRight, rateReviewPanel,
               playerScoreText, playerScoreAnimator, playerScoreSubAnimator, bonusScoreText,
               mysteryBoxNotificationAnimator, mysteryBoxItemImage, mysteryBoxItemText, worldCanvas);
}

}  // namespace qm
