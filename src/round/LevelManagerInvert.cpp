// LevelManager: the inversion (a level's last wave, or a mystery box's) and removing enemies.
#include "round/LevelManager.h"

#include <algorithm>
#include <string>

#include "core/DataStorage.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ColorCorrection.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/TextFormat.h"
#include "round/AudioManager.h"
#include "round/EnemyAIBase.h"
#include "round/GameManager.h"

namespace qm {
namespace {

constexpr float kEnemyRemovalDelay = 2.0f;  // the "Destroy" animation plays meanwhile

// "n2": two decimals and groups of thousands ("1,234.50", "0.25", "-3.10").
std::string TwoDecimals(float value) { return FixedPoint(value, 2, 1, true); }

}  // namespace

// Starts both kinds of inversion; lootReverse tells the mystery box's from the last wave's. Music,
// camera and enemies turn at once, but the clock runs only after the start delay.
void LevelManager::Reverse(bool lootReverse) {
  SetInvertText(Translate("Game/Mystery Box Items/Invert"));
  if (gameManager) gameManager->PlayRoundMusic(true);
  invert.isInvert = true;
  InvertCamera(true);
  // Walks a copy of the list, so an enemy that changes enemiesInLevel while it reverses cannot
  // break the loop.
  for (const Ref<EnemyAIBase>& each : std::vector<Ref<EnemyAIBase>>(enemiesInLevel))
    if (each) each->Reverse();
  invert.SetLength(lootReverse, currentLevel);
  if (gameManager) gameManager->ShowNotification(invertNotificationIcon_);
  StartCoroutine(StartInvertCountdown());
}

Routine LevelManager::StartInvertCountdown() {
  co_await Wait(invert.startDelay());
  // Until this is set, Update returns at its first line, so no time is taken off during the start
  // delay.
  invert.invertCountDown = true;
  FirstSighting(static_cast<int>(CatalogueObjects::Invert));
}

// Runs the clock frame by frame and shows the time left. When it runs out, a mystery box's
// inversion only turns the round back, while a last wave's also ends the level.
void LevelManager::Update() {
  if (!invert.invertCountDown) return;
  SetInvertText(TwoDecimals(invert.Run(time().deltaTime)));
  if (!invert.RanOut()) return;
  if (invert.isLootInvert) {
    RemoveLootReverse();
  } else {
    RemoveReverse();
  }
  if (gameManager) gameManager->HideNotification();
}

void LevelManager::PauseInvert() { invert.Pause(); }

void LevelManager::ResumeInvert() { invert.Resume(); }

// Ends a last wave. The enemies are not turned back one by one, because EndLevel removes them all.
// SkipLevel comes through here too, even with no inversion running, so each step must also work on
// an upright round.
void LevelManager::RemoveReverse() {
  if (gameManager) gameManager->PlayRoundMusic(false);
  invert.isInvert = false;
  DisableColorCorrection();
  // The view comes upright with the music: the next level is not played upside down.
  InvertCamera(false);
  EndLevel();
  invert.Pause();
  HideInvertNotification();
  SetInvertText("0.00");
}

// The level goes on after this one, so the enemies stay and each is told to turn back; the list is
// copied for the same reason as in Reverse.
void LevelManager::RemoveLootReverse() {
  if (gameManager) gameManager->PlayRoundMusic(false);
  invert.isInvert = false;
  DisableColorCorrection();
  for (const Ref<EnemyAIBase>& each : std::vector<Ref<EnemyAIBase>>(enemiesInLevel))
    if (each) each->RemoveReverse();
  InvertCamera(false);
  invert.Pause();
  HideInvertNotification();
  SetInvertText("0.00");
}

// Takes the enemy off the list and marks it dead before destroying it, because without
// destroyImidiate the object lives on for two seconds while its animation plays. The count drops
// at once, not when the object goes, so a new request need not wait for the animation.
void LevelManager::RemoveEnemy(EnemyAIBase* enemyToRemove, bool destroyImidiate) {
  if (!enemyToRemove) return;
  const auto listed = std::find(enemiesInLevel.begin(), enemiesInLevel.end(), Ref<EnemyAIBase>(enemyToRemove));
  if (listed != enemiesInLevel.end()) enemiesInLevel.erase(listed);
  enemyToRemove->IsDead(true);
  GameObject& object = enemyToRemove->gameObject();
  if (destroyImidiate) {
    engine().Destroy(object);
  } else {
    if (enemyToRemove->enemyAnimator) enemyToRemove->enemyAnimator->SetTrigger("Destroy");
    engine().Destroy(object, kEnemyRemovalDelay);
  }
  enemiesInScene -= 1;
}

void LevelManager::SetInvertText(const std::string& text) {
  if (gameManager) gameManager->banner.SetText(text);
}

void LevelManager::InvertCamera(bool inverted) {
  // A missing game manager, camera or animator each ends in a null here, and the call then does
  // nothing.
  Camera* camera = gameManager ? gameManager->gameCamera.get() : nullptr;
  if (Animator* animator = camera ? camera->gameObject().GetComponent<Animator>() : nullptr)
    animator->SetBool("IsInvert", inverted);
}

void LevelManager::DisableColorCorrection() {
  Camera* camera = gameManager ? gameManager->gameCamera.get() : nullptr;
  ColorCorrection* look = camera ? camera->gameObject().GetComponent<ColorCorrection>() : nullptr;
  if (look && look->enabled()) look->SetEnabled(false);
}

void LevelManager::HideInvertNotification() {
  if (gameManager) gameManager->banner.Hide();
}

}  // namespace qm
