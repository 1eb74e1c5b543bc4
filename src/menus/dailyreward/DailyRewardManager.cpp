/*
 * Fills the reward panel, pays the day's step and counts down to the next one. ShowDailyReward
 * writes the offer and lets ShowCollectedState overwrite it when nothing is due; from then on
 * Update refreshes the countdown until it runs out and ShowDailyReward runs again. Both buttons
 * enter through GiveReward, which pays at once or goes through the popup and a video, and both
 * ways of paying end in GiveRewardTimes. currentRewardDay, counted from 0, carries the chosen step
 * between these calls.
 */
#include "menus/dailyreward/DailyRewardManager.h"

#include <cmath>

#include "core/DataStorage.h"
#include "core/Enumerations.h"
#include "core/IAdsPlugin.h"
#include "core/PluginManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/popups/WarningPopup.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

// Puts the number wherever the translated phrase holds NNNN, so each language can place it where
// its grammar needs it.
std::string Filled(Engine& engine, const char* phrase, int value) {
  return ReplaceAll(engine.System<Localization>().Translate(phrase), "NNNN", std::to_string(value));
}

}  // namespace

std::string DailyRewardManager::RewardText(int day) const {
  const bool erasers = GetDayRewardType(day) == CurrencyName::Eraser;
  return Filled(engine(), erasers ? "Spinner/Rewards/N Erasers" : "Spinner/Rewards/N Coins", GetDayRewardAmount(day));
}

bool DailyRewardManager::WelcomeGift() {
  const TargetAppstore store = PluginManager::targetAppStore;
  // GiveRewardTimes sets dailyRewardCollected, which ends this gift; otherwise IsRewardDue would
  // stay true for the whole first session on these stores.
  return Initialize::IS_FIRST_SESSION && !MainMenuManager::dailyRewardCollected &&
         (store == TargetAppstore::DaridEzer_iOS || store == TargetAppstore::DaridEzer_Android);
}

// The menu is kept in _mainMenuManager for the later steps, which open panels and switch music;
// without one they skip those parts.
void DailyRewardManager::ShowDailyReward(bool /*automatic*/, MainMenuManager* mainMenuManager) {
  _mainMenuManager = mainMenuManager;
  currentRewardDay = DailyRewardCalendar::CurrentStep();
  Log::Info("currentRewardDay: ", currentRewardDay);
  if (currentRewardText) currentRewardText->text = RewardText(currentRewardDay);
  if (rewardImage)
    rewardImage->sprite = GetDayRewardType(currentRewardDay) == CurrencyName::Eraser ? eraserSprite : coinSprite;
  // Steps count from 0 but days are shown from 1: step 2 reads as day 3.
  if (currentDayText) currentDayText->text = Filled(engine(), "Main Menu/Daily Reward/Day N", currentRewardDay + 1);
  if (multiplyButtonText) multiplyButtonText->text = Filled(engine(), "Main Menu/Daily Reward/Collect NX", videoMultiplier);
  for (size_t day = 0; day < rewardValueTexts.size(); ++day)
    if (rewardValueTexts[day]) rewardValueTexts[day]->text = RewardText(static_cast<int>(day));
  // This has to come last: when today's reward is collected it replaces the reward line, the
  // picture and the day line written above.
  ShowCollectedState(!IsRewardDue());
}

// Collected: the day line counts down to the next reward and the reward line says
// "Collected" beside a tick; the collect buttons stay off until the next day.
void DailyRewardManager::ShowCollectedState(bool collected) {
  showingCollected_ = collected;
  for (Button* button : {collectButton.get(), multiplyButton.get()})
    if (button) button->interactable = !collected;
  if (!collected) return;
  if (currentRewardText)
    currentRewardText->text = engine().System<Localization>().Translate("Main Menu/Daily Reward/Collected");
  if (rewardImage) rewardImage->sprite = collectedSprite;
  // Set before the call below, which measures the remaining time against it, as Update does each
  // frame afterwards.
  nextRewardAt_ = DailyRewardCalendar::NextDayStarts();
  ShowTimeToNextReward();
}

void DailyRewardManager::ShowTimeToNextReward() {
  const double seconds = nextRewardAt_.SecondsSince(LocalTime::Now());
  if (seconds <= 0.0) {  // midnight passed with the panel open: today's reward is offered
    // Makes the whole choice again; once the reward is due, showingCollected_ becomes false and
    // Update stops counting.
    ShowDailyReward(false, _mainMenuManager.get());
    return;
  }
  // Rounding up keeps the last second visible: 0.3 s left counts as 1, and 0 is not shown.
  if (currentDayText)
    currentDayText->text =
        ReplaceAll(engine().System<Localization>().Translate("Main Menu/Daily Reward/Next Reward In"), "NNNN",
                   MainMenuManager::FormatCountdown(static_cast<int>(std::ceil(seconds))));
}

void DailyRewardManager::Update() {
  if (showingCollected_) ShowTimeToNextReward();
}

