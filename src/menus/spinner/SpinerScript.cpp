/*
 * Runs one spin as a chain of steps held apart by flags and pauses. The lever panel calls
 * PullHandle, which marks the spin as under way; Spin then rebuilds the slots, picks a target,
 * forecasts the prize and records it before the strip moves. Update drives StepWheel frame by
 * frame through travel and snap until FinishSpin pays the slot on the marker. isSpinStarted covers
 * the time from an accepted pull to the reward panel, while reachSnapTarget is false only while
 * the strip itself moves. Closing the panel brings the lever back.
 */
#include "menus/spinner/SpinerScript.h"

#include <cmath>
#include <vector>

#include "core/DataStorage.h"
#include "core/LocalTime.h"
#include "economy/CurrencyBalance.h"
#include "economy/spinner/LootItemsClass.h"
#include "economy/spinner/SpinnerWait.h"
#include "menus/spinner/SpinnerHandleScript.h"
#include "menus/spinner/SpinnerSlotItem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/standins/Analytics.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/notifications/PushNotificationInitializer.h"

namespace qm {
namespace {

// t is held to 0..1 so that a long frame lands on the goal instead of passing it: in the snap, a
// frame of 0.2 s gives 7.5 * 0.2 = 1.5, which counts as 1.
float Lerp(float from, float to, float t) { return from + (to - from) * std::fmin(std::fmax(t, 0.0f), 1.0f); }

void Fire(const Ref<Animator>& animator, const char* trigger) {
  if (Animator* a = animator.get()) a->SetTrigger(trigger);
}

}  // namespace

// The strip rests after this, because reachSnapTarget starts out true and StepWheel is skipped
// until Spin clears it.
void SpinerScript::Start() {
  if (Animator* cover = loadingImage.get()) cover->gameObject().SetActive(true);
  MakeSlots();
  targetPosition = Vec2(StripX(), 0.0f);
  StartCoroutine(ShowHandleLater(kShowHandleDelay));
}

float SpinerScript::StripX() const { return wheel ? wheel->transform().localPosition.x : 0.0f; }

void SpinerScript::SetStripX(float x) {
  if (GameObject* strip = wheel.get()) strip->transform().localPosition = Vec3(x, 0.0f, 0.0f);
}

// Slot i sits i slot widths left of the strip's origin. Old slots go at the end of the frame.
void SpinerScript::MakeSlots() {
  for (Ref<SpinnerSlotItem>& slot : slotItems)
    if (slot) engine().Destroy(slot->gameObject());
  // The list is emptied at once, so slots still waiting to be destroyed are no longer moved or
  // considered as winners.
  slotItems.clear();
  // With no strip or template the list stays empty; a spin then finds no winner and pays
  // LootItemType::Null.
  if (!wheel || !slotTemplate) {
    Log::Error("spinner: the strip or its slot template is missing");
    return;
  }
  for (int i = 0; i < slotCount; ++i) {
    GameObject& object = scene().Instantiate(*slotTemplate, wheel.get());
    object.name = "Slot " + std::to_string(i + 1);
    object.transform().localPosition = Vec3(-static_cast<float>(i) * kSlotWidth, 0.0f, 0.0f);
    slotItems.emplace_back(object.GetComponent<SpinnerSlotItem>());
  }
}

Routine SpinerScript::ShowHandleLater(float seconds) {
  co_await Wait(seconds);
  ShowHandleSection();
}

// Several delayed calls end here, so a spin that has begun meanwhile must keep the lever away.
void SpinerScript::ShowHandleSection() {
  if (isSpinStarted) return;
  if (GameObject* dim = whiteScreen.get()) dim->SetActive(true);
  if (SpinnerHandleScript* lever = spinnerHandle.get()) lever->Show();
}

// The character is told whether the lever was ready, so an empty pull is animated too. Only a
// ready pull sets isSpinStarted; after an empty one the lever returns by itself.
void SpinerScript::PullHandle() {
  if (isSpinStarted) return;  // a second pull while the strip runs changes nothing
  const bool ready = spinnerHandle && spinnerHandle->isReady;
  Fire(spinnerAnimator, "pull handle");
  if (Animator* character = spinnerAnimator.get()) character->SetBool("has spin", ready);
  isSpinStarted = ready;
  if (!ready) StartCoroutine(ShowHandleLater(kLeverBackAfterEmptyPull));
}

// Needs a ready lever and a resting strip. The order matters: PredictWinner reads the strip's
// position, the new slots, prevX and targetPosition, so all of them are set before it runs.
void SpinerScript::Spin() {
  SpinnerHandleScript* lever = spinnerHandle.get();
  if (!lever || !lever->isReady || !reachSnapTarget) return;
  SetStripX(kStripStartX);
  MakeSlots();
  // Pretends that the last step was 10 long. That is above both 7 and 0.35, so the first frame
  // neither reports a slowdown nor ends the travel.
  prevX = StripX() - 10.0f;
  // ChooseWinner accepts only a smaller distance than the one stored, so the last spin's result
  // has to be cleared.
  nearestX = 999999.0f;
  nearestIndex = 9999;
  reachTarget = false;
  // From 147 to a target of 8000..19999 is about 56 to 142 slot widths, or roughly 3 to 7 turns of
  // a 20-slot strip.
  targetPosition = Vec2(static_cast<float>(random().Range(kTargetMin, kTargetMax)), 0.0f);
  if (AudioSource* rush = machineAudioSource.get()) {
    rush->clip = spinnerMachineSound;
    rush->loop = true;
    rush->pitch = kRushPitch;
    rush->Play();
  }
  --spinsCount;
  if (Animator* machine = machineAnimator.get()) machine->SetBool("working", true);
  isSlowDown = false;
  tickOneByOne = false;
  // From here on Update moves the strip.
  reachSnapTarget = false;
  constexpr float kUsualFrame = 1.0f / 60.0f;
  // A frame time of zero would give a step of zero and end the forecast at the starting position,
  // so a 60th of a second stands in.
  promisedIndex_ = PredictWinner(time().deltaTime > 0.0f ? time().deltaTime : kUsualFrame);
  const SpinnerSlotItem* promised = promisedIndex_ >= 0 ? slotItems[static_cast<size_t>(promisedIndex_)].get() : nullptr;
  // The forecast prize is recorded now, and PayPrize follows only when the strip has stopped. A
  // forecast of -1, with no slot found, is recorded as Null.
  SpinnerWait::RecordSpin(promised ? promised->Prize() : LootItemsClass(LootItemType::Null, 1));
  lever->SpinStarted();
  PushNotificationInitializer::GenerateSpinnerNotification(LocalTime::Now().AddHours(3));
  Analytics::CustomEvent("Spinner Machine", {{"Event", "Started"}});
}

void SpinerScript::Update() {
  if (!reachSnapTarget) StepWheel();
  if (input().backKeyDown()) BackKey();
}

void SpinerScript::BackKey() {
  if (openPanel)
    CloseRewardPanel();
  else
    GoMainMenu();
}

// Travel and snap share prevX, the position before the latest step, so StripX() - prevX is the
// length of that step. Each travel step covers a share of the remaining gap: at 60 frames a second
// 0.65 / 60 is about 0.0108, so a gap of 7853 gives a first step of about 85, and steps shrink
// from there.
void SpinerScript::StepWheel() {
  const float dt = time().deltaTime;
  const float wrap = static_cast<float>(slotCount) * kSlotWidth;
  for (Ref<SpinnerSlotItem>& slot : slotItems) {
    if (!slot) continue;
    Transform& place = slot->transform();
    // A slot past x = 300 goes back by one whole strip, which keeps the spacing even. With 20
    // slots of 140, slot 0 drops from 0 to -2800, just 140 left of slot 19 at -2660.
    if (place.localPosition.x + StripX() > kWrapRightOf) {
      place.localPosition = place.localPosition - Vec3(wrap, 0.0f, 0.0f);
      // One slot wraps for each slot width travelled, which gives the ticking its rhythm.
      if (tickOneByOne && audioSource) audioSource->PlayOneShot(spinnerTickSound);
    }
  }
  // Steps under 7 let the machine and the character go idle; isSlowDown makes this happen once per
  // spin.
  if (!isSlowDown && StripX() - prevX < kSlowDownBelow) {
    if (Animator* machine = machineAnimator.get()) machine->SetBool("working", false);
    Fire(spinnerAnimator, "go idle");
    isSlowDown = true;
  }
  if (!reachTarget) {
    // At 60 frames a second a step falls under 0.35 when about 32 units remain, so the strip stops
    // a little short of the target and the snap does the rest.
    if (StripX() - prevX >= kTravelStopsBelow) {
      prevX = StripX();
      SetStripX(Lerp(StripX(), targetPosition.x, kTravelFactor * dt));
      const float moved = StripX() - prevX;
      if (!tickOneByOne) {
        if (AudioSource* rush = machineAudioSource.get()) rush->pitch = Lerp(rush->pitch, 1.0f, kPitchFactor * dt);
        // The rush gives way to single ticks once a step is under 12, at 60 frames a second with
        // about 1100 units, or seven to eight ticks, still to go.
        if (moved < kTickBelow) {
          tickOneByOne = true;
          if (machineAudioSource) machineAudioSource->Stop();
        }
      }
      return;
    }
    // Runs once per spin, since it sets reachTarget; the first snap step follows in the same
    // frame.
    ChooseWinner();
  }
  SetStripX(Lerp(StripX(), snapPosition.x, kSnapFactor * dt));
  // At 60 frames a second each snap step is an eighth of the gap, so a step under 0.5 means that
  // fewer than 4 units were left.
  if (std::fabs(StripX() - prevX) < kSnapStopsBelow) {
    SetStripX(snapPosition.x);  // the last few pixels: the winner sits square on the marker
    FinishSpin();
    return;
  }
  prevX = StripX();
}

// The same steps, in the same float arithmetic, as the frames of StepWheel's travel: with
// frames of equal length the strip stops exactly where this says.
int SpinerScript::PredictWinner(float frameSeconds) const {
  std::vector<float> slots;
  // A missing slot still takes an entry, so that indexes here match those of slotItems; the search
  // below skips it.
  for (const Ref<SpinnerSlotItem>& slot : slotItems) slots.push_back(slot ? slot->transform().localPosition.x : 0.0f);
  const float wrap = static_cast<float>(slotCount) * kSlotWidth;
  float strip = StripX();
  float before = prevX;
  // Wrapping comes before the stop test, as in StepWheel. The loop ends because each step is a
  // fixed share of a shrinking gap.
  while (true) {
    for (float& x : slots)
      if (x + strip > kWrapRightOf) x = x - wrap;
    if (strip - before < kTravelStopsBelow) break;
    before = strip;
    strip = Lerp(strip, targetPosition.x, kTravelFactor * frameSeconds);
  }
  const float marker = wheelSnapPoint ? wheelSnapPoint->transform().localPosition.x : 0.0f;
  int nearest = -1;
  float nearestDistance = 999999.0f;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slotItems[i]) continue;
    const float distance = std::fabs(marker - (slots[i] + strip));
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

// A slot's place plus the strip's gives its position beside the marker, which holds when strip and
// marker share a parent. On equal distances the lower index wins, as in PredictWinner.
void SpinerScript::ChooseWinner() {
  const float marker = wheelSnapPoint ? wheelSnapPoint->transform().localPosition.x : 0.0f;
  for (size_t i = 0; i < slotItems.size(); ++i) {
    if (!slotItems[i]) continue;
    const float distance = std::fabs(marker - (slotItems[i]->transform().localPosition.x + StripX()));
    if (distance < nearestX) {
      nearestX = distance;
      nearestIndex = static_cast<int>(i);
    }
  }
  // Frames of uneven length can stop the strip a slot off the forecast; the player is paid
  // the slot the strip shows, and the saved prize goes with that payment.
  if (nearestIndex != promisedIndex_)
    Log::Info("spinner: the strip stopped on slot ", nearestIndex, ", not the forecast ", promisedIndex_);
  // The strip must go where slot plus strip equals marker. With the marker at 0 and the winner at
  // -8120, a strip stopped at 8100 snaps on to 8120. With no winner it stays put.
  if (SpinnerSlotItem* winner = WinningSlot())
    snapPosition = Vec2(marker - winner->transform().localPosition.x, 0.0f);
  else
    snapPosition = Vec2(StripX(), 0.0f);
  reachTarget = true;
  if (audioSource) audioSource->PlayOneShot(spinnerSnapSound);
}

// The starting value 9999 falls outside the list, so it reads as no winner.
SpinnerSlotItem* SpinerScript::WinningSlot() const {
  if (nearestIndex < 0 || nearestIndex >= static_cast<int>(slotItems.size())) return nullptr;
  return slotItems[static_cast<size_t>(nearestIndex)].get();
}

// Setting reachSnapTarget stops further StepWheel calls, so each spin is paid once. The prize
// comes from the slot shown, not from promisedIndex_.
void SpinerScript::FinishSpin() {
  reachSnapTarget = true;
  SpinnerSlotItem* winner = WinningSlot();
  const LootItemsClass prize = winner ? winner->Prize() : LootItemsClass(LootItemType::Null, 1);
  Fire(spinnerAnimator, prize.lootType == LootItemType::Null ? "fuck" : "yeah");
  GiveSpinnerReward(prize);
  if (audioSource) audioSource->PlayOneShot(spinnerTickSound);
}

// Pays first and redraws the balances afterwards, so the labels are refreshed once the prize is
// in. A value of 25 replaces NNNN in the translated phrase; if rewardSprites is too short, the
// icon keeps its picture.
void SpinerScript::GiveSpinnerReward(const LootItemsClass& loot) {
  Localization& words = engine().System<Localization>();
  auto describe = [&](const char* phrase, size_t sprite) {
    if (rewardDescription)
      rewardDescription->text = ReplaceAll(words.Translate(phrase), "NNNN", std::to_string(loot.lootValue));
    if (rewardIcon && sprite < rewardSprites.size()) rewardIcon->sprite = rewardSprites[sprite];
  };
  SpinnerWait::PayPrize(loot);
  const char* result = "Empty";
  switch (loot.lootType) {
    case LootItemType::Eraser:
      describe("Spinner/Rewards/N Erasers", 1);
      result = "Erasers";
      break;
    case LootItemType::Score:
      describe("Spinner/Rewards/N Coins", 2);
      result = "Coins";
      break;
    default:  // nothing: the strip never holds tickets or items, and they would pay nothing here
      describe("Spinner/Rewards/Empty", 0);
      break;
  }
  if (audioSource) audioSource->PlayOneShot(loot.lootType == LootItemType::Eraser || loot.lootType == LootItemType::Score
                                                ? spinnerRewardSound
                                                : spinnerEmptySound);
  Analytics::CustomEvent("Spinner Machine", {{"Result", result}});
  for (Ref<CurrencyBalance>& balance : currencyBalances)
    if (balance) balance->UpdateBalance();
  StartCoroutine(ShowRewardPanelLater());
}

// isSpinStarted stays set through the pause, which also keeps GoMainMenu and the lever blocked
// until the panel is up.
Routine SpinerScript::ShowRewardPanelLater() {
  co_await Wait(kRewardPanelDelay);
  ShowRewardPanel();
  isSpinStarted = false;
}

void SpinerScript::ShowRewardPanel() {
  if (GameObject* panel = rewardPanel.get()) {
    panel->SetActive(true);
    openPanel = rewardPanel;
  }
}

// openPanel is cleared at once, while the panel may still be animating out, so the next back key
// goes to the menu.
void SpinerScript::HideRewardPanel() {
  Fire(rewardPanel ? Ref<Animator>(rewardPanel->GetComponent<Animator>()) : Ref<Animator>(), "hide");
  openPanel.reset();
}

// A repeated close finds openPanel empty and does nothing.
void SpinerScript::CloseRewardPanel() {
  if (!openPanel) return;
  HideRewardPanel();
  ShowHandleSection();
}

// Only reads the ticket balance; no ticket is taken here.
void SpinerScript::NextSpin() {
  const int tickets = DataStorage::GetCurrencyBalance(CurrencyName::SpinnerTicket);
  Log::Info("Remained Spinner Tickets: ", tickets);
  if (tickets > 0) ShowHandleSection();
}

void SpinerScript::BuySpins() {
  spinsCount += 3;
  if (spinsText) spinsText->text = std::to_string(spinsCount);
}

// Refused during a spin, so the player cannot leave before the payout. leaving_ stays set, so
// repeated presses start one load.
void SpinerScript::GoMainMenu() {
  if (isSpinStarted || leaving_) return;
  leaving_ = true;
  PlayButtonSound();
  StartCoroutine(LoadMainMenu());
}

Routine SpinerScript::LoadMainMenu() {
  if (Animator* cover = loadingImage.get()) {
    cover->gameObject().SetActive(true);
    cover->SetTrigger("show");
  }
  // Gives the cover time to close before the scene changes.
  co_await Wait(kLeaveDelay);
  engine().LoadScene("Main Menu");
}

void SpinerScript::PlayButtonSound() {
  if (audioSource && buttonSound) audioSource->PlayOneShot(buttonSound);
}

// The table is built on the first call and then shared by every instance. Methods are found by
// these strings, so renaming one also means changing whatever calls it by name.
const MethodTable* SpinerScript::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("ShowHandleSection", &SpinerScript::ShowHandleSection)
                                       .Add("PullHandle", &SpinerScript::PullHandle)
                                       .Add("Spin", &SpinerScript::Spin)
                                       .Add("NextSpin", &SpinerScript::NextSpin)
                                       .Add("ShowRewardPanel", &SpinerScript::ShowRewardPanel)
                                       .Add("HideRewardPanel", &SpinerScript::HideRewardPanel)
                                       .Add("CloseRewardPanel", &SpinerScript::CloseRewardPanel)
                                       .Add("BuySpins", &SpinerScript::BuySpins)
                                       .Add("GoMainMenu", &SpinerScript::GoMainMenu)
                                       .Add("PlayButtonSound", &SpinerScript::PlayButtonSound);
  return &table;
}

// A new Ref field belongs here too, or a copied object would keep pointing at the original's
// parts.
void SpinerScript::RemapReferences(const CloneMap& map) {
  map.RemapAll(loadingImage, wheel, openPanel, slotTemplate, wheelSnapPoint, spinsText, spinnerAnimator,
               machineAnimator, whiteScreen, spinnerHandle, rewardPanel, rewardDescription, rewardIcon, audioSource,
               machineAudioSource);
  for (Ref<SpinnerSlotItem>& slot : slotItems) map.Remap(slot);
  for (Ref<CurrencyBalance>& balance : currencyBalances) map.Remap(balance);
}

}  // namespace qm
