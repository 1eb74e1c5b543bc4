// The game's own desk: the buses carry no offset (a pulse wave that spends a quarter of its
// cycle high sits below zero on average, and the music and effects buses take that out before
// the master), and the round's two loops play equally loud.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "platform/audio/DcBlocker.h"
#include "platform/audio/MixerTestDesk.h"

namespace qm::testing {
namespace {

constexpr int kRate = AudioMixer::kSampleRate;

double MeanOf(const std::vector<float>& samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

struct MusicCase {
  const char* clip;
  const char* group;
  double tempo;  // beats a minute, as in the recipe
};

class MusicOffsetTest : public ::testing::TestWithParam<MusicCase> {};

// Each loop through the game's own desk: one bar, after the first beat, averages to zero.
TEST_P(MusicOffsetTest, ABarOfTheLoopAveragesToZero) {
  const MusicCase& c = GetParam();
  Engine engine{7};
  AudioMixer& mixer = engine.System<AudioMixer>();
  VoiceSettings settings;
  settings.group = c.group;
  settings.loop = true;
  mixer.Play(mixer.sounds().Get(c.clip), settings);
  const int beat = static_cast<int>(std::lround(60.0 / c.tempo * kRate));
  Pull(mixer, beat);
  const std::vector<float> bar = Pull(mixer, 4 * beat);
  ASSERT_GT(RmsOf(bar), 0.02) << "the loop should be playing";
  EXPECT_NEAR(MeanOf(bar), 0.0, 0.002) << c.clip;
}

INSTANTIATE_TEST_SUITE_P(Loops, MusicOffsetTest,
                         ::testing::Values(MusicCase{"menu_music", "Menu Music Mix", 100.0},
                                           MusicCase{"round_music", "Game Music", 140.0},
                                           MusicCase{"invert_music", "Invert Music", 90.0}),
                         [](const auto& info) { return std::string(info.param.clip); });

// The game's effects bus: an offset played into it is gone within a fifth of a second. A
// group without the blocker (the desk of the other mixer tests) passes it as it is.
TEST(EffectsBusOffsetTest, AnOffsetIsGoneWithinAFifthOfASecond) {
  Engine engine{7};
  AudioMixer& mixer = engine.System<AudioMixer>();
  VoiceSettings settings;
  settings.group = "Game SFX";
  mixer.Play(ConstantClip(-0.5f, 1.0), settings);
  Pull(mixer, kRate / 5);
  EXPECT_NEAR(MeanOf(Pull(mixer, kRate / 10)), 0.0, 0.005);
}

TEST_F(MixerTest, AGroupWithoutTheBlockerKeepsItsOffset) {
  VoiceSettings settings;
  settings.group = "SFX";
  mixer.Play(ConstantClip(-0.5f, 1.0), settings);
  Pull(mixer, kRate / 5);
  EXPECT_NEAR(MeanOf(Pull(mixer, kRate / 10)), -0.5, 1e-4);
}

// Whichever loop the round plays (the world mirrored or not), the music keeps its level.
TEST(GameDeskLevelsTest, TheInvertMusicIsAsLoudAsTheRoundMusic) {
  const auto loopLevel = [](const char* clip, const char* group) {
    Engine engine{7};
    AudioMixer& mixer = engine.System<AudioMixer>();
    const ClipPtr loop = mixer.sounds().Get(clip);
    VoiceSettings settings;
    settings.group = group;
    settings.loop = true;
    mixer.Play(loop, settings);
    return 20.0 * std::log10(RmsOf(Pull(mixer, loop->frames())));
  };
  EXPECT_NEAR(loopLevel("invert_music", "Invert Music"), loopLevel("round_music", "Game Music"), 1.0);
}

struct ToneCase {
  const char* name;
  double hz;
  double keptAtLeast;  // share of the amplitude that comes through
  double keptAtMost;
};

class DcBlockerTest : public ::testing::TestWithParam<ToneCase> {};

// The blocker's corner sits far below the music: a kick's 40 Hz keeps its level, a 2 Hz sway
// (an offset moving with the envelopes) is mostly gone.
TEST_P(DcBlockerTest, PassesWhatTheEarHearsAndStopsTheOffset) {
  const ToneCase& c = GetParam();
  DcBlocker blocker(kRate);
  double peak = 0.0;
  for (int i = 0; i < 4 * kRate; ++i) {
    const float in = static_cast<float>(std::sin(2.0 * std::numbers::pi * c.hz * i / kRate));
    const float out = blocker.Process(in);
    if (i >= 2 * kRate) peak = std::max(peak, static_cast<double>(std::fabs(out)));
  }
  EXPECT_GE(peak, c.keptAtLeast);
  EXPECT_LE(peak, c.keptAtMost);
}

INSTANTIATE_TEST_SUITE_P(Tones, DcBlockerTest,
                         ::testing::Values(ToneCase{"Sway2Hz", 2.0, 0.0, 0.25},
                                           ToneCase{"Kick40Hz", 40.0, 0.96, 1.01},
                                           ToneCase{"Lead1kHz", 1000.0, 0.999, 1.001}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::testing
