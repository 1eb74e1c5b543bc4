/*
 * Turns a pointer press on a menu object into an action chosen by that object's name. OnMouseDown
 * records where and how the press began, OnMouseDrag judges how far it has gone, and
 * OnMouseUpAsButton calls Press if neither rules it out. Press either opens something over the
 * menu or starts the LoadScene coroutine and drops the curtain. The names compared here must match
 * the scene's objects exactly.
 */
#include "menus/mainmenu/MainMenuButton.h"

#include <string>
#include <string_view>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/window/InputMapper.h"

namespace qm {
namespace {

using State = MainMenuMusicState;

bool SocialAllowed() { return PluginManager::targetAppStore != TargetAppstore::DaridEzer_Android; }

// The buttons that open a panel or another app's view rather than leave the menu.
bool StaysInMenu(std::string_view name) {
  // Press uses this list to decide about the curtain, so a new button that opens a panel must be
  // added here too, or the curtain would cover the menu.
  return name == "Setting Button" || name == "Achievements Button" || name == "DailyReward Button" ||
         name == "Leaderboard Button";
}

}  // namespace

Vec3 MainMenuButton::PointerPosition() const {
  // A touch wins over the mouse when both report a position.
  if (input().touchCount() > 0) return Vec3(input().GetTouch(0).position, 0.0f);
  return Vec3(input().mousePosition(), 0.0f);
}

bool MainMenuButton::PressedByKeys() const {
  return input().touchCount() > 0 && InputMapper::IsKeyFinger(input().GetTouch(0).fingerId);
}

void MainMenuButton::OnMouseDown() {
  keyPress_ = PressedByKeys();
  isDrag = false;
  prevPosition = PointerPosition();
}

// Measured from the press point, not from the last call, so coming back within range clears the
// flag. An offset of (6, 8) is exactly 10 and still a press; (9, 8) is about 12 and a drag.
void MainMenuButton::OnMouseDrag() { isDrag = glm::length(PointerPosition() - prevPosition) > kDragPixels; }

void MainMenuButton::OnMouseUpAsButton() {
  if (isDrag || keyPress_) return;
  Press();
}

void MainMenuButton::Press() {
  MainMenuManager* menu = mainMenuManager.get();
  // Checked here rather than in the release handler, so direct callers are held back by open
  // panels too.
  if (!menu || menu->AnyPanelOpen()) return;
  const std::string& name = gameObject().name;
  if (name == "Go Button") {
    menu->SetMusicState(State::MuteMusic);
    StartCoroutine(LoadScene(GoTarget()));
  } else if (name == "Spinner Button") {
    menu->SetMusicState(State::LowPass);
    StartCoroutine(LoadScene("Spinner"));
  } else if (name == "Character Button") {
    menu->SetMusicState(State::LowPass);
    StartCoroutine(LoadScene("Item Selection"));
  } else if (name == "Setting Button") {
    menu->ShowSettingsPanel();
  } else if (name == "Catalogue Button") {
    menu->SetMusicState(State::LowPass);
    StartCoroutine(LoadScene("Catalogue_world"));
  } else if (name == "Credits Button") {
    menu->SetMusicState(State::LowPass);
    StartCoroutine(LoadScene("Credits"));
  } else if (name == "Leaderboard Button") {
    if (SocialAllowed() && PluginManager::socialPlugin) PluginManager::socialPlugin->ShowLeaderboardUI();
  } else if (name == "Achievements Button") {
    if (SocialAllowed() && PluginManager::socialPlugin) PluginManager::socialPlugin->ShowAchievementsUI();
  } else if (name == "DailyReward Button") {
    menu->ShowDailyRewardPanel();
  }
  if (!StaysInMenu(name))
    if (Animator* curtain = menu->loadingImage.get()) {
      curtain->gameObject().SetActive(true);
      curtain->SetTrigger("show");
    }
  // Reached for every name once the panel check has passed, including a social button whose plugin
  // is absent.
  menu->PlayButtonSound();
}

std::string MainMenuButton::GoTarget() const {
  if (DataStorage::GetCurrentPlayedRound() > 0) return "Level";
  if (engine().HasScene("Tutorial")) return "Tutorial";
  // Until the tutorial is in the build, a new player's first round is a round.
  Log::Info("main menu: no \"Tutorial\" scene in this build; the first round is a round");
  return "Level";
}

// The name is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the wait.
Routine MainMenuButton::LoadScene(std::string scene) {
  co_await Wait(kLoadDelay);
  engine().LoadScene(scene);
  if (engine().HasScene(scene)) co_return;
  // A screen this build does not have yet: the engine has logged it; the curtain lifts
  // again so the menu stays usable.
  if (MainMenuManager* menu = mainMenuManager.get()) {
    menu->SetMusicState(State::Normal);
    if (Animator* curtain = menu->loadingImage.get()) curtain->SetTrigger("lift");
  }
}

const MethodTable* MainMenuButton::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("OnMouseDown", &MainMenuButton::OnMouseDown)
                                       .Add("OnMouseDrag", &MainMenuButton::OnMouseDrag)
                                       .Add("OnMouseUpAsButton", &MainMenuButton::OnMouseUpAsButton)
                                       .Add("Press", &MainMenuButton::Press);
  return &table;
}

void MainMenuButton::RemapReferences(const CloneMap& map) { map.Remap(mainMenuManager); }

}  // namespace qm