void DailyRewardManager::GiveReward(bool multipliedReward) {
  // Read again at the press, because the step filled in when the panel opened may be out of date.
  currentRewardDay = DataStorage::GetCurrentRewardDay();
  if (!IsRewardDue()) {  // a press that slipped past the disabled buttons: no video for nothing
    Log::Info("daily reward: today's is already collected");
    ShowCollectedState(true);
    return;
  }
  if (!multipliedReward) {
    GiveRewardTimes(1);
    return;
  }
  MainMenuManager* menu = _mainMenuManager.get();
  WarningPopup* popup = warningPopup.get();
  if (!popup) return;
  popup->gameObject().SetActive(true);
  if (menu) {
    menu->OpenPanel(popup->gameObject());
    Log::Info("windows: ", menu->PanelTransformList().size());
  }
  IAdsPlugin* ads = PluginManager::adsPlugin.get();
  if (ads && ads->IsRewardedAdAvailable())
    OfferVideo();
  else
    SayNoVideo("Popup Messages/Ads Messages/No ads available");
}

void DailyRewardManager::OfferVideo() {
  Localization& words = engine().System<Localization>();
  // The callbacks run later, so they hold a Ref they can test rather than a bare this.
  Ref<DailyRewardManager> self(this);
  warningPopup->Init(Filled(engine(), "Main Menu/Daily Reward/NX Daily Reward", videoMultiplier),
                     Filled(engine(), "Main Menu/Daily Reward/NX Popup message", videoMultiplier),
                     words.Translate("General/Yes"), words.Translate("General/No"), [self] {
                       // Looked up afresh when the popup's action runs, since GiveReward tested
                       // the plugin at an earlier moment.
                       IAdsPlugin* ads = PluginManager::adsPlugin.get();
                       if (!self || !ads) return;
                       // The answers may come after the menu is gone: they then change nothing.
                       ads->ShowRewardedAds(
                           [self](bool) {
                             if (self) self->SetMusic(MainMenuMusicState::MuteMusic);
                           },
                           [self](bool watched) {
                             if (!self) return;
                             // The popup is hidden only on success; a failure keeps it and reuses
                             // it for the message.
                             if (watched) {
                               if (MainMenuManager* menu = self->_mainMenuManager.get()) menu->HideWarningPanel();
                               self->GiveRewardTimes(self->videoMultiplier);
                             } else {
                               self->SayNoVideo("Popup Messages/Ads Messages/Ad present failed");
                             }
                             // Runs for both outcomes, undoing the mute made by the first
                             // callback.
                             self->SetMusic(MainMenuMusicState::Normal);
                           });
                     });
}

void DailyRewardManager::SayNoVideo(const char* messagePhrase) {
  Localization& words = engine().System<Localization>();
  if (warningPopup)
    warningPopup->Init(words.Translate("Popup Messages/Ads Messages/Video Ads"), words.Translate(messagePhrase),
                       words.Translate("General/OK"), "");
}

void DailyRewardManager::SetMusic(MainMenuMusicState state) {
  if (MainMenuManager* menu = _mainMenuManager.get()) menu->SetMusicState(state);
}

void DailyRewardManager::GiveRewardTimes(int rewardMultiplier) {
  // Pay decides whether the step is paid. WelcomeGift has to be asked before dailyRewardCollected
  // is set below, since that makes it false.
  if (!calendar.Pay(currentRewardDay, rewardMultiplier, WelcomeGift())) {
    ShowCollectedState(true);
    return;
  }
  // Tomorrow afternoon's reminder replaces the one for today.
  PushNotificationInitializer::CancelNotificationsOfType(PushNotificationInitializer::NOTIFICATION_TYPE_DAILY_REWARD);
  PushNotificationInitializer::GenerateDailyRewardNotification();
  MainMenuManager::dailyRewardCollected = true;
  if (MainMenuManager* menu = _mainMenuManager.get()) Log::Info("windows: ", menu->PanelTransformList().size());
  if (pathAnimation) pathAnimation->SetTrigger("ShowPath");
  // Stamps every step up to and including the one just paid: step 2 triggers markers 0, 1 and 2.
  // The size check covers a panel with fewer markers.
  for (int day = 0; day <= currentRewardDay && day < static_cast<int>(dayMarkers.size()); ++day)
    if (dayMarkers[static_cast<size_t>(day)]) dayMarkers[static_cast<size_t>(day)]->SetTrigger("collected");
  ShowCollectedState(true);
}

const MethodTable* DailyRewardManager::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("CollectOnce", &DailyRewardManager::CollectOnce)
                                       .Add("CollectWithVideo", &DailyRewardManager::CollectWithVideo);
  return &table;
}

void DailyRewardManager::RemapReferences(const CloneMap& map) {
  map.RemapAll(_mainMenuManager, currentDayText, currentRewardText, rewardImage, multiplyButtonText, pathAnimation,
               warningPopup, collectButton, multiplyButton);
  // Refs inside vectors are remapped one at a time; a new Ref member must be added to this method
  // by hand as well.
  for (Ref<Animator>& marker : dayMarkers) map.Remap(marker);
  for (Ref<Text>& text : rewardValueTexts) map.Remap(text);
}

}  // namespace qm
