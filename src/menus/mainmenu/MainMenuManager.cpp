/*
 * Runs the menu's panels and its spinner clock. Start fills in the high score, launches the
 * countdown coroutine, looks up the persistent music player and checks the daily reward. The Show
 * methods push an object on panelTransformList, the Hide methods take it off again, and Back,
 * polled from Update, closes the panel that is last there. Pushes and removals must stay paired:
 * an entry left behind keeps AnyPanelOpen true and takes the back key. spinnerSecondsRemained is
 * shared by the coroutine and OnApplicationFocus. A scene reference that is unset makes its step a
 * no-op.
 */
#include "menus/mainmenu/MainMenuManager.h"

#include <algorithm>
#include <cstdio>

#include "core/DataStorage.h"
#include "economy/spinner/SpinnerWait.h"
#include "menus/dailyreward/DailyRewardManager.h"
#include "menus/mainmenu/MainMenuCameraController.h"
#include "menus/music/MenuMusicPlayer.h"
#include "menus/popups/WarningPopup.h"
#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/Text.h"
#include "services/rating/ReviewManager.h"

namespace qm {
namespace {

void Activate(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->SetActive(active);
}

// With an animator the panel is only told to leave: it stays active until its closing animation
// switches it off, as PanelAnimEvents does. A panel without one has nothing to play, so it goes at
// once.
void Hide(GameObject* panel) {
  if (!panel) return;
  if (Animator* animator = panel->GetComponent<Animator>())
    animator->SetTrigger("hide");
  else
    panel->SetActive(false);
}

}  // namespace

// Hours are neither padded nor wrapped at a day: 3725 splits into 1 hour, 2 minutes and 5 seconds
// and gives "1:02:05", while 90000 gives "25:00:00".
std::string MainMenuManager::FormatCountdown(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
  return text;
}

std::string MainMenuManager::FormatHighscore(int score) {
  char text[32];
  // printf counts the minus sign in the width, so "%05d" alone would turn -42 into "-0042". With
  // the sign written apart, 42 gives "00042" and -42 gives "-00042"; longer scores are not cut.
  std::snprintf(text, sizeof text, score < 0 ? "-%05d" : "%05d", score < 0 ? -score : score);
  return text;
}

// Does not look for an earlier entry, so a panel shown twice is listed twice. Remove matches this
// by erasing every entry of the panel, wherever it sits in the stack.
void MainMenuManager::Push(GameObject* panel) {
  if (panel) panelTransformList.emplace_back(panel);
}

void MainMenuManager::Remove(GameObject* panel) {
  if (!panel) return;
  std::erase_if(panelTransformList, [panel](const Ref<GameObject>& open) { return open.get() == panel; });
}

// Without the null check, a panel that is not set would match a top entry that also resolves to
// null.
bool MainMenuManager::IsTop(const Ref<GameObject>& panel) const {
  return panel.get() && !panelTransformList.empty() && panelTransformList.back().get() == panel.get();
}

void MainMenuManager::MoveCameraToOptions() {
  if (MainMenuCameraController* camera = mainMenuCameraController.get()) camera->SetOptionsPosition();
}

void MainMenuManager::ShowQuitPanel() {
  Activate(quitMessage, true);
  MoveCameraToOptions();
  Push(quitMessage.get());
}

void MainMenuManager::HideQuitPanel() {
  Activate(quitMessage, false);
  Remove(quitMessage.get());
}

void MainMenuManager::ShowSettingsPanel() {
  MoveCameraToOptions();
  Activate(settingPanel, true);
  Push(settingPanel.get());
}

// The stack entry goes at once, while the panel may still be folding away, so AnyPanelOpen can be
// false before the panel is out of sight.
void MainMenuManager::HideSettingsPanel() {
  Hide(settingPanel.get());
  Remove(settingPanel.get());
}

void MainMenuManager::ShowDailyRewardPanel() {
  Activate(dailyRewardManager, true);
  if (DailyRewardManager* reward = dailyRewardManager ? dailyRewardManager->GetComponent<DailyRewardManager>() : nullptr)
    reward->ShowDailyReward(false, this);
  MoveCameraToOptions();
  Push(dailyRewardPanel.get());
}

void MainMenuManager::GiveDailyReward() {
  Activate(dailyRewardManager, true);
  if (DailyRewardManager* reward = dailyRewardManager ? dailyRewardManager->GetComponent<DailyRewardManager>() : nullptr)
    reward->ShowDailyReward(true, this);
  MoveCameraToOptions();
  Push(dailyRewardManager.get());
}

// Clears the whole stack instead of removing one entry, so whatever was opened beneath or above
// the reward panel is forgotten with it.
void MainMenuManager::HideDailyRewardPanel() {
  Hide(dailyRewardPanel.get());
  panelTransformList.clear();
}

void MainMenuManager::ShowRateRequestPanel() {
  Activate(rateReviewRequest, true);
  Push(rateReviewRequest.get());
}

// Dismissing the request counts as the answer Later. The panel is not switched off here; that is
// left to the ReviewManager, and Remove does no harm if the entry has already gone.
void MainMenuManager::HideRateRequestPanel() {
  if (GameObject* panel = rateReviewRequest.get())
    if (ReviewManager* review = panel->GetComponent<ReviewManager>()) review->HandleRateReview(ReviewManager::Later);
  Remove(rateReviewRequest.get());
}

void MainMenuManager::RateRequestClosed() { Remove(rateReviewRequest.get()); }

void MainMenuManager::HideWarningPanel() {
  WarningPopup* popup = warningPopup.get();
  if (!popup) return;
  popup->ClosePopup();
  // The stack holds game objects, not components, so the popup is looked up by its object.
  Remove(&popup->gameObject());
}

void MainMenuManager::QuitGame() {
  Log::Info("the player quits the game from the main menu");
  engine().System<Application>().Quit();
}

void MainMenuManager::PlayButtonSound() {
  if (AudioSource* source = audioSource.get()) source->PlayOneShot(buttonSound);
}

void MainMenuManager::SetMusicState(MainMenuMusicState state) {
  if (MenuMusicPlayer* music = mainMenuMusic.get()) music->SetMusicState(state);
}

void MainMenuManager::CheckDailyReward() {
  if (DailyRewardManager::IsRewardDue()) GiveDailyReward();
}

// The spinner's own rule, so a clock set back shows the same wait here as on the machine.
int MainMenuManager::RecomputeSpinnerSeconds() const { return SpinnerWait::SecondsRemaining(spinnerWaitSeconds); }

void MainMenuManager::ShowSpinnerReady() {
  if (Text* countdown = spinnerTimeText.get()) countdown->gameObject().SetActive(false);
  if (Text* ready = spinnerReadyText.get()) ready->gameObject().SetActive(true);
}

// Each pass asks for the remaining time again instead of subtracting one, so a late wake-up or a
// long pause cannot make the display drift.
Routine MainMenuManager::SpinnerCountDown() {
  while (true) {
    if (spinnerSecondsRemained >= 1 && spinnerSecondsRemained <= spinnerWaitSeconds) {
      spinnerSecondsRemained = RecomputeSpinnerSeconds();
      if (spinnerSecondsRemained <= 0) break;  // ready: no zero or negative time is shown
      if (Text* countdown = spinnerTimeText.get()) countdown->text = FormatCountdown(spinnerSecondsRemained);
    } else {
      ShowSpinnerReady();
    }
    co_await Wait(1.0);
    // Ends the loop if OnApplicationFocus set the value to zero during the wait, or if the spin
    // was ready from the start.
    if (spinnerSecondsRemained <= 0) break;
  }
  ShowSpinnerReady();
}

void MainMenuManager::Start() {
  if (Text* score = highscoreText.get()) score->text = FormatHighscore(DataStorage::GetHighscore());
  // The wait length must be known first: RecomputeSpinnerSeconds passes it on, and the coroutine
  // compares the remaining seconds with it.
  spinnerWaitSeconds = SpinnerWait::WaitSeconds();
  spinnerSecondsRemained = RecomputeSpinnerSeconds();
  StartCoroutine(SpinnerCountDown());
  // The player must be found before the state is set, since SetMusicState does nothing without
  // one. If several roots hold a player, the last one is kept.
  for (const auto& root : engine().persistentScene().roots())
    if (MenuMusicPlayer* music = root->GetComponentInChildren<MenuMusicPlayer>()) mainMenuMusic = *music;
  SetMusicState(MainMenuMusicState::Normal);
  CheckDailyReward();
}

// Time has passed while the game was in the background, so the wait is computed afresh and a
// reward may have come due. The coroutine shows the new value on its next pass.
void MainMenuManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  spinnerSecondsRemained = RecomputeSpinnerSeconds();
  CheckDailyReward();
}

