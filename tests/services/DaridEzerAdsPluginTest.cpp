// The advert service's promise to its callers, over the local network in each of its modes.
#include <string>
#include <vector>

#include "AdsFixture.h"

namespace qm::testing {
namespace {

// Drives a DaridEzerAdsPlugin over the fixture's advert network and checks which callbacks it
// answers, with what value and in what order. Most tests open the network in a mode, step time by
// hand and then read `seen`, where log lines and callback answers share one sequence. Other tests
// inject network events directly, to reach a handler without a video playing or to repeat an
// answer already given. Clearing `seen` just before the part under test keeps earlier loads and
// logs out of the comparison.
struct RewardedCase {
  const char* name;
  const char* mode;
  // Whether a video is loaded after the first second, which does not promise that it will play:
  // the "fail" row is ready and still ends in end(false).
  bool ready;
  // The complete list of expected answers in order, so an extra callback fails a row just as a
  // missing one does.
  std::vector<std::string> answers;
};

TEST_F(AdsTest, RewardedVideoAnswersAsTheContractSays) {
  const RewardedCase cases[] = {
      {"ready and watched to the end", "fill", true, {"start(true)", "end(true)"}},
      {"not ready: nothing is ever called", "none", false, {}},
      {"fails to start: only the end, false", "fail", true, {"end(false)"}},
      {"skipped: started, then false", "skip", true, {"start(true)", "end(false)"}},
  };
  for (const RewardedCase& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    // The new service is built on the reconfigured network before the assignment destroys the one
    // from the previous row.
    Open(Mode(c.mode));
    Seconds(1.0);  // the network loads its first video by itself
    EXPECT_EQ(plugin->IsRewardedAdAvailable(), c.ready);
    plugin->ShowRewardedAds(Note("start"), Note("end"));
    EXPECT_TRUE(Saw("showRewardVideo..."));
    EXPECT_TRUE(Answers().empty()) << "answers come from the network's events, between frames";
    // Ten seconds go well past the 3 s video, so a late or repeated answer would also land in the
    // list compared below.
    Seconds(10.0);
    EXPECT_EQ(Answers(), c.answers);
  }
}

TEST_F(AdsTest, ACompletedVideoLogsInTheOrderTheHandlersDo) {
  Open(Mode("fill"));
  Seconds(1.0);
  plugin->ShowRewardedAds(Note("start"), Note("end"));
  // Six frames are enough for the start to be answered and far too few for the 3 s video to end.
  Seconds(0.1);
  EXPECT_LT(IndexOf("start(true)"), IndexOf("rewardVideoADPresentSuccess"));
  Seconds(3.0);
  EXPECT_LT(IndexOf("end(true)"), IndexOf("rewardVideoPresentComplete..."));
  // IndexOf gives -1 for a line that was never seen, which would satisfy the comparison above, so
  // this check proves that the answer really came.
  EXPECT_GE(IndexOf("end(true)"), 0);
}

TEST_F(AdsTest, AClosedInterstitialAnswersThenAsksForTheNext) {
  Open(Mode("fill"));
  plugin->requestInterstitialAd();
  EXPECT_TRUE(Saw("loadInterstitial..."));
  EXPECT_FALSE(plugin->IsInterstitialAdAvailable()) << "a load takes its time";
  Seconds(1.0);
  ASSERT_TRUE(plugin->IsInterstitialAdAvailable());
  EXPECT_TRUE(Saw("Interstitial Load Success. - ROUNDEND"));
  // With the first request's lines gone, a "loadInterstitial..." found further down can only come
  // from the service asking again by itself.
  seen.clear();
  plugin->ShowInterstitialAds(Note("start"), Note("end"));
  Seconds(0.1);
  EXPECT_EQ(Answers(), std::vector<std::string>{"start(true)"});
  ASSERT_TRUE(network.showing());
  // About 2.1 s into the advert the close control is available, while the advert's own end at 4 s
  // is still ahead, so Close has something to close.
  Seconds(2.0);  // past the close control's delay
  ASSERT_TRUE(network.Close());
  Seconds(0.1);
  EXPECT_EQ(Answers(), (std::vector<std::string>{"start(true)", "end(true)"}));
  const int dismissed = IndexOf("Interstitial Ad Dismiss. - ROUNDEND");
  const int answered = IndexOf("end(true)");
  const int requested = IndexOf("loadInterstitial...");
  EXPECT_LT(dismissed, answered);
  EXPECT_LT(answered, requested) << "the next interstitial is asked for after the caller heard the close";
  // The test makes no request of its own here; the second covers the 0.5 s load that the close set
  // off.
  Seconds(1.0);
  EXPECT_TRUE(plugin->IsInterstitialAdAvailable());
}

TEST_F(AdsTest, NoInterstitialReadyLogsTwoLinesAndCallsNothing) {
  Open(Mode("none"));
  plugin->requestInterstitialAd();
  // The failed load must be logged before `seen` is cleared, or its line would turn up in the
  // exact comparison at the end.
  Seconds(1.0);
  EXPECT_TRUE(Saw("Interstitial Load Failed. - ROUNDEND ---- no fill"));
  seen.clear();
  plugin->ShowInterstitialAds(Note("start"), Note("end"));
  Seconds(10.0);
  // The whole sequence is compared, so not even a false answer is allowed: a caller that shows
  // without an advert ready must not wait for its callbacks.
  EXPECT_EQ(seen, (std::vector<std::string>{"show interstitial", "interstitial is not ready."}));
}

TEST_F(AdsTest, TheStaticInterstitialIsNeverLoadedOnDaridEzerAndroid) {
  struct Case {
    TargetAppstore target;
    bool staticLoaded;
  };
  for (const Case c : {Case{TargetAppstore::DaridEzer_Android, false}, Case{TargetAppstore::DaridEzer_iOS, true}}) {
    SCOPED_TRACE(static_cast<int>(c.target));
    // The target is set before the service is built and asked to load, so both steps see the store
    // under test.
    PluginManager::targetAppStore = c.target;
    seen.clear();
    Open(Mode("fill"));
    plugin->requestInterstitialAd();
    Seconds(1.0);
    EXPECT_EQ(Saw("load_Static_Interstitial..."), c.staticLoaded);
    EXPECT_EQ(plugin->IsInterstitialAdAvailable(""), c.staticLoaded);
    seen.clear();
    plugin->ShowStaticInterstitialAds(Note("start"), Note("end"));
    Seconds(0.1);
    EXPECT_EQ(Saw("interstitial is not ready."), !c.staticLoaded);
    // Where the advert shows, one answer is due after 0.1 s, because its 4 s run has not ended
    // yet; where it was not loaded, neither callback runs.
    EXPECT_EQ(Answers().size(), c.staticLoaded ? 1u : 0u);
  }
}

struct EventLine {
  AdEvent event;
  AdEventArgs args;
  const char* line;
};

// Every event the service subscribes to, and the line it writes.
TEST_F(AdsTest, EachNetworkEventLogsItsLine) {
  const EventLine cases[] = {
      {AdEvent::InterstitialLoaded, {"S1", ""}, "Interstitial Load Success. - S1"},
      {AdEvent::InterstitialLoadFailed, {"S1", "why"}, "Interstitial Load Failed. - S1 ---- why"},
      {AdEvent::InterstitialPresented, {"S1", ""}, "Interstitial Ad Present. - S1"},
      {AdEvent::InterstitialClicked, {"S1", ""}, "Interstitial Ad Click. - S1"},
      {AdEvent::InterstitialDismissed, {"S1", ""}, "Interstitial Ad Dismiss. - S1"},
      {AdEvent::SplashClicked, {"S2", ""}, "splashADClick,slotID:S2"},
      {AdEvent::SplashDismissed, {"S2", ""}, "splashDismiss,slotID:S2"},
      {AdEvent::SplashPresented, {"S2", ""}, "splashPresentSuccess,slotID:S2"},
      {AdEvent::SplashFailed, {"S2", "why"}, "splashPresentFail,slotID:S2,reason:why"},
      {AdEvent::RewardVideoPresented, {}, "rewardVideoADPresentSuccess"},
      {AdEvent::RewardVideoCompleted, {}, "rewardVideoPresentComplete..."},
      {AdEvent::RewardVideoFailed, {"", "why"}, "rewardVideoADPresentFail,reason:why"},
      {AdEvent::RewardVideoSkipped, {}, "rewardVideoADPresentSkip"},
      {AdEvent::BannerClicked, {"B", ""}, "bannerBeClicked,slotID: B"},
      {AdEvent::BannerLoadFailed, {"B", "why"}, "bannerLoadFailed, slotID: B, reason: why"},
      {AdEvent::BannerLoaded, {"B", ""}, "bannerLoadComplete,slotID: B"},
      {AdEvent::BannerDismissed, {"B", ""}, "bannerPresentScreenDismissed,slotID: B"},
  };
  Open(Mode("fill"));
  EXPECT_TRUE(Saw("Initializing Zavaz Iduz Ads"));
  for (const EventLine& c : cases) {
    SCOPED_TRACE(c.line);
    seen.clear();
    // No advert needs to be playing: the event is put in and delivered by hand, so the line
    // depends on the service's handler alone.
    network.Inject(c.event, c.args);
    network.DeliverEvents();
    EXPECT_TRUE(Saw(c.line));
  }
  // Checked while the service still holds its subscriptions, so the zero cannot be the work of
  // removeDelegates.
  EXPECT_EQ(network.subscriberCount(AdEvent::InterstitialShowFailed), 0) << "not subscribed";
  plugin->removeDelegates();
  for (const EventLine& c : cases) {
    // rfind with position 0 tests for a prefix, so the expected text itself sorts the rows: the
    // four banner events keep their subscriber after removeDelegates and the other thirteen drop
    // to none.
    const bool banner = std::string(c.line).rfind("banner", 0) == 0;
    EXPECT_EQ(network.subscriberCount(c.event), banner ? 1 : 0) << c.line;
  }
}

TEST_F(AdsTest, TheSplashShowsAtTheEmptyPlacementAndTheSuiteIsNotThere) {
  Open(Mode("fill"));
  plugin->showSplash();
  Seconds(0.1);
  EXPECT_TRUE(Saw("showSplash..."));
  // Saw compares whole lines, so this matches only when nothing follows the colon.
  EXPECT_TRUE(Saw("splashPresentSuccess,slotID:"));
  Seconds(4.0);
  EXPECT_TRUE(Saw("splashDismiss,slotID:"));
  seen.clear();
  plugin->ShowTestingSuite();
  EXPECT_TRUE(Saw("DaridEzer ads: the testing suite is not implemented by this SDK"));
  plugin->requestRewardedAd();
  EXPECT_TRUE(Saw("DaridEzer rewarded ads requested automatically."));
}

// ---- each reward once ----

TEST_F(AdsTest, AVideoAnsweredTwicePaysOnce) {
  Open(Mode("fill"));
  Seconds(1.0);
  int paid = 0, refused = 0;
  // The start callback is null, which the service must accept, and the conditional picks the
  // counter to raise, so a false answer is counted apart from a payment.
  plugin->ShowRewardedAds(nullptr, [&](bool ok) { (ok ? paid : refused) += 1; });
  Seconds(4.0);
  ASSERT_EQ(paid, 1);
  // An SDK that answers again, with no new show call.
  network.Inject(AdEvent::RewardVideoCompleted);
  // A skip after the completion would raise `refused` if the end callback were still held after
  // its first use.
  network.Inject(AdEvent::RewardVideoSkipped);
  network.Inject(AdEvent::RewardVideoPresented);
  Seconds(0.1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(refused, 0);
}

TEST_F(AdsTest, AnInterstitialClosedTwiceAnswersOnce) {
  Open(Mode("fill"));
  plugin->requestInterstitialAd();
  Seconds(1.0);
  int closed = 0;
  // The counter ignores the value passed, so a second answer of either kind would make it 2.
  plugin->ShowInterstitialAds(nullptr, [&](bool) { ++closed; });
  Seconds(5.0);  // it closes itself
  network.Inject(AdEvent::InterstitialDismissed, {"ROUNDEND", ""});
  Seconds(0.1);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdsTest, ASecondShowReplacesThePendingPairAndOnlyItIsAnswered) {
  Open(Mode("fill"));
  Seconds(1.0);
  plugin->ShowRewardedAds(Note("first start"), Note("first end"));
  Seconds(0.5);
  plugin->ShowRewardedAds(Note("second start"), Note("second end"));  // while the first plays
  Seconds(4.0);
  // The first start is answered before the second call replaces the pair. The one video then ends
  // once, at about 3 s, and answers the second end; the first end and the second start are
  // dropped.
  EXPECT_EQ(Answers(), (std::vector<std::string>{"first start(true)", "second end(true)"}));
}

}  // namespace
}  // namespace qm::testing
