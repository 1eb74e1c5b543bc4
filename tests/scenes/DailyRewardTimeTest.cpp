// The daily reward against the clock, with the menu open: a midnight crossed offers the next
// step once, a clock set back pays nothing twice, a day already collected counts down to the
// next, and each collection moves the reminder to the next afternoon (across a month end).
#include <gtest/gtest.h>

#include "../economy/ScriptedAds.h"
#include "core/CoreFixtures.h"
#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "menus/dailyreward/DailyRewardManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/MainMenuScene.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "services/social/EmptySocialPlugin.h"

namespace qm::testing {
namespace {

using test::Local;
using PNI = PushNotificationInitializer;
constexpr float kFrame = 1.0f / 60.0f;

class DailyRewardTimeTest : public ::testing::Test {
 protected:
  DailyRewardTimeTest() : reminders(NotificationSchedule::Open({})) {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SetCurrentPlayedRound(1);
    PluginManager::adsPlugin = std::make_unique<test::ScriptedAds>();
    PluginManager::socialPlugin = std::make_unique<EmptySocialPlugin>();
    MainMenuManager::dailyRewardCollected = false;
    reminders.SetClock(&PNI::NowSeconds);
    reminders.RegisterChannel({PNI::CHANNEL_ID, "Default Channel", NotificationImportance::High, ""});
    PNI::UseService(&reminders);
    PNI::UseEngine(&engine);
    engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
  }
  ~DailyRewardTimeTest() override {
    PNI::UseService(nullptr);
    PNI::UseEngine(nullptr);
    PluginManager::adsPlugin.reset();
    PluginManager::socialPlugin.reset();
    Log::SetQuiet(false);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  // The window loses focus and gets it back, as when the player comes back to the game.
  void Refocus() {
    for (bool focused : {false, true}) {
      InputEvent event;
      event.type = InputEvent::Type::Focus;
      event.focused = focused;
      engine.input.Inject(event);
      Frames(2);
    }
  }
  MainMenuManager& menu() { return *engine.activeScene().FindObjectOfType<MainMenuManager>(); }
  DailyRewardManager& reward() { return *menu().dailyRewardManager->GetComponent<DailyRewardManager>(); }
  bool Offered() { return reward().gameObject().activeInHierarchy(); }
  void CollectAndClose() {
    reward().GiveReward(false);
    menu().HideDailyRewardPanel();
    Frames(90);
  }
  std::int64_t ReminderAt() {
    for (const LocalNotification& n : reminders.Scheduled())
      if (n.id == PNI::NOTIFICATION_TYPE_DAILY_REWARD) return n.fireAt;
    return -1;
  }
  static int Coins() { return DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin); }
  static int Erasers() { return DataStorage::GetCurrencyBalance(CurrencyName::Eraser); }

  test::ScopedTimeZone zone{"Europe/Berlin"};
  test::ScopedClock clock{Local(2027, 1, 31, 23, 50)};
  LocalNotificationService reminders;
  Engine engine{5};
};

TEST_F(DailyRewardTimeTest, AMidnightCrossedWithTheMenuOpenOffersTheNextStepOnceAndMovesTheReminder) {
  DataStorage::SaveCurrentRewardDay(2);
  DataStorage::SaveLastSessionTime(Local(2027, 1, 30, 20, 0));
  engine.LoadSceneNow("Main Menu");
  Frames(120);
  ASSERT_TRUE(Offered());
  const int coins = Coins();
  CollectAndClose();
  EXPECT_EQ(Coins(), coins + 2000);
  EXPECT_EQ(ReminderAt(), PNI::SecondsOf(Local(2027, 2, 1, 16, 30)));
  ASSERT_FALSE(Offered());
  Refocus();
  EXPECT_FALSE(Offered()) << "the same day offers nothing more";

  clock.Set(Local(2027, 2, 1, 0, 10));  // midnight passes with the menu open
  Refocus();
  ASSERT_TRUE(Offered());
  const int erasers = Erasers();
  CollectAndClose();
  EXPECT_EQ(Erasers(), erasers + 500);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 4);
  EXPECT_EQ(ReminderAt(), PNI::SecondsOf(Local(2027, 2, 2, 16, 30)));
  Refocus();
  EXPECT_FALSE(Offered());
}

TEST_F(DailyRewardTimeTest, AClockSetBackAfterACollectionPaysNothingTwiceAndLosesNoStep) {
  DataStorage::SaveCurrentRewardDay(0);
  DataStorage::SaveLastSessionTime(Local(2027, 1, 30, 20, 0));
  engine.LoadSceneNow("Main Menu");
  Frames(120);
  ASSERT_TRUE(Offered());
  CollectAndClose();
  const int coins = Coins();
  clock.Set(Local(2027, 1, 29, 12, 0));  // the player puts the clock two days back
  Refocus();
  EXPECT_FALSE(Offered());
  clock.Set(Local(2027, 1, 31, 23, 59));  // and forward to the day it was
  Refocus();
  EXPECT_FALSE(Offered());
  EXPECT_EQ(Coins(), coins);
  clock.Set(Local(2027, 2, 1, 9, 0));  // the next day gives the next step, not the first again
  Refocus();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(reward().currentDayText->text, "Day 2");
}

TEST_F(DailyRewardTimeTest, AManualOpenOnACollectedDayCountsDownAndOffersTheRewardAtMidnight) {
  DataStorage::SaveCurrentRewardDay(3);
  DataStorage::SaveLastSessionTime(Local(2027, 1, 31, 9, 0));  // collected this morning
  engine.LoadSceneNow("Main Menu");
  Frames(120);
  ASSERT_FALSE(Offered());
  menu().ShowDailyRewardPanel();  // the menu's daily reward button
  Frames(2);
  ASSERT_TRUE(Offered());
  EXPECT_EQ(reward().currentDayText->text, "Next reward in 0:10:00");
  EXPECT_EQ(reward().currentRewardText->text, "Collected");
  EXPECT_FALSE(reward().collectButton->interactable);
  EXPECT_FALSE(reward().multiplyButton->interactable);
  const int erasers = Erasers();
  reward().GiveReward(false);
  EXPECT_EQ(Erasers(), erasers);

  clock.Advance(5 * 60);
  Frames(1);
  EXPECT_EQ(reward().currentDayText->text, "Next reward in 0:05:00");
  clock.Set(Local(2027, 2, 1, 0, 0, 1));  // midnight passes with the panel open
  Frames(1);
  EXPECT_TRUE(reward().collectButton->interactable);
  EXPECT_TRUE(reward().multiplyButton->interactable);
  EXPECT_EQ(reward().currentDayText->text, "Day 4");
  EXPECT_EQ(reward().currentRewardText->text, "500 erasers");
  CollectAndClose();
  EXPECT_EQ(Erasers(), erasers + 500);
}

}  // namespace
}  // namespace qm::testing