void MainMenuManager::Update() {
  if (input().backKeyDown()) Back();
}

// Closes at most one panel per key press. With nothing open it offers to quit, and a second press
// then closes that offer instead of quitting. A top entry that matches none of the known panels is
// left alone.
void MainMenuManager::Back() {
  if (panelTransformList.empty()) {
    ShowQuitPanel();
    return;
  }
  if (IsTop(quitMessage)) {
    HideQuitPanel();
  } else if (IsTop(settingPanel)) {
    HideSettingsPanel();
  } else if (IsTop(dailyRewardPanel)) {
    HideDailyRewardPanel();
  } else if (IsTop(rateReviewRequest)) {
    HideRateRequestPanel();
  } else if (WarningPopup* popup = warningPopup.get();
             popup && panelTransformList.back().get() == &popup->gameObject()) {
    HideWarningPanel();
  }
}

// The table is built on the first call and shared by all instances, so the returned pointer stays
// valid. The strings are the lookup names, so renaming a method here also means changing whatever
// refers to it by name.
const MethodTable* MainMenuManager::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("ShowQuitPanel", &MainMenuManager::ShowQuitPanel)
                                       .Add("HideQuitPanel", &MainMenuManager::HideQuitPanel)
                                       .Add("ShowSettingsPanel", &MainMenuManager::ShowSettingsPanel)
                                       .Add("HideSettingsPanel", &MainMenuManager::HideSettingsPanel)
                                       .Add("ShowDailyRewardPanel", &MainMenuManager::ShowDailyRewardPanel)
                                       .Add("HideDailyRewardPanel", &MainMenuManager::HideDailyRewardPanel)
                                       .Add("ShowRateRequestPanel", &MainMenuManager::ShowRateRequestPanel)
                                       .Add("HideRateRequestPanel", &MainMenuManager::HideRateRequestPanel)
                                       .Add("RateRequestClosed", &MainMenuManager::RateRequestClosed)
                                       .Add("HideWarningPanel", &MainMenuManager::HideWarningPanel)
                                       .Add("QuitGame", &MainMenuManager::QuitGame)
                                       .Add("PlayButtonSound", &MainMenuManager::PlayButtonSound);
  return &table;
}

void MainMenuManager::RemapReferences(const CloneMap& map) {
  map.RemapAll(highscoreText, spinnerTimeText, spinnerReadyText, mainMenuCameraController, mainMenuMusic,
               loadingImage, settingPanel, quitMessage, rateReviewRequest, dailyRewardPanel, dailyRewardManager,
               warningPopup, audioSource);
}

}  // namespace qm
