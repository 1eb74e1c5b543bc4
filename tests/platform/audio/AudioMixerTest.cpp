/*
 * Drives the audio mixer without sound hardware and checks the numbers it produces. Time moves in
 * three ways: Advance moves snapshot transitions directly, engine steps move transitions and
 * voices by the frame clock, and Pull renders samples as a device would. Once Pull has been
 * called, voices follow the pulled samples and no longer the frames, so a test about frame timing
 * must not pull first. Constant clips make gains readable straight from the output, while tones
 * serve for filtering, clicks and limiting. Many tests pull and discard a block first, so that
 * ramps and filters settle before they measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/audio/Decibels.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/MixerTestDesk.h"
#include "platform/audio/TestFiles.h"

namespace qm::testing {
namespace {

constexpr int kRate = AudioMixer::kSampleRate;
// At 48000 frames a second, 0.005 s is 240 frames. Tests use this as the longest tail a stopped or
// paused voice may leave.
constexpr int kGlideFrames = 240;  // the 5 ms a start, stop or pause glides over

struct GlideCase {
  const char* name;
  double seconds;  // since the transition to "Muffled" over 2 s began
  float volume;    // dB
  float cutoff;    // Hz
};

class SnapshotGlideTest : public MixerTest, public ::testing::WithParamInterface<GlideCase> {};

// Volume glides evenly in dB, cutoff evenly in octaves (the geometric mean half-way).
TEST_P(SnapshotGlideTest, ValuesMoveOverTheTransitionTime) {
  const GlideCase& c = GetParam();
  ASSERT_TRUE(mixer.TransitionTo("Music", "Muffled", 2.0f));
  // Advances in steps of at most 0.125 s, with the last one trimmed to land on c.seconds; 0.5 s
  // takes four steps and 0 s takes none. The 1e-9 prevents an extra sliver of a step from
  // rounding.
  for (double t = 0.0; t + 1e-9 < c.seconds; t += 0.125) mixer.Advance(std::min(0.125, c.seconds - t));
  EXPECT_NEAR(*mixer.GroupVolume("Song"), c.volume, 1e-3);
  EXPECT_NEAR(*mixer.GroupCutoff("Song"), c.cutoff, c.cutoff * 1e-4);
  // The current snapshot is the target from the moment the transition begins, so this holds even
  // in the case that has not advanced at all.
  EXPECT_EQ(mixer.currentSnapshot("Music"), "Muffled");
}

// Half-way, 0 to -20 dB gives -10 dB, and the cutoff is sqrt(22000 * 500) = 3316.6 Hz. A quarter
// of the way it is sqrt(22000 * 3316.6) = 8542 Hz. Past the end, the values stay at the target.
INSTANTIATE_TEST_SUITE_P(Times, SnapshotGlideTest,
                         ::testing::Values(GlideCase{"Start", 0.0, 0.0f, 22000.0f},
                                           GlideCase{"Quarter", 0.5, -5.0f, 8541.999f},
                                           GlideCase{"Half", 1.0, -10.0f, 3316.625f},
                                           GlideCase{"End", 2.0, -20.0f, 500.0f},
                                           GlideCase{"Beyond", 3.5, -20.0f, 500.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, ANewTransitionStartsFromWhereTheLastOneHadGot) {
  mixer.TransitionTo("Music", "Mute", 1.0f);
  mixer.Advance(0.5);
  EXPECT_NEAR(*mixer.GroupVolume("Song"), -40.0f, 1e-3);
  // Normal is 0 dB and this glide starts at the -40 dB just reached, so half of it gives -20 dB.
  // Starting from the full -80 dB of Mute would give -40 dB instead.
  mixer.TransitionTo("Music", "Normal", 1.0f);
  mixer.Advance(0.5);
  EXPECT_NEAR(*mixer.GroupVolume("Song"), -20.0f, 1e-3);
  // A transition of zero length takes effect inside the call, without an Advance.
  mixer.TransitionTo("Music", "Muffled", 0.0f);
  EXPECT_NEAR(*mixer.GroupVolume("Song"), -20.0f, 1e-3);
  EXPECT_NEAR(*mixer.GroupCutoff("Song"), 500.0f, 0.01f);
}

TEST_F(MixerTest, TransitionsRunOnRealTimeWhileTheGameIsPaused) {
  engine.time.timeScale = 0.0f;
  mixer.TransitionTo("Music", "Mute", 1.0f);
  // Thirty steps of 1/60 s make 0.5 s of real time, half of the way to -80 dB, although scaled
  // time stands still.
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_NEAR(*mixer.GroupVolume("Song"), -40.0f, 0.01f);
}

TEST_F(MixerTest, ASnapshotMovesOnlyTheGroupsOfItsMixer) {
  LogCapture log;
  // Without a mixer name, the transition applies to each mixer that has a snapshot of that name;
  // the three-argument form further down moves one mixer.
  mixer.TransitionTo("Mute", 0.0f);  // both mixers have one
  EXPECT_EQ(*mixer.GroupVolume("Song"), -80.0f);
  EXPECT_EQ(*mixer.GroupVolume("SFX"), -80.0f);
  mixer.TransitionTo("SFX", "Normal", 0.0f);
  EXPECT_EQ(*mixer.GroupVolume("SFX"), 0.0f);
  EXPECT_EQ(*mixer.GroupVolume("Song"), -80.0f);
  EXPECT_EQ(mixer.MixerOf("Song"), "Music");
  EXPECT_EQ(mixer.MixerOf("Master"), "");

  // An unknown snapshot is refused with a false result and one warning naming it, whether it is
  // missing from the named mixer or from all of them.
  EXPECT_FALSE(mixer.TransitionTo("SFX", "Muffled", 1.0f));
  EXPECT_FALSE(mixer.TransitionTo("Loud", 1.0f));
  EXPECT_THAT(log.Matching(LogLevel::Warning, {"\"Muffled\""}), ::testing::SizeIs(1));
  EXPECT_THAT(log.Matching(LogLevel::Warning, {"\"Loud\""}), ::testing::SizeIs(1));
}

struct ParameterCase {
  const char* name;
  const char* parameter;
  float set;
  bool accepted;
  std::optional<float> read;  // what GetFloat gives back afterwards
};

class ExposedParameterTest : public MixerTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(ExposedParameterTest, SetAndReadBack) {
  const ParameterCase& c = GetParam();
  EXPECT_EQ(mixer.SetFloat(c.parameter, c.set), c.accepted);
  // A refused set must also leave the readable value alone. For a name that is not exposed,
  // GetFloat gives nullopt rather than a number.
  EXPECT_EQ(mixer.GetFloat(c.parameter), c.read);
}

// Out-of-range values are accepted but clamped: volume to -80 to 20 dB, and cutoff to at most
// 22000 Hz. NaN is rejected, so MusicVolume still reads its 0 dB. "Song" is a group here, not a
// parameter, so it cannot be set by that name.
INSTANTIATE_TEST_SUITE_P(Parameters, ExposedParameterTest,
                         ::testing::Values(ParameterCase{"Volume", "MusicVolume", -12.5f, true, -12.5f},
                                           ParameterCase{"VolumeBelowSilenceIsSilence", "MusicVolume", -200.0f, true, -80.0f},
                                           ParameterCase{"VolumeAboveTheTopIsTheTop", "MusicVolume", 35.0f, true, 20.0f},
                                           ParameterCase{"Cutoff", "SongCutoff", 1200.0f, true, 1200.0f},
                                           ParameterCase{"CutoffAboveHearing", "SongCutoff", 90000.0f, true, 22000.0f},
                                           ParameterCase{"NotExposed", "Song", 0.0f, false, std::nullopt},
                                           ParameterCase{"NotANumberChangesNothing", "MusicVolume", std::nanf(""), false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, AnExposedValueWinsOverSnapshotsUntilCleared) {
  EXPECT_EQ(*mixer.GetFloat("SongVolume"), 0.0f);  // read before any set: the snapshot's value
  mixer.SetFloat("SongVolume", -6.0f);
  mixer.TransitionTo("Music", "Mute", 1.0f);
  mixer.Advance(1.0);
  EXPECT_EQ(*mixer.GroupVolume("Song"), -6.0f);
  EXPECT_TRUE(mixer.ClearFloat("SongVolume"));
  // The Mute transition kept running beneath the override, so clearing reveals its end value of
  // -80 dB at once, not the 0 dB from before the set.
  EXPECT_EQ(*mixer.GroupVolume("Song"), -80.0f);
  EXPECT_EQ(*mixer.GetFloat("SongVolume"), -80.0f);
}

struct GainCase {
  const char* name;
  const char* group;      // where the sound plays
  const char* parameter;  // set before mixing
  float db;
  float expected;  // output level of a constant 0.5
};

class GroupGainTest : public MixerTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GroupGainTest, GainsMultiplyDownTheTree) {
  const GainCase& c = GetParam();
  mixer.SetFloat(c.parameter, c.db);
  // The settings are, in order, group, volume, pitch, looping and start time in seconds. Looping
  // keeps the level constant for as long as the test pulls.
  mixer.Play(ConstantClip(0.5f, 1.0), VoiceSettings{c.group, 1.0f, 1.0f, true, 0.0});
  Pull(mixer, 512);  // let the gain ramp settle
  const std::vector<float> out = Pull(mixer, 512);
  // Checking both ends of the block shows that the gain has stopped moving, not just passed
  // through the expected level.
  EXPECT_NEAR(out.front(), c.expected, 1e-3);
  EXPECT_NEAR(out.back(), c.expected, 1e-3);
}

// A gain of -6.0206 dB is a factor of 0.5, so 0.5 comes out as 0.25 whichever of the two stages
// applies it. At -80 dB the factor would be 0.0001, well inside the tolerance around zero. A sound
// for an unknown group is still heard, and because it goes through Master, MusicVolume does not
// touch it.
INSTANTIATE_TEST_SUITE_P(Gains, GroupGainTest,
                         ::testing::Values(GainCase{"Unchanged", "Song", "MusicVolume", 0.0f, 0.5f},
                                           GainCase{"HalfAmplitude", "Song", "MusicVolume", -6.0206f, 0.25f},
                                           GainCase{"BothStages", "Song", "SongVolume", -6.0206f, 0.25f},
                                           GainCase{"Silent", "Song", "MusicVolume", -80.0f, 0.0f},
                                           GainCase{"OtherBranchUntouched", "SFX", "MusicVolume", -80.0f, 0.5f},
                                           GainCase{"UnknownGroupPlaysThroughMaster", "Drums", "MusicVolume", -80.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LowPassCase {
  const char* name;
  double toneHz;
  float cutoff;
  double minRatio, maxRatio;  // output RMS over input RMS
};

class LowPassTest : public MixerTest, public ::testing::WithParamInterface<LowPassCase> {};

TEST_P(LowPassTest, AttenuatesTonesAboveTheCutoff) {
  const LowPassCase& c = GetParam();
  mixer.SetFloat("SongCutoff", c.cutoff);
  mixer.Play(ToneClip(c.toneHz), VoiceSettings{"Song", 1.0f, 1.0f, true, 0.0});
  Pull(mixer, kRate / 10);  // the filter settles
  // A sine with peak 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, so a ratio of 1 means the tone
  // came through unchanged.
  const double ratio = RmsOf(Pull(mixer, kRate / 2)) / (0.5 / std::sqrt(2.0));
  EXPECT_GE(ratio, c.minRatio);
  // For 8000 Hz with a 1000 Hz cutoff, -36 dB is a ratio of about 0.016, which leaves some room
  // under the limit of 0.03.
  EXPECT_LE(ratio, c.maxRatio);
}

// Two poles: 12 dB an octave above the cutoff, so three octaves up is about -36 dB.
INSTANTIATE_TEST_SUITE_P(Tones, LowPassTest,
                         ::testing::Values(LowPassCase{"LowToneThrough", 100, 1000, 0.95, 1.05},
                                           LowPassCase{"HighToneCut", 8000, 1000, 0.0, 0.03},
                                           LowPassCase{"OpenFilterPassesHighTones", 8000, 22000, 0.95, 1.05}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, SnapshotCutoffMufflesTheMix) {
  mixer.Play(ToneClip(6000), VoiceSettings{"Song", 1.0f, 1.0f, true, 0.0});
  Pull(mixer, 4800);
  const double open = RmsOf(Pull(mixer, 4800));
  mixer.TransitionTo("Music", "Muffled", 0.0f);
  // Discarded so that the old level and the filter's memory do not count in the muffled
  // measurement.
  Pull(mixer, 4800);
  // The tone is 12 times the 500 Hz cutoff, so two poles leave about 1/144 of it; with the factor
  // 0.1 for -20 dB that makes roughly 0.0007, far under the limit.
  EXPECT_LT(RmsOf(Pull(mixer, 4800)), open * 0.01);  // -20 dB and four octaves of filter
}

// Frames until a constant clip of 0.1 s falls silent.
int SoundingFrames(const std::vector<float>& out) {
  // Starting at -1 makes a fully silent block return 0. The result is the position after the last
  // non-zero sample, so silence in the middle still counts as sounding.
  int last = -1;
  for (int i = 0; i < static_cast<int>(out.size()); ++i)
    if (out[i] != 0.0f) last = i;
  return last + 1;
}

struct PitchCase {
  const char* name;
  float pitch;
  int frames;
};

class VoicePitchTest : public MixerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(VoicePitchTest, PitchChangesHowLongAOneShotLasts) {
  const VoiceId voice = mixer.Play(ConstantClip(0.5f, 0.1), VoiceSettings{"SFX", 1.0f, GetParam().pitch, false, 0.0});
  // One second is longer than the slowest case, 9600 frames or 0.2 s, so each voice has ended and
  // been freed by the checks below.
  const std::vector<float> out = Pull(mixer, kRate);
  EXPECT_NEAR(SoundingFrames(out), GetParam().frames, 1);
  EXPECT_NEAR(out[GetParam().frames / 2], 0.5f, 1e-6);
  EXPECT_FALSE(mixer.IsActive(voice));
  EXPECT_EQ(mixer.voiceCount(), 0);
}

// The length is 4800 frames divided by the pitch: 4800 / 1.35 = 3555.6, hence 3556 and the
// tolerance of one frame.
INSTANTIATE_TEST_SUITE_P(Pitches, VoicePitchTest,
                         ::testing::Values(PitchCase{"Normal", 1.0f, 4800}, PitchCase{"OctaveUp", 2.0f, 2400},
                                           PitchCase{"OctaveDown", 0.5f, 9600}, PitchCase{"Spinner", 1.35f, 3556}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, OneShotEndsAcrossBlocksAndFreesItsVoice) {
  const VoiceId voice = mixer.Play(ConstantClip(0.25f, 0.1), VoiceSettings{"SFX", 1.0f, 1.0f, false, 0.0});
  std::vector<float> out;
  // Twenty blocks make 10240 frames. The clip ends 192 frames into the tenth block, since 9 * 512
  // = 4608, so the end falls inside a block rather than on its edge.
  for (int block = 0; block < 20; ++block) {
    const std::vector<float> next = Pull(mixer, 512);
    out.insert(out.end(), next.begin(), next.end());
  }
  EXPECT_EQ(SoundingFrames(out), 4800);
  EXPECT_EQ(out[4799], 0.25f) << "a sound that runs to its end ends as its clip does";
  EXPECT_EQ(out[4800], 0.0f);
  EXPECT_FALSE(mixer.IsActive(voice));
  // Once a voice is freed its id stays harmless to query: VoiceTime gives no value.
  EXPECT_FALSE(mixer.VoiceTime(voice));
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(MixerTest, LoopingVoiceKeepsPlayingAndItsTimeWraps) {
  const VoiceId voice = mixer.Play(ConstantClip(0.5f, 0.1), VoiceSettings{"SFX", 1.0f, 1.0f, true, 0.0});
  const std::vector<float> out = Pull(mixer, kRate + 2400);  // 1.05 s: ten and a half loops
  EXPECT_EQ(SoundingFrames(out), static_cast<int>(out.size()));
  EXPECT_TRUE(mixer.IsActive(voice));
  // 50400 frames over a 4800-frame loop leave half a loop, which is 0.05 s.
  EXPECT_NEAR(*mixer.VoiceTime(voice), 0.05, 1e-6);
  mixer.Stop(voice);
  EXPECT_FALSE(mixer.IsActive(voice)) << "stopped at once, though it glides out";
  // The glide fits in this block, so the next one must be wholly silent and the voice gone from
  // the count.
  EXPECT_LE(SoundingFrames(Pull(mixer, 512)), kGlideFrames);
  EXPECT_EQ(SoundingFrames(Pull(mixer, 512)), 0);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(MixerTest, PausedVoiceIsSilentAndHoldsItsPlace) {
  const VoiceId voice = mixer.Play(ConstantClip(0.5f, 1.0), VoiceSettings{"SFX", 1.0f, 1.0f, false, 0.0});
  Pull(mixer, 4800);
  mixer.SetPaused(voice, true);
  EXPECT_LE(SoundingFrames(Pull(mixer, 4800)), kGlideFrames) << "it glides out, then holds";
  const double heldAt = *mixer.VoiceTime(voice);
  // The voice keeps moving while it glides out, so it holds at 0.1 + 0.005 = 0.105 s rather than
  // at the moment of the pause.
  EXPECT_NEAR(heldAt, 0.1 + kGlideFrames / static_cast<double>(kRate), 1e-4);
  EXPECT_EQ(SoundingFrames(Pull(mixer, 4800)), 0);
  // Compared exactly, because a held voice must not creep at all, even by a rounding error.
  EXPECT_EQ(*mixer.VoiceTime(voice), heldAt);
  mixer.SetPaused(voice, false);
  EXPECT_EQ(SoundingFrames(Pull(mixer, 4800)), 4800);
  EXPECT_NEAR(*mixer.VoiceTime(voice), heldAt + 0.1, 1e-6);
}

float LargestJump(const std::vector<float>& out) {
  float largest = 0.0f;
  // Starts at the second sample, so an empty or single-sample block gives 0.
  for (size_t i = 1; i < out.size(); ++i) largest = std::max(largest, std::fabs(out[i] - out[i - 1]));
  return largest;
}

// Loops started, paused and stopped at seeded random places in their wave, one after another.
// A 440 Hz tone at 0.5 moves by at most 0.029 from one sample to the next and a hum sits at
// 0.5: any cut without a glide jumps by up to 0.5.
TEST_F(MixerTest, StartsPausesAndStopsAnywhereInAWaveDoNotClick) {
  const ClipPtr loops[] = {ToneClip(440.0, 0.5f), ConstantClip(0.5f, 0.3)};
  // The fixed seed repeats the same engine output on each run, so a failure can be reproduced.
  std::mt19937 random(34);
  std::uniform_int_distribution<int> playFor(1, 3000);
  std::uniform_real_distribution<double> phase(0.0, 0.25);
  std::vector<float> out;
  // Collects all pulls in one stream, so a jump at the seam between two pulls is measured like any
  // other.
  auto pull = [&](int frames) {
    const std::vector<float> next = Pull(mixer, frames);
    out.insert(out.end(), next.begin(), next.end());
  };
  for (int turn = 0; turn < 60; ++turn) {
    const VoiceId voice = mixer.Play(loops[turn % 2], VoiceSettings{"SFX", 1.0f, 1.0f, true, phase(random)});
    pull(playFor(random));
    // Loops alternate by twos and pauses come by threes, so both kinds of loop get paused: the
    // tone on turn 0, the constant on turn 3.
    if (turn % 3 == 0) {
      mixer.SetPaused(voice, true);
      pull(playFor(random));
      mixer.SetPaused(voice, false);
      pull(playFor(random));
    }
    mixer.Stop(voice);
    // Twice the glide length lets the stopped voice finish before the next one starts; overlapping
    // voices would add up and blur the measurement.
    pull(2 * kGlideFrames);
  }
  EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.45f) << "the loops were heard";
  // The tone's own 0.029 plus a glide step of 0.5 / 240 = 0.002 stays under this limit, while an
  // abrupt cut near a peak would far exceed it.
  EXPECT_LT(LargestJump(out), 0.035f);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(MixerTest, VoicesAreAddedAndALoudSumIsTurnedDownBelowFullScale) {
  mixer.Play(ConstantClip(0.3f, 1.0), VoiceSettings{"SFX", 1.0f, 1.0f, false, 0.0});
  mixer.Play(ConstantClip(0.2f, 1.0), VoiceSettings{"Song", 1.0f, 1.0f, false, 0.0});
  EXPECT_NEAR(Pull(mixer, 256).back(), 0.5f, 1e-3) << "a mix below the ceiling is untouched";
  // The third voice brings the sum to 0.3 + 0.2 + 0.9 = 1.4. It lasts 0.1 s while the other two
  // last a second, so the earlier mix can be checked again after it.
  mixer.Play(ConstantClip(0.9f, 0.1), VoiceSettings{"SFX", 1.0f, 1.0f, false, 0.0});
  const std::vector<float> loud = Pull(mixer, 256);
  EXPECT_NEAR(loud.back(), Limiter::kDefaultCeiling, 1e-4) << "1.4 is held at the ceiling, not clipped at 1";
  Pull(mixer, kRate / 10);  // the loud voice ends
  Pull(mixer, kRate / 2);   // the limiter lets go
  EXPECT_NEAR(Pull(mixer, 256).back(), 0.5f, 1e-3) << "and the quiet mix comes back at its level";
}

TEST_F(MixerTest, AnOverloadedToneNeverPassesTheCeilingAndKeepsItsShape) {
  mixer.Play(ToneClip(220, 1.0f), VoiceSettings{"SFX", 1.0f, 1.0f, true, 0.0});
  mixer.Play(ToneClip(220, 1.0f), VoiceSettings{"Song", 1.0f, 1.0f, true, 0.0});  // a sum of 2
  const std::vector<float> out = Pull(mixer, kRate / 2);
  float peak = 0.0f;
  int atFullScale = 0;
  for (float s : out) {
    peak = std::max(peak, std::fabs(s));
    atFullScale += std::fabs(s) >= 0.999f ? 1 : 0;
  }
  EXPECT_LE(peak, Limiter::kDefaultCeiling + 1e-6f);
  EXPECT_GT(peak, 0.8f) << "turned down to the ceiling, not to silence";
  EXPECT_EQ(atFullScale, 0);
  // A held gain scales the sine as a whole, so it keeps its rounded top: a sine spends 13 %
  // of its time above 98 % of its peak, the same sine clipped at half its size two thirds.
  const std::vector<float> settled(out.end() - kRate / 10, out.end());
  const int nearPeak = static_cast<int>(
      std::count_if(settled.begin(), settled.end(), [&](float s) { return std::fabs(s) > 0.98f * peak; }));
  // A quarter lies between the 13 % of a whole sine and the two thirds of a clipped one, so this
  // separates scaling from clipping.
  EXPECT_LT(nearPeak, static_cast<int>(settled.size()) / 4);
}

TEST(AudioMixerLimiter, TheRoundsLoudestMomentLeavesNoSampleAtFullScale) {
  // The round's music with a volley of shots, hits, a heart lost and an explosion at once,
  // through the game's own desk.
  Engine engine{7};
  // Configure is not called here, so the mixer keeps the setup it has in a new engine instead of
  // the test desk.
  AudioMixer& mixer = engine.System<AudioMixer>();
  SoundLibrary& sounds = mixer.sounds();
  mixer.Play(sounds.Get("round_music"), VoiceSettings{"Game Music", 1.0f, 1.0f, true, 0.0});
  // A name listed several times starts a voice each time, so three gunshots add up on the same
  // frame.
  for (const char* name : {"gunshot", "gunshot", "gunshot", "hit", "heart_lost", "explosion", "thunder", "star_pop"})
    mixer.Play(sounds.Get(name), VoiceSettings{"Game SFX", 1.0f, 1.0f, false, 0.0});
  int atFullScale = 0;
  float peak = 0.0f;
  for (float s : Pull(mixer, kRate)) {
    peak = std::max(peak, std::fabs(s));
    atFullScale += std::fabs(s) >= 0.999f ? 1 : 0;
  }
  EXPECT_EQ(atFullScale, 0);
  EXPECT_LE(peak, Limiter::kDefaultCeiling + 1e-6f);
  EXPECT_GT(peak, 0.1f) << "the sounds played";
}

TEST_F(MixerTest, WithoutADeviceVoicesFollowTheFrameClock) {
  engine.time.timeScale = 0.0f;  // a paused game still finishes its sounds
  // At pitch 2 the clip runs twice as fast: 0.2 s of frames moves it to 0.4 s, and the 0.5 s clip
  // is over after 0.25 s.
  const VoiceId shot = mixer.Play(ConstantClip(0.5f, 0.5), VoiceSettings{"SFX", 1.0f, 2.0f, false, 0.0});
  const VoiceId loop = mixer.Play(ConstantClip(0.5f, 0.4), VoiceSettings{"Song", 1.0f, 1.0f, true, 0.0});
  for (int i = 0; i < 12; ++i) engine.Step(1.0f / 60.0f);  // 0.2 s
  EXPECT_TRUE(mixer.IsActive(shot));
  EXPECT_NEAR(*mixer.VoiceTime(shot), 0.4, 1e-3);
  for (int i = 0; i < 18; ++i) engine.Step(1.0f / 60.0f);  // 0.5 s in all
  EXPECT_FALSE(mixer.IsActive(shot));
  EXPECT_TRUE(mixer.IsActive(loop));
  // After 0.5 s the 0.4 s loop has wrapped once and stands at 0.1 s.
  EXPECT_NEAR(*mixer.VoiceTime(loop), 0.1, 1e-3);
  EXPECT_FALSE(mixer.devicePulling());
}

TEST_F(MixerTest, OnceADevicePullsTheFrameClockNoLongerMovesVoices) {
  const VoiceId voice = mixer.Play(ConstantClip(0.5f, 1.0), VoiceSettings{"SFX", 1.0f, 1.0f, false, 0.0});
  Pull(mixer, 4800);
  // These steps would carry the voice on by 0.5 s if frames still counted; it must stay at the 0.1
  // s that was pulled.
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(mixer.devicePulling());
  EXPECT_NEAR(*mixer.VoiceTime(voice), 0.1, 1e-6);
}

TEST_F(MixerTest, VoiceSettingsChangeWhilePlaying) {
  const VoiceId voice = mixer.Play(ConstantClip(0.5f, 1.0), VoiceSettings{"SFX", 1.0f, 1.0f, false, 0.25});
  EXPECT_NEAR(*mixer.VoiceTime(voice), 0.25, 1e-9);
  Pull(mixer, 256);
  mixer.SetVoice(voice, 0.5f, 1.0f, false);
  const std::vector<float> ramp = Pull(mixer, 256);  // the change glides over one block, no click
  // The ramp starts near the old level of 0.5 and reaches 0.5 * 0.5 = 0.25 by the end of the
  // block.
  EXPECT_GT(ramp.front(), 0.25f);
  EXPECT_NEAR(ramp.back(), 0.25f, 1e-6);
  mixer.SetVoiceTime(voice, 0.9);
  // Moving to 0.9 s in a 1 s clip leaves 0.1 s to play, which is 4800 frames.
  EXPECT_EQ(SoundingFrames(Pull(mixer, kRate)), 4800);
}

TEST(AudioMixerConfig, ReconfiguringStopsEveryVoice) {
  Engine engine;
  AudioMixer& mixer = engine.System<AudioMixer>();
  mixer.Configure(TestDesk());
  // A looping voice does not end by itself, so finding it inactive below must be the work of
  // Configure.
  const VoiceId voice = mixer.Play(ConstantClip(0.5f, 1.0), VoiceSettings{"Song", 1.0f, 1.0f, true, 0.0});
  mixer.Configure(MixerConfig::Fallback());
  EXPECT_FALSE(mixer.IsActive(voice));
  EXPECT_EQ(mixer.groupNames(), (std::vector<std::string>{"Master"}));
  // The voice is cut without a glide: not even a short tail may sound after the change.
  EXPECT_EQ(SoundingFrames(Pull(mixer, 512)), 0);
}

}  // namespace
}  // namespace qm::testing
