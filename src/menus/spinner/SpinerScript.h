// SpinerScript: the spinner's machine. A strip of prize slots rushes past the marker when
// the lever is pulled, slows until it ticks slot by slot, snaps the nearest slot onto the
// marker and pays its prize (coins, erasers or nothing), then shows the reward panel. One
// spin per waiting period; the lever panel (SpinnerHandleScript) decides when one is allowed.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace qm {

class Animator;
class AudioSource;
class CurrencyBalance;
class Image;
class LootItemsClass;
class SpinnerHandleScript;
class SpinnerSlotItem;
class Text;

class SpinerScript : public ComponentOf<SpinerScript> {
 public:
  static constexpr float kSlotWidth = 140.0f;
  static constexpr float kStripStartX = 147.0f;
  static constexpr float kWrapRightOf = 300.0f;
  static constexpr int kTargetMin = 8000;   // inclusive
  static constexpr int kTargetMax = 20000;  // exclusive
  static constexpr float kRushPitch = 1.35f;
  static constexpr float kTravelFactor = 0.65f;
  static constexpr float kPitchFactor = 0.57f;
  static constexpr float kSnapFactor = 7.5f;
  static constexpr float kSlowDownBelow = 7.0f;
  static constexpr float kTickBelow = 12.0f;
  static constexpr float kTravelStopsBelow = 0.35f;
  static constexpr float kSnapStopsBelow = 0.5f;
  static constexpr float kRewardPanelDelay = 1.3f;
  static constexpr float kShowHandleDelay = 1.0f;
  static constexpr float kLeaveDelay = 0.5f;
  // After a pull that did not spin, the lever comes back once the character has let go.
  static constexpr float kLeverBackAfterEmptyPull = 1.5f;

  Ref<Animator> loadingImage;
  Ref<GameObject> wheel;  // the strip; the slots are its children
  Ref<GameObject> openPanel;
  Ref<GameObject> slotTemplate;
  std::vector<Ref<SpinnerSlotItem>> slotItems;
  int slotCount = 20;
  Vec2 targetPosition{0.0f};
  float prevX = 0.0f;
  float nearestX = 999999.0f;
  int nearestIndex = 9999;
  bool reachTarget = false;
  bool reachSnapTarget = true;  // the machine is idle
  Vec2 snapPosition{0.0f};
  Ref<GameObject> wheelSnapPoint;  // the marker
  int spinsCount = 2;
  Ref<Text> spinsText;
  Ref<Animator> spinnerAnimator;  // the character
  Ref<Animator> machineAnimator;
  bool isSpinStarted = false;
  bool isSlowDown = false;
  bool tickOneByOne = false;
  Ref<GameObject> whiteScreen;
  Ref<SpinnerHandleScript> spinnerHandle;
  Ref<GameObject> rewardPanel;
  Ref<Text> rewardDescription;
  Ref<Image> rewardIcon;
  std::vector<std::string> rewardSprites;  // 0 empty, 1 erasers, 2 coins
  Ref<AudioSource> audioSource;
  Ref<AudioSource> machineAudioSource;  // the looping rush of the strip
  ClipPtr spinnerHanldeDownSound;
  ClipPtr spinnerHanldeUpSound;
  ClipPtr spinnerTickSound;
  ClipPtr spinnerSnapSound;
  ClipPtr spinnerRewardSound;
  ClipPtr spinnerEmptySound;
  ClipPtr spinnerMachineSound;
  ClipPtr buttonSound;
  std::vector<Ref<CurrencyBalance>> currencyBalances;  // redrawn after a payout

  void ShowHandleSection();
  void PullHandle();
  void Spin();
  void NextSpin();
  void ShowRewardPanel();
  void HideRewardPanel();
  // The reward panel's close: the panel goes and the lever comes back with its countdown.
  void CloseRewardPanel();
  void GiveSpinnerReward(const LootItemsClass& loot);
  void BuySpins();
  void GoMainMenu();
  void PlayButtonSound();
  void BackKey();

  float StripX() const;
  // The slot the last spin stopped on; null before the first spin has chosen one.
  SpinnerSlotItem* WinningSlot() const;

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void MakeSlots();
  void SetStripX(float x);
  void StepWheel();
  void ChooseWinner();
  // Where the strip will stop, found at the spin's start by running its travel ahead with a
  // frame like this one: the prize is known, and saved, before the strip moves.
  int PredictWinner(float frameSeconds) const;
  void FinishSpin();
  Routine ShowHandleLater(float seconds);
  Routine ShowRewardPanelLater();
  Routine LoadMainMenu();
  bool leaving_ = false;
  int promisedIndex_ = -1;  // the slot whose prize the spin under way saved
};

}  // namespace qm
