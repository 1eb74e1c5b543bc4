// The local advert network: its settings file and modes, load latency, and the same
// adverts for the same seed.
#include "platform/standins/AdNetwork.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

// Keeps the log quiet for the length of a test and gives it a folder for a settings file.
class AdNetworkTest : public ::testing::Test {
 protected:
  AdNetworkTest() { Log::SetQuiet(true); }
  ~AdNetworkTest() override { Log::SetQuiet(false); }
  testing::TempFolder temp_{"qm-adnetwork"};
};

// Plays whole frames at 60 per second, advancing the clock before handing out events, as a frame
// does. Adding 0.5 rounds the frame count instead of cutting it off: 0.9 seconds is 54 frames, and
// 1.0 / 60.0 is one.
void Step(AdNetwork& network, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
    network.Advance(1.0 / 60.0);
    network.DeliverEvents();
  }
}

// Which of `count` loads in a row filled.
std::string Fills(uint64_t seed, int count) {
  AdNetworkSettings settings;
  settings.fillRate = 0.5f;
  // With no load time, a result is due within the single frame that Fills steps after each load.
  settings.loadSeconds = 0.0;
  AdNetwork network;
  network.Configure(settings, seed);
  network.Initialize("app", "chan");
  std::string fills;
  network.Subscribe(AdEvent::InterstitialLoaded, [&](const AdEventArgs&) { fills += 'F'; });
  network.Subscribe(AdEvent::InterstitialLoadFailed, [&](const AdEventArgs& e) {
    fills += '-';
    EXPECT_EQ(e.reason, "no fill");
  });
  for (int i = 0; i < count; ++i) {
    // Each load gets its own placement and is delivered before the next begins, so character i of
    // the result belongs to load i.
    network.LoadInterstitial("p" + std::to_string(i));
    Step(network, 1.0 / 60.0);
  }
  return fills;
}

TEST_F(AdNetworkTest, FillIsDrawnFromTheSeedSoARunReplaysItsAdverts) {
  const std::string first = Fills(42, 40);
  EXPECT_EQ(first, Fills(42, 40));
  EXPECT_NE(first, Fills(43, 40));
  // Both outcomes must occur in the 40 draws; a network that filled everything or nothing would
  // replay just as well and prove nothing.
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(AdNetworkTest, ALoadTakesItsTimeAndNothingArrivesBeforeDelivery) {
  AdNetworkSettings settings;
  settings.loadSeconds = 1.0;
  AdNetwork network;
  network.Configure(settings, 1);
  int loaded = 0;
  network.Subscribe(AdEvent::InterstitialLoaded, [&](const AdEventArgs&) { ++loaded; });
  network.LoadInterstitial("x");  // before initialising: refused
  network.Initialize("app", "chan");
  network.LoadInterstitial("x");
  network.LoadInterstitial("x");  // already loading: one load
  // 0.9 of the 1.0 seconds have passed, so the advert is still loading; the 0.2 that follow carry
  // it past the end.
  Step(network, 0.9);
  EXPECT_FALSE(network.IsInterstitialReady("x"));
  // Advance is called without DeliverEvents here to tell the two apart: readiness changes with the
  // clock, while the callback waits for delivery.
  network.Advance(0.2);
  EXPECT_TRUE(network.IsInterstitialReady("x"));
  EXPECT_EQ(loaded, 0) << "events wait for the frame's delivery";
  network.DeliverEvents();
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(network.IsInterstitialReady("")) << "placements are loaded one by one";
}

TEST_F(AdNetworkTest, ControlsAppearAfterTheirDelayAndEndTheAdvert) {
  // The "fill" mode sets the fill rate to 1 and the failure and skip rates to 0, so the steps
  // below don't depend on a draw.
  AdNetworkSettings settings = *AdNetworkSettings::WithMode({}, "fill");
  AdNetwork network;
  network.Configure(settings, 1);
  network.Initialize("app", "chan");
  // No load is asked for: the rewarded video starts loading by itself once the network is
  // initialised.
  Step(network, settings.loadSeconds + 0.1);
  ASSERT_TRUE(network.IsRewardedVideoReady());
  std::vector<AdEvent> events;
  for (AdEvent e : {AdEvent::RewardVideoPresented, AdEvent::RewardVideoSkipped, AdEvent::RewardVideoCompleted})
    network.Subscribe(e, [&events, e](const AdEventArgs&) { events.push_back(e); });
  network.ShowRewardedVideo();
  ASSERT_TRUE(network.showing());
  EXPECT_FALSE(network.Skip()) << "no skip control yet";
  EXPECT_FALSE(network.Close()) << "a video is skipped, not closed";
  // The extra 0.05 seconds are three frames of margin, so rounding in Step cannot stop short of
  // the skip control. These frames also deliver the presented event.
  Step(network, settings.skipControlAfterSeconds + 0.05);
  EXPECT_TRUE(network.Skip());
  // Skip ends the advert at once but its event is queued, so it needs this delivery to reach the
  // list.
  network.DeliverEvents();
  EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::RewardVideoPresented, AdEvent::RewardVideoSkipped}));
  EXPECT_FALSE(network.showing());
  EXPECT_FALSE(network.IsRewardedVideoReady()) << "the next video is loading";
}

