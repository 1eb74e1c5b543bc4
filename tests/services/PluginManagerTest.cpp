// PluginManager per target, and the two empty services it hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/standins/AdNetwork.h"
#include "platform/store/KeyValueStore.h"
#include "services/ads/DaridEzerAdsPlugin.h"
#include "services/ads/EmptyAdsPlugin.h"
#include "services/PlatformControls.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "services/social/EmptySocialPlugin.h"
#include "services/social/GooglePlaySocialPlugin.h"

namespace qm {
namespace {

// Checks what PluginManager puts into its static slots for each target, how callers of those slots
// behave, and what the empty services do when used. Constructing a manager sets the target and
// fills the slots, and these outlive the manager object. SetUp therefore starts with an empty
// in-memory store and a listener that records log lines, while TearDown restores the listener and
// target and drops the services. Tests that need no full set of services assign the target or a
// slot directly.
class PluginManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    previous_ = Log::SetListener([this](LogLevel, std::string_view line) {
      lines_.emplace_back(line);
    });
  }
  void TearDown() override {
    // The recording listener captures this fixture, so it has to be gone before the fixture is
    // destroyed.
    Log::SetListener(previous_);
    PluginManager::targetAppStore = TargetAppstore::Appstore;
    PluginManager::adsPlugin.reset();
    PluginManager::socialPlugin.reset();
    PluginManager::storeRatingPlugin.reset();
  }

  // Compares whole lines, so a test must give the exact logged text.
  bool Logged(const std::string& line) const {
    for (const auto& logged : lines_)
      if (logged == line) return true;
    return false;
  }

  std::vector<std::string> lines_;
  Log::Listener previous_;
};

struct TargetCase {
  TargetAppstore target;
  bool allReady;       // logs "All plugins are ready..."
  bool darIdEzerAds;   // the house adverts of the DaridEzer network, else the empty service
  bool gameService;    // the local game service, else the empty one
  bool rating;         // a rating service fills its slot
};

// Every slot a caller uses on a target holds a service; the table is the README's.
TEST_F(PluginManagerTest, EachTargetFillsItsSlotsAsTheTableSays) {
  const TargetCase cases[] = {
      {TargetAppstore::Appstore, true, true, true, true},
      {TargetAppstore::GooglePlay, true, true, true, true},
      {TargetAppstore::CafeBazaar, false, false, false, true},
      {TargetAppstore::Amazon, false, false, true, true},
      {TargetAppstore::Charkhoone, false, false, false, true},
      {TargetAppstore::DaridEzer_iOS, false, true, true, true},
      {TargetAppstore::DaridEzer_Android, false, true, false, false},
  };
  for (const TargetCase& c : cases) {
    const int target = static_cast<int>(c.target);
    SCOPED_TRACE(target);
    lines_.clear();
    // The network is shared by the whole process. Configuring it again clears the initialised
    // state left by the row before; otherwise CafeBazaar, which follows GooglePlay, would still
    // read as initialised further down.
    AdNetwork::Shared().Configure(AdNetworkSettings{}, 1);
    // The previous row's services are still in the static slots at this point, so the constructor
    // has to replace them and not just fill gaps.
    PluginManager manager(c.target);
    EXPECT_EQ(PluginManager::targetAppStore, c.target);
    ASSERT_NE(PluginManager::adsPlugin, nullptr);
    ASSERT_NE(PluginManager::socialPlugin, nullptr);
    EXPECT_EQ(PluginManager::pushNotificationPlugin, nullptr);
    // The last row shows that a slot is also emptied: DaridEzer_iOS leaves a rating service
    // behind, and DaridEzer_Android must end with none.
    EXPECT_EQ(PluginManager::storeRatingPlugin != nullptr, c.rating);
    EXPECT_EQ(dynamic_cast<DaridEzerAdsPlugin*>(PluginManager::adsPlugin.get()) != nullptr, c.darIdEzerAds);
    // dynamic_cast gives null for a different type, so together with the line above this pins the
    // slot to one of two services; a third kind could not pass both.
    EXPECT_EQ(dynamic_cast<EmptyAdsPlugin*>(PluginManager::adsPlugin.get()) != nullptr, !c.darIdEzerAds);
    EXPECT_EQ(dynamic_cast<GooglePlaySocialPlugin*>(PluginManager::socialPlugin.get()) != nullptr, c.gameService);
    EXPECT_EQ(dynamic_cast<EmptySocialPlugin*>(PluginManager::socialPlugin.get()) != nullptr, !c.gameService);
    EXPECT_EQ(AdNetwork::Shared().initialized(), c.darIdEzerAds) << "the DaridEzer service initialises its SDK at once";
    // Calling front on an empty vector is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_.front(), "plugin manager started.");
    EXPECT_EQ(Logged("All plugins are ready..."), c.allReady);
    EXPECT_EQ(Logged("Initializing Zavaz Iduz Ads"), c.darIdEzerAds);
  }
}

