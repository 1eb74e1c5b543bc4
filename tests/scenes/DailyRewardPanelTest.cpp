// The daily reward panel in the main menu: offered on a new day, paid once or by a video,
// and the popup's answers when there is no video or it fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../economy/ScriptedAds.h"
#include "core/DataStorage.h"
#include "core/LocalTime.h"
#include "core/PluginManager.h"
#include "menus/dailyreward/DailyRewardManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/popups/WarningPopup.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/MainMenuScene.h"
#include "services/social/EmptySocialPlugin.h"

namespace qm::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DailyRewardPanelTest : public ::testing::Test {
 protected:
  DailyRewardPanelTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SetCurrentPlayedRound(1);
    auto scripted = std::make_unique<test::ScriptedAds>();
    ads = scripted.get();
    PluginManager::adsPlugin = std::move(scripted);
    // With both slots filled the menu keeps them rather than making the registry anew.
    PluginManager::socialPlugin = std::make_unique<EmptySocialPlugin>();
    MainMenuManager::dailyRewardCollected = false;
    engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
  }
  ~DailyRewardPanelTest() override {
    PluginManager::adsPlugin.reset();
    PluginManager::socialPlugin.reset();
    Log::SetQuiet(false);
  }
  void OpenMenu() {
    engine.LoadSceneNow("Main Menu");
    for (int i = 0; i < 120; ++i) engine.Step(kFrame);
  }
  // The last collection was yesterday, as far as the calendar can tell.
  // (On the first day of a year the calendar ignores the year and sees no new day.)
  void Yesterday() {
    if (LocalTime::Now().DayOfYear() == 1) GTEST_SKIP() << "the first day of a year offers no reward until day 2";
    DataStorage::SaveLastSessionTime(LocalTime::Now().AddHours(-24));
  }
  MainMenuManager& menu() { return *engine.activeScene().FindObjectOfType<MainMenuManager>(); }
  DailyRewardManager& reward() { return *menu().dailyRewardManager->GetComponent<DailyRewardManager>(); }
  bool Offered() { return reward().gameObject().activeInHierarchy(); }
  static int Coins() { return DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin); }
  static int Erasers() { return DataStorage::GetCurrencyBalance(CurrencyName::Eraser); }

  test::ScriptedAds* ads = nullptr;
  Engine engine{5};
};

TEST_F(DailyRewardPanelTest, ANewDayOffersTodaysStepOnceAndTheSameDayNoMore) {
  Yesterday();
  OpenMenu();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(reward().currentDayText->text, "Day 1");
  EXPECT_EQ(reward().currentRewardText->text, "600 coins");
  const int coins = Coins();
  reward().GiveReward(false);
  EXPECT_EQ(Coins(), coins + 600);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);
  EXPECT_TRUE(MainMenuManager::dailyRewardCollected);

  OpenMenu();  // back to the menu on the same day
  EXPECT_FALSE(Offered());
}

TEST_F(DailyRewardPanelTest, AWatchedVideoPaysTwiceAndAFailedOnePaysNothing) {
  Yesterday();
  OpenMenu();
  ASSERT_TRUE(Offered());
  const int coins = Coins();
  reward().GiveReward(true);
  WarningPopup& popup = *reward().warningPopup;
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.titleText->text, "x2 daily reward");
  popup.button1->onClick.Invoke();  // "Yes": the video
  ASSERT_TRUE(ads->underWay());
  ads->Finish(false);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 0) << "a failed video takes no step";

  popup.button1->onClick.Invoke();  // the failure's "OK" closes it
  reward().GiveReward(true);
  popup.button1->onClick.Invoke();
  ads->Finish(true);
  EXPECT_EQ(Coins(), coins + 1200);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);
}

TEST_F(DailyRewardPanelTest, AfterPayingBothButtonsAreOffAndNoPressPaysAgain) {
  Yesterday();
  OpenMenu();
  ASSERT_TRUE(Offered());
  const int coins = Coins();
  reward().collectButton->onClick.Invoke();
  EXPECT_EQ(Coins(), coins + 600);
  EXPECT_FALSE(reward().collectButton->interactable);
  EXPECT_FALSE(reward().multiplyButton->interactable);
  EXPECT_EQ(reward().currentRewardText->text, "Collected");
  EXPECT_THAT(reward().currentDayText->text, ::testing::StartsWith("Next reward in "));

  // Presses that get past the switched-off buttons (a script, a double tap in one frame).
  for (int press = 0; press < 3; ++press) {
    reward().collectButton->onClick.Invoke();
    reward().multiplyButton->onClick.Invoke();
  }
  EXPECT_FALSE(reward().warningPopup->gameObject().activeSelf()) << "no video offered for a reward already taken";
  EXPECT_EQ(ads->rewardedShown, 0);
  EXPECT_EQ(Coins(), coins + 600);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);
}

TEST_F(DailyRewardPanelTest, TheVideoPathPaysOnceADayWhicheverButtonCameFirst) {
  Yesterday();
  OpenMenu();
  const int coins = Coins();
  reward().GiveReward(true);
  reward().warningPopup->button1->onClick.Invoke();  // "Yes": the video
  ASSERT_TRUE(ads->underWay());
  reward().GiveReward(false);  // Collect pressed while the video plays
  EXPECT_EQ(Coins(), coins + 600);
  ads->Finish(true);
  EXPECT_EQ(Coins(), coins + 600) << "the video's end finds today collected";
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);

  Yesterday();  // a new day: the video alone, then again
  OpenMenu();
  const int erasers = Erasers();
  reward().GiveReward(true);
  reward().warningPopup->button1->onClick.Invoke();
  ads->Finish(true);
  EXPECT_EQ(Erasers(), erasers + 400);
  reward().GiveReward(true);
  EXPECT_FALSE(ads->underWay());
  EXPECT_EQ(ads->rewardedShown, 2);
  EXPECT_EQ(Erasers(), erasers + 400);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 2);
}

TEST_F(DailyRewardPanelTest, WithoutAVideoThePopupSaysSoAndPaysNothing) {
  ads->rewardedReady = false;
  Yesterday();
  OpenMenu();
  const int coins = Coins();
  reward().GiveReward(true);
  EXPECT_EQ(reward().warningPopup->messageText->text, "No video is available right now. Please try again later.");
  EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace qm::testing