TEST_F(AdNetworkTest, SettingsFileOverBuiltInsThenAMode) {
  const auto file = temp_.path() / "ad_network.json";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before Load reads it.
  std::ofstream(file) << R"({"loadSeconds": 0.25, "fillRate": 0.3, "videoSeconds": 7, "noFillReason": "empty", "fillRat": 1})";
  std::vector<std::string> errors;
  // The listener is swapped in around Load alone, and put back before the local vector it writes
  // to goes away.
  auto previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const AdNetworkSettings read = AdNetworkSettings::Load(file, {});
  Log::SetListener(previous);
  EXPECT_DOUBLE_EQ(read.loadSeconds, 0.25);
  EXPECT_FLOAT_EQ(read.fillRate, 0.3f);
  EXPECT_DOUBLE_EQ(read.videoSeconds, 7.0);
  EXPECT_EQ(read.noFillReason, "empty");
  ASSERT_EQ(errors.size(), 1u) << "the misspelt key is reported";
  EXPECT_NE(errors[0].find("fillRat"), std::string::npos);

  // With no file to read, Load returns the settings passed as its second argument, here the 0.3
  // fill rate read above.
  const AdNetworkSettings missing = AdNetworkSettings::Load(temp_.path() / "none.json", read);
  EXPECT_FLOAT_EQ(missing.fillRate, 0.3f);

  struct Case {
    const char* mode;
    float fill, fail, skip;
  };
  // A mode overrides the rates from the file, so "none" turns 0.3 into 0. The exact comparisons
  // hold because 0 and 1 have exact float values.
  for (const Case c : {Case{"fill", 1, 0, 0}, Case{"none", 0, 0, 0}, Case{"fail", 1, 1, 0}, Case{"skip", 1, 0, 1}}) {
    const auto moded = AdNetworkSettings::WithMode(read, c.mode);
    ASSERT_TRUE(moded) << c.mode;
    EXPECT_EQ(moded->fillRate, c.fill) << c.mode;
    EXPECT_EQ(moded->failToStartRate, c.fail) << c.mode;
    EXPECT_EQ(moded->skipRate, c.skip) << c.mode;
    EXPECT_DOUBLE_EQ(moded->videoSeconds, 7.0) << "a mode keeps the rest";
  }
  // An unknown mode gives an empty result, not the base settings, so a caller can tell it was
  // misspelt.
  EXPECT_FALSE(AdNetworkSettings::WithMode(read, "sometimes"));
}

}  // namespace
}  // namespace qm
