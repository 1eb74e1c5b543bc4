// DailyRewardManager: the daily reward panel of the main menu. It shows the seven-step
// calendar with today's step, pays it once (or, after a rewarded video, `videoMultiplier`
// times), moves the calendar on a step and stamps the days collected so far. Once today's
// reward is taken the panel says so, counts down to the next one and its collect buttons
// stay off until then.
#pragma once

#include <string>
#include <vector>

#include "core/LocalTime.h"
#include "economy/dailyreward/DailyRewardCalendar.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class Button;
class Image;
class MainMenuManager;
class Text;
class WarningPopup;

class DailyRewardManager : public ComponentOf<DailyRewardManager> {
 public:
  std::vector<Ref<Animator>> dayMarkers;  // seven, in day order; trigger "collected"
  std::vector<Ref<Text>> rewardValueTexts;
  int currentRewardDay = 0;
  Ref<MainMenuManager> _mainMenuManager;
  int videoMultiplier = 1;
  Ref<Text> currentDayText;
  Ref<Text> currentRewardText;
  Ref<Image> rewardImage;
  std::string eraserSprite = "eraser";
  std::string coinSprite = "coin";
  Ref<Text> multiplyButtonText;
  Ref<Animator> pathAnimation;  // trigger "ShowPath"
  Ref<WarningPopup> warningPopup;
  DailyRewardCalendar calendar;
  Ref<Button> collectButton;
  Ref<Button> multiplyButton;
  std::string collectedSprite = "shop/check_mark";  // beside "Collected" once today's is taken

  // A fresh install's reward on the DaridEzer stores, before its first new day.
  static bool WelcomeGift();
  // Today's reward is still to be collected.
  static bool IsRewardDue() { return DailyRewardCalendar::NewDay() || WelcomeGift(); }

  void ShowDailyReward(bool automatic, MainMenuManager* mainMenuManager);
  // The two collect buttons: once, or with the video multiplier.
  void CollectOnce() { GiveReward(false); }
  void CollectWithVideo() { GiveReward(true); }
  void GiveReward(bool multipliedReward);
  // Pays and moves the calendar on; a day already collected pays nothing.
  void GiveRewardTimes(int rewardMultiplier);
  void Update() override;

  CurrencyName GetDayRewardType(int day) const { return calendar.GetDayRewardType(day); }
  int GetDayRewardAmount(int day) const { return calendar.GetDayRewardAmount(day); }

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  std::string RewardText(int day) const;
  void OfferVideo();
  void SayNoVideo(const char* messagePhrase);
  void SetMusic(MainMenuMusicState state);
  // Offers today's reward, or shows it collected with the time to the next one.
  void ShowCollectedState(bool collected);
  void ShowTimeToNextReward();

  bool showingCollected_ = false;
  LocalTime nextRewardAt_ = LocalTime::FromUtcTicks(0);
};

}  // namespace qm
