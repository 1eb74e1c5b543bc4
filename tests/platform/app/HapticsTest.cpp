/*
 * Checks how haptic pulses are recorded and how they reach a rumble device. Impacts and
 * notifications go in through the engine's Haptics system, and the tests read them back from its
 * record of recent pulses, which fills even when no device is set. One test hands the system a
 * fake device that logs each request against the unscaled clock, then compares that log with the
 * step patterns. The device has to be set before the pulses, because their first steps play inside
 * the calls themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/app/Haptics.h"

namespace qm::testing {
namespace {

using Kind = HapticPulseKind;

struct Shake {
  double at;
  float low, high;
  int milliseconds;
  bool operator==(const Shake&) const = default;
};

// Writes what it was asked to shake, and when (in real seconds).
class FakeRumble : public RumbleDevice {
 public:
  // The log and the clock are borrowed. Haptics takes ownership of the device, so the test reads
  // results through its own vector rather than through the device.
  FakeRumble(std::vector<Shake>* log, const Time* time) : log_(log), time_(time) {}
  void Rumble(float low, float high, int milliseconds) override {
    log_->push_back({time_->unscaledTime, low, high, milliseconds});
  }

 private:
  std::vector<Shake>* log_;
  const Time* time_;
};

class HapticsTest : public EngineTest {
 protected:
  Haptics& haptics = engine.System<Haptics>();
};

struct RecordCase {
  const char* name;
  std::function<void(Haptics&)> act;
  std::vector<Kind> recorded;
};

class HapticsRecordTest : public HapticsTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(HapticsRecordTest, RecordsEveryPulseWithoutADevice) {
  EXPECT_FALSE(haptics.hasDevice());
  GetParam().act(haptics);
  std::vector<Kind> kinds;
  for (const HapticPulse& pulse : haptics.recentPulses()) kinds.push_back(pulse.kind);
  EXPECT_EQ(kinds, GetParam().recorded);
  EXPECT_EQ(haptics.pulseCount(), static_cast<int64_t>(GetParam().recorded.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Pulses, HapticsRecordTest,
    ::testing::Values(
        RecordCase{"Impacts",
                   [](Haptics& h) {
                     h.Impact(HapticImpact::Light);
                     h.Impact(HapticImpact::Medium);
                     h.Impact(HapticImpact::Heavy);
                   },
                   {Kind::LightImpact, Kind::MediumImpact, Kind::HeavyImpact}},
        RecordCase{"Notifications",
                   [](Haptics& h) {
                     h.Notify(HapticNotification::Error);
                     h.Notify(HapticNotification::Success);
                     h.Notify(HapticNotification::Warning);
                   },
                   {Kind::Error, Kind::Success, Kind::Warning}},
        RecordCase{"Nothing", [](Haptics&) {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticsTest, KeepsTheLatestPulsesAndCountsThemAll) {
  haptics.Notify(HapticNotification::Error);
  // The error plus kRecordLength impacts is one pulse more than the record holds, so the oldest
  // entry must go, while pulseCount still reports kRecordLength + 1.
  for (size_t i = 0; i < Haptics::kRecordLength; ++i) haptics.Impact(HapticImpact::Light);
  EXPECT_EQ(haptics.recentPulses().size(), Haptics::kRecordLength);
  EXPECT_EQ(haptics.recentPulses().front().kind, Kind::LightImpact);  // the error has scrolled out
  EXPECT_EQ(haptics.pulseCount(), static_cast<int64_t>(Haptics::kRecordLength + 1));
  haptics.ClearRecord();
  EXPECT_TRUE(haptics.recentPulses().empty());
}

TEST_F(HapticsTest, PulsesKnowTheirFrameAndTime) {
  Frames(3);
  haptics.Impact(HapticImpact::Medium);
  ASSERT_EQ(haptics.recentPulses().size(), 1u);
  EXPECT_EQ(haptics.recentPulses()[0].frame, 3);
  EXPECT_NEAR(haptics.recentPulses()[0].realTime, 3 * kFrame, 1e-6);
  EXPECT_EQ(HapticPulseName(Kind::MediumImpact), "medium impact");
}

TEST_F(HapticsTest, ADevicePlaysEachPatternStepOnTimeEvenWhilePaused) {
  std::vector<Shake> rumbles;
  haptics.SetDevice(std::make_unique<FakeRumble>(&rumbles, &engine.time));
  engine.time.timeScale = 0.0f;
  haptics.Impact(HapticImpact::Heavy);
  // A heavy impact has one step and an error at least two, so two rumbles at this point mean that
  // one step of each has played before any frame ran.
  haptics.Notify(HapticNotification::Error);
  // The first tap of each answers at once; the rest follow on real time.
  EXPECT_THAT(rumbles, ::testing::SizeIs(2));
  // With the time scale at zero, the later steps can come due in these frames through unscaled
  // time alone. The 30 frames must outlast the longer of the two patterns.
  Frames(30);
  std::vector<Shake> expected;
  for (const RumbleStep& step : HapticPattern(Kind::HeavyImpact)) expected.push_back({0.0, step.low, step.high, step.milliseconds});
  for (const RumbleStep& step : HapticPattern(Kind::Error)) expected.push_back({step.at, step.low, step.high, step.milliseconds});
  // Steps of the two patterns interleave in the log by time, so the expected list is merged the
  // same way before comparing index by index.
  std::sort(expected.begin(), expected.end(), [](const Shake& a, const Shake& b) { return a.at < b.at; });
  ASSERT_EQ(rumbles.size(), expected.size());
  for (size_t i = 0; i < rumbles.size(); ++i) {
    // Each step lands on the first frame at or after its time.
    EXPECT_GE(rumbles[i].at + 1e-9, expected[i].at) << i;
    // A step due at 2.5 frames plays at frame 3, half a frame late; a whole frame late fails. The
    // 1e-9 absorbs rounding.
    EXPECT_LT(rumbles[i].at, expected[i].at + kFrame + 1e-9) << i;
    EXPECT_EQ(rumbles[i].milliseconds, expected[i].milliseconds) << i;
    EXPECT_EQ(rumbles[i].low, expected[i].low) << i;
  }
}

TEST(HapticPatterns, StrongerImpactsShakeHarderAndNotificationsAreRhythms) {
  // Strength is read from the low value of the first step; for impacts that is the whole pattern,
  // as the size check below requires.
  const auto strength = [](Kind kind) { return HapticPattern(kind).front().low; };
  EXPECT_LT(strength(Kind::LightImpact), strength(Kind::MediumImpact));
  EXPECT_LT(strength(Kind::MediumImpact), strength(Kind::HeavyImpact));
  for (Kind kind : {Kind::LightImpact, Kind::MediumImpact, Kind::HeavyImpact}) EXPECT_THAT(HapticPattern(kind), ::testing::SizeIs(1));
  for (Kind kind : {Kind::Success, Kind::Warning, Kind::Error}) EXPECT_THAT(HapticPattern(kind), ::testing::SizeIs(::testing::Ge(2u)));
}

}  // namespace
}  // namespace qm::testing
