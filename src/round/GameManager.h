// GameManager: the round controller, one per play scene. It starts the round (the head,
// the best score, the round's number, the adverts' preload), pauses, freezes and resumes
// through the time scale, offers the one revive of a round, ends the round, settles it into
// the saved state and leaves it. Everything in the round that scores, dies, pauses or
// notifies goes through it; the concerns themselves are its parts: the score and tallies,
// the pause panel and button, the revive offer, the interstitial policy, the notification
// banner, the results panels, the way out, and the head's spawn.
#pragma once

#include <string>

#include "core/Enumerations.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "round/adverts/InterstitialPolicy.h"
#include "round/exit/RoundExit.h"
#include "round/hud/NotificationBanner.h"
#include "round/pause/RoundPause.h"
#include "round/results/ResultsPanels.h"
#include "round/revive/ReviveOffer.h"
#include "round/scoring/RoundScore.h"
#include "round/spawn/HeadSpawner.h"
#include "round/tuning/RoundPacingDef.h"
#include "round/tuning/ScoringDef.h"

namespace qm {

class AudioManager;
class Camera;
class CatalogueView;
class IAdsPlugin;
class ItemManager;
class LevelManager;
class PlayerControllerBase;
class Vignette;

class GameManager : public ComponentOf<GameManager> {
 public:
  // Everything a scene gives its round, handed over in one call to Wire.
  struct Wiring {
    bool isTutorial = false;
    Ref<LevelManager> levelManager;
    Ref<ItemManager> itemManager;  // the head's worn items and its follower come from it
    Ref<AudioManager> audioManager;
    Ref<Camera> gameCamera;  // its animator: trigger "HitShake", bools "DangerShake", "IsInvert"
    Ref<Vignette> vignetteEffect;
    Ref<CatalogueView> cataloguePanel;
    Ref<GameObject> rateReviewPanel;
    HeadSpawner::Wiring head;
    RoundScore::Wiring score;
    RoundPause::Wiring pause;
    ReviveOffer::Wiring revive;
    InterstitialPolicy::Wiring adverts;
    NotificationBanner::Wiring banner;
    ResultsPanels::Wiring results;
    RoundExit::Wiring exit;
    ScoringDef scoring;
    RoundPacingDef pacing;
  };
  void Wire(Wiring wiring);

  bool isTutorial = false;
  Ref<LevelManager> levelManager;
  Ref<ItemManager> itemManager;
  Ref<AudioManager> audioManager;
  Ref<Camera> gameCamera;
  Ref<PlayerControllerBase> playerController;  // the spawned head
  int currentPlayedRound = 0;  // this round's number since installation (1 for the first)
  DeathType deathType = DeathType::BulletHitDeath;

  RoundScore score;
  RoundPause pause;
  ReviveOffer revive;
  InterstitialPolicy adverts;
  NotificationBanner banner;
  ResultsPanels results;
  RoundExit leaving;
  HeadSpawner spawner;

  int PlayerScore() const { return score.playerScore; }
  bool IsRestarting() const { return leaving.isRestarting; }
  const Ref<CatalogueView>& cataloguePanel() const { return cataloguePanel_; }
  const Ref<GameObject>& rateReviewPanel() const { return rateReviewPanel_; }

  void AddScore(int amount);
  void pauseGame(bool showPanel);
  // The pause button's call (a widget's call takes no flag): pauses and shows the panel.
  void PauseFromControl() { pauseGame(true); }
  void resumeGame();
  void FreezeGame();
  void UnFreezeGame();
  void ShowCatalogue(int catalogueObject);
  void ShowRevivePanel(DeathType gameOverType);
  void Revive();
  void SkipRevive();
  void Restart();
  void GoToMainMenu();
  void ShowLastAvailableCharacter();
  void HitShake();
  void DangerShake(bool isShake);
  void ShowNotification(const std::string& iconSprite, float showTime);
  void ShowNotification(const std::string& iconSprite);
  void HideNotification();
  void XpCounter();
  // The round's sound: effects of the head, stars and enemies, and the music that follows
  // the world's inversion. Silent without an audio manager.
  void PlaySound(const ClipPtr& clip) const;
  void PlayRoundMusic(bool inverted) const;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void PreloadAdverts();
  void OnBackKey();
  bool HeadIsDead() const;
  bool RatePanelActive() const;
  int LevelReached() const;
  Animator* CameraAnimator() const;
  void Unpause();
  void Gameover();
  void showResults();
  void ReportRound();
  void RevivedByVideo();

  Routine HideNotificationAfter(float seconds);
  // The advert service, or null with a one-time warning.
  IAdsPlugin* Ads() const;

  float bulletDeathResultsDelay_ = RoundPacingDef{}.bulletDeathResultsDelay;
  float eatenDeathResultsDelay_ = RoundPacingDef{}.eatenDeathResultsDelay;
  Ref<Vignette> vignetteEffect_;
  Ref<CatalogueView> cataloguePanel_;
  Ref<GameObject> rateReviewPanel_;
  bool roundEnded_ = false;  // the game over ran: a second skip must not end the round again
};

}  // namespace qm
