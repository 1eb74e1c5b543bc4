// PluginManager per target, and the two empty services it hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"
#include "services/EmptyAdsPlugin.h"
#include "services/EmptySocialPlugin.h"

namespace qm {
namespace {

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
    Log::SetListener(previous_);
    PluginManager::targetAppStore = TargetAppstore::Appstore;
    PluginManager::adsPlugin.reset();
    PluginManager::socialPlugin.reset();
  }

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
  bool allReady;  // logs "All plugins are ready..."
};

// Every target leaves the advert and social slots filled, so no caller finds them empty.
TEST_F(PluginManagerTest, EveryTargetGetsAnAdvertAndASocialService) {
  const TargetCase cases[] = {
      {TargetAppstore::Appstore, true},       {TargetAppstore::GooglePlay, true},
      {TargetAppstore::CafeBazaar, false},    {TargetAppstore::Amazon, false},
      {TargetAppstore::Charkhoone, false},    {TargetAppstore::DaridEzer_iOS, false},
      {TargetAppstore::DaridEzer_Android, false},
  };
  for (const TargetCase& c : cases) {
    lines_.clear();
    PluginManager manager(c.target);
    const int target = static_cast<int>(c.target);
    EXPECT_EQ(PluginManager::targetAppStore, c.target) << target;
    ASSERT_NE(PluginManager::adsPlugin, nullptr) << target;
    ASSERT_NE(PluginManager::socialPlugin, nullptr) << target;
    EXPECT_FALSE(PluginManager::adsPlugin->IsRewardedAdAvailable()) << target;
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_.front(), "plugin manager started.") << target;
    EXPECT_EQ(Logged("All plugins are ready..."), c.allReady) << target;
    EXPECT_TRUE(Logged("Empty Ads plugin created")) << target;
  }
}

TEST_F(PluginManagerTest, DaridEzerAndroidReadsAsRatedAndSaysWhichAdvertsItUses) {
  PluginManager manager(TargetAppstore::DaridEzer_Android);
  EXPECT_TRUE(DataStorage::LoadRateRequestStatus());
  EXPECT_NE(dynamic_cast<EmptySocialPlugin*>(PluginManager::socialPlugin.get()), nullptr);
  bool warned = false;
  for (const auto& line : lines_) warned |= line.find("DaridEzer advert") != std::string::npos;
  EXPECT_TRUE(warned);
}

using ServicesEmptyPlugins = PluginManagerTest;

// Nothing is ever ready, so the show calls log and never answer.
TEST_F(ServicesEmptyPlugins, EmptyAdsShowNothingAndCallNothingBack) {
  EmptyAdsPlugin ads;
  IAdsPlugin& service = ads;
  int calls = 0;
  auto count = [&calls](bool) { ++calls; };
  service.ShowRewardedAds(count, count);
  service.ShowInterstitialAds(count, count);
  service.ShowStaticInterstitialAds(count, count);
  ads.ShowRewardedAds(count);
  service.requestRewardedAd();
  service.requestInterstitialAd();
  service.ShowBanner();
  service.ShowTestingSuite();
  EXPECT_EQ(calls, 0);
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
  service.SignIn(nullptr);
  service.SumbitScoreToLeaderboard(4501);
  service.IncrementBreak50();
  service.UnlockBeCool();
  service.ShowLeaderboardUI();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(lines_.empty());
  EXPECT_FALSE(Prefs::Store().HasKey("player_highscore"));
}

}  // namespace
}  // namespace qm
