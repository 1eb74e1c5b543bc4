// GameManager: the round controller, one per play scene. It spawns the selected head,
// keeps the score and the round's tallies, pauses, freezes and resumes through the time
// scale, offers the one revive of a round, ends the round, settles it into the saved
// state, decides when interstitial adverts may show, and leaves the round. Everything in
// the round that scores, dies, pauses or notifies goes through it.
#pragma once

#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class AudioManager;
class Button;
class Camera;
class CameraController;
class CatalogueView;
class CharacterItemManagerBase;
class EnergyBarController;
class GameOverScript;
class IAdsPlugin;
class Image;
class ItemManager;
class LevelManager;
class PlayerControllerBase;
class Text;
class Vignette;

class GameManager : public ComponentOf<GameManager> {
 public:
  static constexpr int SOLDIER_KILL_POINT = 150;
  static constexpr int ASSULT_KILL_POINT = 250;
  static constexpr int SNIPER_KILL_POINT = 350;
  static constexpr int BIG_KILL_POINT = 600;
  static constexpr int ROBOT_KILL_POINT = 800;
  static constexpr int STAR_POINT = 50;    // times the level number
  static constexpr int LEVEL_POINT = 800;  // times the level number
  static constexpr int HIT_CLOUD_BONUS = 50;
  static constexpr int WAKE_TREE_BONUS = 100;
  static constexpr int ESCAPE_VACUUM_BONUS = 100;

  // The revive is worth a video only for a round that got somewhere.
  static constexpr int kReviveMinScore = 500;
  // Scores pile up into spinner rounds of this many points; the rest is carried over.
  static constexpr int kXpPerSpinner = 10000;
  static constexpr float kBulletDeathResultsDelay = 0.5f;
  static constexpr float kEatenDeathResultsDelay = 2.5f;
  static constexpr float kSceneChangeDelay = 0.5f;
  static constexpr const char* kMainMenuScene = "Main Menu";
  // The pause panel opens on the head, but not off the left edge of the screen.
  static constexpr float kPausePanelMinX = -3.75f;
  static constexpr float kPausePanelShift = 7.0f;
  static constexpr int kFollowerSortingOrderAtGameOver = 6;

  bool isTutorial = false;
  Ref<LevelManager> levelManager;
  Ref<ItemManager> itemManager;  // the head's worn items and its follower come from it
  std::vector<Ref<GameObject>> playerPrefabs;  // one head template per CharacterNames value
  Ref<GameObject> paperHolePrefab;
  Ref<AudioManager> audioManager;
  bool isPaused = false;
  bool isRestarting = false;
  Ref<Camera> gameCamera;  // its animator: trigger "HitShake", bools "DangerShake", "IsInvert"
  Ref<Vignette> vignetteEffect;
  Ref<CameraController> cameraController;
  Ref<PlayerControllerBase> playerController;
  Ref<EnergyBarController> energyBarController;  // may be absent
  Ref<Animator> loadingImage;                    // trigger "show" covers the screen
  Ref<Animator> pauseButton;                     // triggers "out", "in"
  Ref<GameObject> pausePanel;
  Ref<CatalogueView> cataloguePanel;
  int interstitialAdsInterval = 3;
  int interstitialAdsMinLevelToShow = 3;
  bool isShowingInterstitialAd = false;
  Ref<GameObject> revivePanel;  // an animator below it has the trigger "hide"
  int reviveTime = 5;
  Ref<Text> reviveTimerText;
  Ref<Button> reviveButton;
  RoutineId reviveTimerRoutine;
  bool reviveUsed = false;
  Ref<GameOverScript> gameoverPanelLeft;
  Ref<GameOverScript> gameoverPanelRight;
  Ref<GameObject> rateReviewPanel;
  int enemiesKilled = 0;
  int pointsCollected = 0;
  int erasersCollected = 0;
  int coinsCollected = 0;
  int spinnersCollected = 0;
  Ref<Text> playerScoreText;
  Ref<Animator> playerScoreAnimator;     // trigger "blink"
  Ref<Animator> playerScoreSubAnimator;  // triggers "blink", "new best"
  int currentPlayedRound = 0;
  int playerScore = 0;
  int currentHighscore = 0;
  bool isHighscoreChanged = false;
  int remainedScore = 0;
  Ref<Text> bonusScoreText;  // template of the floating "+points" texts
  Ref<Animator> mysteryBoxNotificationAnimator;
  Ref<Image> mysteryBoxItemImage;
  Ref<Text> mysteryBoxItemText;
  Ref<GameObject> worldCanvas;
  DeathType deathType = DeathType::BulletHitDeath;

  int PlayerScore() const { return playerScore; }
  bool IsRestarting() const { return isRestarting; }

  void AddScore(int amount);
  void pauseGame(bool showPanel);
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
  void PauseFromControl() { pauseGame(true); }
  void SpawnPlayer();
  void PreloadAdverts();
  void OnBackKey();
  bool HeadIsDead() const;
  bool RatePanelActive() const;
  Animator* CameraAnimator() const;
  void Gameover();
  void showResults();
  GameOverScript* ChooseResultsPanel() const;
  void HideRoundInstruments();
  bool InterstitialsAllowed() const;
  void ShowInterstitial();
  void ShowStaticInterstitial();
  void LeaveTo(std::string sceneName);
  void ReportRound();
  void PauseButton(const char* trigger);

  // Stands in for the cosmetic item manager, which brings the follower in and draws it
  // over the results at game over.
  void SpawnSelectedFollower();
  void SetFollowerSpriteOrder(int order);
  Ref<GameObject> follower_;  // a head without an item manager: the follower brought in here
  Ref<CharacterItemManagerBase> headItems_;
  bool roundEnded_ = false;  // the game over ran: a second skip must not end the round again

  // The revive countdown: one step a second; each step starts the next.
  Routine ReviveCountdownStep();
  Routine HideNotificationAfter(float seconds);
  Routine LoadSceneAfter(std::string sceneName, float seconds);
  // The advert service, or null with a one-time warning.
  IAdsPlugin* Ads() const;
};

}  // namespace qm