TEST_F(PluginManagerTest, DaridEzerAndroidReadsAsRatedAndStartsLocalNotifications) {
  Engine engine;
  engine.RegisterScene("Start", [](Scene& scene) {
    scene.CreateObject("PushNotificationInitializer").AddComponent<PushNotificationInitializer>();
  });
  ASSERT_TRUE(engine.LoadSceneNow("Start"));
  // The scene is passed in so that the manager can find the notification object, which is why the
  // scene is loaded first.
  PluginManager manager(TargetAppstore::DaridEzer_Android, &engine.activeScene());
  // SetUp installed an empty store, so a true status here was written by the manager for this
  // target.
  EXPECT_TRUE(DataStorage::LoadRateRequestStatus());
  auto* notifications = engine.activeScene().FindObjectOfType<PushNotificationInitializer>();
  ASSERT_NE(notifications, nullptr);
  // A timed call, not a start inside the registry: the routine (which waits 1.5 s first)
  // runs from the next frame.
  EXPECT_TRUE(engine.invokes().IsInvoking(*notifications, "InitializePushNotification"));
  EXPECT_EQ(engine.routines().runningCount(), 0u);
  // One step fires the timed call, which starts the routine; the routine is still in its wait when
  // it is counted below.
  engine.Step(1.0f / 60.0f);
  EXPECT_FALSE(engine.invokes().IsInvoking(*notifications));
  EXPECT_EQ(engine.routines().runningCount(), 1u);

  // Another target leaves the same object alone.
  PluginManager other(TargetAppstore::GooglePlay, &engine.activeScene());
  EXPECT_FALSE(engine.invokes().IsInvoking(*notifications));
  engine.Step(1.0f / 60.0f);
  // Still one and not two: the first routine is waiting after two frames, and the second manager
  // started no other.
  EXPECT_EQ(engine.routines().runningCount(), 1u);
}

TEST_F(PluginManagerTest, DisableInPlatformHidesOnlyOnItsTarget) {
  for (const TargetAppstore target : {TargetAppstore::DaridEzer_Android, TargetAppstore::GooglePlay}) {
    PluginManager::targetAppStore = target;
    Engine engine;
    engine.RegisterScene("Menu", [](Scene& scene) {
      // The target to hide on is set while the scene is being built, before the first step runs
      // the component.
      scene.CreateObject("Leaderboard Button").AddComponent<DisableInPlatform>().platformToDisable =
          TargetAppstore::DaridEzer_Android;
    });
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    // The check relies on Find not returning a hidden object: null is expected on
    // DaridEzer_Android and the button itself on GooglePlay.
    EXPECT_EQ(engine.activeScene().Find("Leaderboard Button") != nullptr, target != TargetAppstore::DaridEzer_Android);
  }
}

TEST_F(PluginManagerTest, TheAdvertSuiteOpensOnlyOnAppstoreAndGooglePlay) {
  struct Case {
    TargetAppstore target;
    bool asked;
  };
  for (const Case c : {Case{TargetAppstore::GooglePlay, true}, Case{TargetAppstore::Appstore, true},
                       Case{TargetAppstore::DaridEzer_Android, false}, Case{TargetAppstore::CafeBazaar, false}}) {
    SCOPED_TRACE(static_cast<int>(c.target));
    PluginManager::targetAppStore = c.target;
    // Each row gets the same empty service, whose one log line shows whether the call reached it,
    // so the difference between rows comes from the target alone.
    PluginManager::adsPlugin = std::make_unique<EmptyAdsPlugin>();
    lines_.clear();
    AdsManager().showAdsSuite();
    EXPECT_EQ(Logged("Empty SDK doesn't have testing suite."), c.asked);
  }
}

using ServicesEmptyPlugins = PluginManagerTest;

// Nothing is ever ready, so the show calls log and never answer.
TEST_F(ServicesEmptyPlugins, EmptyAdsShowNothingAndCallNothingBack) {
  EmptyAdsPlugin ads;
  IAdsPlugin& service = ads;
  int calls = 0;
  // The counter is captured by reference, so copies of this callback raise the same number,
  // whether it is passed as the start or the end.
  auto count = [&calls](bool) { ++calls; };
  service.ShowRewardedAds(count, count);
  service.ShowInterstitialAds(count, count);
  service.ShowStaticInterstitialAds(count, count);
  // The form with a single callback is called on the concrete type, and it must stay silent too.
  ads.ShowRewardedAds(count);
  service.requestRewardedAd();
  service.requestInterstitialAd();
  service.ShowBanner();
  service.ShowTestingSuite();
  EXPECT_EQ(calls, 0);
  // Availability reads false on both kinds, which is how a caller can tell beforehand that no
  // answer will follow.
  EXPECT_FALSE(service.IsInterstitialAdAvailable());
  EXPECT_FALSE(service.IsRewardedAdAvailable());
  for (const char* line :
       {"Empty Ads plugin show rewarded ad", "Empty Ads plugin show interstitial ad",
        "Empty Ads plugin show static interstitial ad", "Empty Ads plugin rewarded request",
        "Empty Ads plugin interestitial request", "Empty Ads plugin Does Not support banner ads.",
        "Empty SDK doesn't have testing suite."})
    EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(ServicesEmptyPlugins, EmptySocialAcceptsEverythingAndSignInSaysNo) {
  EmptySocialPlugin social;
  ISocialPlugin& service = social;
  std::vector<bool> answers;
  service.SignIn([&answers](bool signedIn) { answers.push_back(signedIn); });
  // A null callback must be accepted, and it adds nothing to `answers`.
  service.SignIn(nullptr);
  service.SumbitScoreToLeaderboard(4501);
  service.IncrementBreak50();
  service.UnlockBeCool();
  service.ShowLeaderboardUI();
  // Just one false, given before SignIn returned, so a caller that waits for the result is not
  // left hanging.
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Unlike the empty advert service, this one writes no log line for the calls made above.
  EXPECT_TRUE(lines_.empty());
  // The submitted 4501 is dropped and does not reach the save as a high score.
  EXPECT_FALSE(Prefs::Store().HasKey("player_highscore"));
}

}  // namespace
}  // namespace qm
