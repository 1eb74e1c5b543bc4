// MainMenuManager: the hub scene "Main Menu". It shows the high score and the time to the
// next free spin, grants the daily reward when a new day has begun, sets the menu music,
// keeps the stack of open panels (while any is open the set's buttons are inert) and
// answers the back key: it closes the topmost panel, or offers to quit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "economy/spinner/SpinnerWait.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class AudioClip;
class AudioSource;
class MainMenuCameraController;
class MenuMusicPlayer;
class ReviewManager;
class Text;
class WarningPopup;

class MainMenuManager : public ComponentOf<MainMenuManager> {
 public:
  Ref<Text> highscoreText;
  Ref<Text> spinnerTimeText;
  Ref<Text> spinnerReadyText;
  int spinnerSecondsRemained = 0;
  int spinnerWaitSeconds = SpinnerWait::kDefaultWaitSeconds;
  Ref<MainMenuCameraController> mainMenuCameraController;
  Ref<MenuMusicPlayer> mainMenuMusic;
  std::vector<Ref<GameObject>> panelTransformList;  // the open panels' objects, topmost last
  Ref<Animator> loadingImage;
  Ref<GameObject> settingPanel;
  Ref<GameObject> quitMessage;
  Ref<GameObject> rateReviewRequest;
  Ref<GameObject> dailyRewardPanel;
  Ref<GameObject> dailyRewardManager;  // the object of the panel's DailyRewardManager
  Ref<WarningPopup> warningPopup;  // the daily reward's popup
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> buttonSound;

  static inline bool dailyRewardCollected = false;

  const std::vector<Ref<GameObject>>& PanelTransformList() const { return panelTransformList; }
  bool AnyPanelOpen() const { return !panelTransformList.empty(); }
  // Puts a panel opened by one of the menu's panels (the daily reward's popup) on the stack.
  void OpenPanel(GameObject& panel) { Push(&panel); }

  void ShowQuitPanel();
  void HideQuitPanel();
  void ShowSettingsPanel();
  void HideSettingsPanel();
  void ShowDailyRewardPanel();
  void GiveDailyReward();
  void HideDailyRewardPanel();
  void ShowRateRequestPanel();
  void HideRateRequestPanel();
  // The rating panel closed itself (rated, or never): only the stack forgets it.
  void RateRequestClosed();
  void HideWarningPanel();
  void QuitGame();
  void PlayButtonSound();
  void CheckDailyReward();
  Routine SpinnerCountDown();
  void SetMusicState(MainMenuMusicState state);
  // What the back key does now (a panel closed, the quit panel opened, or nothing).
  void Back();

  // "{0:0}:{1:00}:{2:00}" for a number of seconds.
  static std::string FormatCountdown(int seconds);
  static std::string FormatHighscore(int score);  // at least five digits

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Push(GameObject* panel);
  void Remove(GameObject* panel);
  bool IsTop(const Ref<GameObject>& panel) const;
  void MoveCameraToOptions();
  int RecomputeSpinnerSeconds() const;
  void ShowSpinnerReady();
};

}  // namespace qm
