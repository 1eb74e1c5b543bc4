// GameManager: wiring, round start, scoring, pause and freeze, the back key and focus,
// camera feedback, notifications and the report of the round.
#include "round/GameManager.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Vignette.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/standins/RunReport.h"
#include "round/AudioManager.h"
#include "round/catalogue/CatalogueView.h"
#include "round/head/ItemManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"

namespace qm {
namespace {

const char* DeathTypeName(DeathType type) {
  return type == DeathType::EatenDeath ? "EatenDeath" : "BulletHitDeath";
}

}  // namespace

// The bundle is taken by value so its parts can be moved on. The scoring values serve both the
// score and the revive offer, so they must not be moved into the first.
void GameManager::Wire(Wiring wiring) {
  isTutorial = wiring.isTutorial;
  levelManager = wiring.levelManager;
  itemManager = wiring.itemManager;
  audioManager = wiring.audioManager;
  gameCamera = wiring.gameCamera;
  vignetteEffect_ = wiring.vignetteEffect;
  cataloguePanel_ = wiring.cataloguePanel;
  rateReviewPanel_ = wiring.rateReviewPanel;
  spawner.Wire(std::move(wiring.head));
  score.Wire(std::move(wiring.score), wiring.scoring);
  pause.Wire(std::move(wiring.pause));
  revive.Wire(std::move(wiring.revive), wiring.scoring.reviveMinScore);
  adverts.Wire(wiring.adverts);
  banner.Wire(std::move(wiring.banner));
  results.Wire(std::move(wiring.results));
  leaving.Wire(std::move(wiring.exit), wiring.pacing.sceneChangeDelay);
  bulletDeathResultsDelay_ = wiring.pacing.bulletDeathResultsDelay;
  eatenDeathResultsDelay_ = wiring.pacing.eatenDeathResultsDelay;
}

void GameManager::Start() {
  leaving.Uncover();
  score.ReadBest();
  // The saved graphics setting is a number used as a switch: above 0.5 turns the vignette on.
  if (vignetteEffect_) vignetteEffect_->SetEnabled(DataStorage::GetSettings(SettingSections::Graphics) > 0.5f);
  spawner.Spawn(*this);
  // The tutorial counts as played only when it is finished, so a player who leaves it
  // half-way is taught again next time.
  currentPlayedRound = DataStorage::GetCurrentPlayedRound() + (isTutorial ? 0 : 1);
  // With 4 rounds saved, a normal round becomes number 5 and is stored at once, so it counts even
  // if the player quits. A tutorial shows 4 and stores nothing.
  if (!isTutorial) DataStorage::SetCurrentPlayedRound(currentPlayedRound);
  PreloadAdverts();
  // Reporting here fills in the values before the first LateUpdate.
  ReportRound();
}

// Requests only the kinds of advert that are not ready yet, so one still available from an earlier
// round is kept.
void GameManager::PreloadAdverts() {
  IAdsPlugin* ads = Ads();
  if (!ads) return;
  if (!ads->IsInterstitialAdAvailable()) ads->requestInterstitialAd();
  if (!ads->IsRewardedAdAvailable()) ads->requestRewardedAd();
}

void GameManager::AddScore(int amount) { score.Add(amount); }

void GameManager::pauseGame(bool /*showPanel*/) {
  // The panel comes up whichever way the pause was asked for.
  if (pause.isPaused || HeadIsDead()) return;
  // Set before the advert and the panel, so a pause request arriving during those steps stops at
  // the guard above.
  pause.isPaused = true;
  if (levelManager) levelManager->PauseInvert();
  if (!RatePanelActive() && PluginManager::targetAppStore != TargetAppstore::DaridEzer_Android) {
    IAdsPlugin* ads = Ads();
    // The advert service may be null here; the level reached is passed along for the policy to
    // decide with.
    adverts.ShowOnPause(ads, LevelReached(), *this);
  }
  pause.ShowPanel();
  if (audioManager) audioManager->PauseMusic();
  if (playerController) pause.PlacePanel(playerController->transform().position());
  time().timeScale = 0.0f;
  pause.HideButton();
}

// Undoes pauseGame step by step: flag, panel, time, inversion, music and button. A new step added
// to pauseGame needs its counterpart here.
void GameManager::resumeGame() {
  pause.isPaused = false;
  pause.HidePanel();
  time().timeScale = 1.0f;
  if (levelManager) levelManager->ResumeInvert();
  if (audioManager) audioManager->ResumeMusic();
  pause.ShowButton();
}

// Leaves pause.isPaused alone, so UnFreezeGame can tell a freeze on top of a pause from a freeze
// of a running round.
void GameManager::FreezeGame() {
  if (audioManager) audioManager->MuteMusic();
  time().timeScale = 0.0f;
}

void GameManager::UnFreezeGame() {
  // If the round was paused before the freeze, time stays at 0 and the music goes from mute back
  // to its paused sound; only resumeGame or Unpause then restarts time.
  if (pause.isPaused) {
    if (audioManager) audioManager->PauseMusic();
    return;
  }
  time().timeScale = 1.0f;
  if (audioManager) audioManager->ResumeMusic();
}

// Clears the flag and restarts time, but leaves the panel, button, music and inversion as they
// are. When the round is not paused it does nothing, so a freeze stays in force.
void GameManager::Unpause() {
  if (!pause.isPaused) return;
  pause.isPaused = false;
  time().timeScale = 1.0f;
}

void GameManager::ShowCatalogue(int catalogueObject) {
  if (CatalogueView* page = cataloguePanel_.get()) {
    page->gameObject().SetActive(true);
    page->Init(catalogueObject, this);
  } else {
    Log::Warning("round: no catalogue popup in this scene; hazard ", catalogueObject, " is not introduced");
  }
  pause.HideButton();
  // The introduction freezes the round instead of pausing it, so no pause panel or advert appears
  // and isPaused stays false.
  FreezeGame();
}

void GameManager::Update() {
  if (input().backKeyDown()) OnBackKey();
}

void GameManager::OnBackKey() {
  if (isTutorial) return;
  // An open catalogue page takes the key first, so one press closes it without also toggling the
  // pause.
  if (cataloguePanel_ && cataloguePanel_->gameObject().activeInHierarchy()) {
    cataloguePanel_->Hide();
    return;
  }
  if (pause.isPaused)
    resumeGame();
  else
    pauseGame(true);
  // With a dead head pauseGame has returned at its guard, so the key leaves for the main menu
  // instead.
  if (HeadIsDead()) GoToMainMenu();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  // An advert taking the screen is not the player leaving: it does not pause the round.
  if (hasFocus || adverts.isShowingInterstitialAd) {
    adverts.isShowingInterstitialAd = false;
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

void GameManager::ShowNotification(const std::string& iconSprite) { banner.Show(iconSprite); }

void GameManager::HideNotification() { banner.Hide(); }

// The hide is not tied to the banner that started it. A banner shown at 0 for 3 seconds and
// another shown at 2 both disappear at 3.
Routine GameManager::HideNotificationAfter(float seconds) {
  co_await Wait(seconds);
  HideNotification();
}

// A missing head counts as alive, so pausing is not blocked when none is set.
bool GameManager::HeadIsDead() const { return playerController && playerController->IsDead(); }

bool GameManager::RatePanelActive() const { return rateReviewPanel_ && rateReviewPanel_->activeInHierarchy(); }

int GameManager::LevelReached() const { return levelManager ? levelManager->CurrentLevel() : 0; }

// Returns null without a camera or an animator on it, and both shake methods then do nothing.
Animator* GameManager::CameraAnimator() const {
  return gameCamera ? gameCamera->gameObject().GetComponent<Animator>() : nullptr;
}

IAdsPlugin* GameManager::Ads() const {
  IAdsPlugin* ads = PluginManager::adsPlugin.get();
  // The flag is static, so the warning appears once per run of the program and not once per round.
  // Callers must be ready for null.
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
  report.Set("score", score.playerScore);
  report.Set("best", score.Best());
  report.Set("level", LevelReached());
  report.Set("round", currentPlayedRound);
  // Without a head, the hearts and position entries are not written at all.
  if (playerController) {
    const Vec3 at = playerController->transform().position();
    report.Set("hearts", playerController->HearthsRemained());
    report.Set("head_x", RunReport::Value(static_cast<double>(at.x)));
    report.Set("head_y", RunReport::Value(static_cast<double>(at.y)));
  }
  report.Set("dead", RunReport::Value(HeadIsDead()));
  // deathType holds a bullet death from the start, so a living head must report "none" and not the
  // field's value.
  report.Set("death_type", HeadIsDead() || !playerController ? DeathTypeName(deathType) : "none");
  report.Set("paused", RunReport::Value(pause.isPaused));
  report.Set("time_scale", RunReport::Value(static_cast<double>(time().timeScale)));
}

// A call by name to pauseGame goes through PauseFromControl, because the widget passes no flag.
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

// References held by the parts are remapped by the parts themselves; one added directly to this
// class belongs in the list here.
void GameManager::RemapReferences(const CloneMap& map) {
  map.RemapAll(levelManager, itemManager, audioManager, gameCamera, playerController, vignetteEffect_, cataloguePanel_,
               rateReviewPanel_);
  spawner.RemapReferences(map);
  score.RemapReferences(map);
  pause.RemapReferences(map);
  revive.RemapReferences(map);
  banner.RemapReferences(map);
  results.RemapReferences(map);
  leaving.RemapReferences(map);
}

}  // namespace qm
