/*
 * Feeds JSON sound recipes to the parser and renderer and checks the samples by measuring them,
 * not by comparing with stored audio. Render runs both steps, and the helpers after it reduce a
 * window of the samples, given in seconds, to one number: a frequency, a level or a peak. Tables
 * of cases cover length, pitch and refused recipes; single tests cover repeatability, envelopes,
 * filtering and where music notes fall in the loop. Refused recipes bypass Render, since there the
 * parse errors are the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/synth/SoundSynth.h"

namespace qm::testing {
namespace {

using ::testing::HasSubstr;

constexpr int kRate = kOutputSampleRate;

// A recipe that does not parse fails the test with its first error and gives an empty vector. The
// test then carries on: the measuring helpers below return 0 for an empty vector. EXPECT is used
// because ASSERT only works in functions that return void.
std::vector<float> Render(const std::string& json) {
  const RecipeParseResult parsed = ParseSoundRecipe(json);
  EXPECT_TRUE(parsed.recipe) << (parsed.errors.empty() ? "" : parsed.errors.front());
  if (!parsed.recipe) return {};
  return RenderRecipe(*parsed.recipe);
}

// The layer text goes between the brackets unchanged, so it may hold several layers separated by
// commas, as the repeatability test does.
std::string Effect(const std::string& layer, double duration = 1.0) {
  return R"({"duration": )" + std::to_string(duration) + R"(, "layers": [)" + layer + "]}";
}

// Frequency from rising zero crossings between two times.
double MeasuredFrequency(const std::vector<float>& s, double from, double to) {
  const auto first = static_cast<size_t>(from * kRate), last = static_cast<size_t>(to * kRate);
  int crossings = 0;
  // Each step looks at the sample before it, hence the start at first + 1. Counting only rises
  // gives one crossing a cycle, whatever the duty or shape of the wave.
  for (size_t i = first + 1; i < last && i < s.size(); ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
  // One crossing more or less shifts the result by 1 / (to - from): 1.25 Hz over 0.8 s, but 10 Hz
  // over 0.1 s. The divisor is the whole window even if the samples end sooner, so a window past
  // the end reads too low.
  return crossings / (to - from);
}

double Rms(const std::vector<float>& s, double from, double to) {
  // The end is clipped to the samples there are; a window that starts beyond them has last <=
  // first and gives 0 instead of a division by zero.
  const auto first = static_cast<size_t>(from * kRate), last = std::min(s.size(), static_cast<size_t>(to * kRate));
  double sum = 0.0;
  for (size_t i = first; i < last; ++i) sum += s[i] * s[i];
  return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

// Largest absolute sample in the window, so a swing below zero counts as much as one above. The
// part of a window past the end adds nothing.
double Peak(const std::vector<float>& s, double from, double to) {
  double peak = 0.0;
  for (size_t i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate) && i < s.size(); ++i)
    peak = std::max(peak, static_cast<double>(std::fabs(s[i])));
  return peak;
}

// The name becomes the last part of the generated test's name, so it must be unique in its table
// and hold only letters, digits and underscores. The same goes for the other case tables here.
struct LengthCase {
  const char* name;
  std::string json;
  long long frames;
};

class RecipeLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(RecipeLengthTest, RendersExactlyItsDuration) {
  EXPECT_EQ(static_cast<long long>(Render(GetParam().json).size()), GetParam().frames);
}

// The literal counts hold at 48000 frames a second: 0.25 s is 12000 and 0.1 s is 4800. Eight beats
// at 120 a minute last 4 s. At tempo 140, 32 beats come to 658285.7 frames, so the expected 658286
// also pins down that the length is rounded, not cut.
INSTANTIATE_TEST_SUITE_P(
    Recipes, RecipeLengthTest,
    ::testing::Values(
        LengthCase{"QuarterSecondEffect", Effect(R"({"wave": "sine", "frequency": 440})", 0.25), 12000},
        LengthCase{"LayerLongerThanTheSoundIsCut",
                   Effect(R"({"wave": "sine", "frequency": 440, "start": 0.05, "length": 2})", 0.1), 4800},
        LengthCase{"MusicIsBeatsAtTempo",
                   R"({"kind": "music", "tempo": 120, "beats": 8, "instruments": {"i": {"layers": [{"wave": "sine"}]}},
                       "tracks": [{"instrument": "i", "notes": "C4 E4"}]})",
                   4 * kRate},
        LengthCase{"MusicAtAnOddTempo",
                   R"({"kind": "music", "tempo": 140, "beats": 32, "instruments": {"i": {"layers": [{"wave": "saw"}]}},
                       "tracks": [{"instrument": "i", "step": 0.5, "notes": "A4"}]})",
                   std::llround(32 * 60.0 / 140 * kRate)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundRecipe, RendersTheSameSamplesEveryTime) {
  const std::string recipe = Effect(
      R"({"wave": "noise", "seed": 3, "filter": {"cutoff": 3000, "cutoffEnd": 200}},
         {"wave": "square", "frequency": 300, "frequencyEnd": 90, "vibrato": {"rate": 7, "depth": 1}})",
      0.5);
  const std::vector<float> first = Render(recipe);
  // Exact equality of every sample: noise has to restart from the recipe's seed on each render and
  // may not carry state over from the one before.
  EXPECT_EQ(first, Render(recipe));
  // Two silent renders would be equal as well, so the sound must have some level.
  EXPECT_GT(Rms(first, 0.0, 0.5), 0.05);

  std::string otherSeed = recipe;
  // Nine is the length of the replaced text, quotes included. The spelling must match the recipe
  // above exactly, because replace throws when find returns npos.
  otherSeed.replace(otherSeed.find("\"seed\": 3"), 9, "\"seed\": 4");
  EXPECT_NE(first, Render(otherSeed));
}

// The window from..to is in seconds. The tolerance goes with its width: 3 Hz for the steady tones
// measured over 0.8 s, 20 to 30 Hz for sweeps, where the window is 0.1 s and the pitch moves
// inside it.
struct PitchCase {
  const char* name;
  std::string layer;
  double from, to, expectedHz, tolerance;
};

class RecipePitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(RecipePitchTest, SoundsAtTheWrittenPitch) {
  const PitchCase& c = GetParam();
  // Effect's default of one second makes seconds and the share of the sound elapsed the same
  // number. The linear sweep is read around 0.5, where 200 + 600 * 0.5 is 500 Hz. The slide of -12
  // semitones is read around 0.95, where 800 * 2^-0.95 is about 414 Hz, well within the tolerance
  // of 412.
  EXPECT_NEAR(MeasuredFrequency(Render(Effect(c.layer)), c.from, c.to), c.expectedHz, c.tolerance);
}

// A sweep from 200 to 800 Hz, exponential, is at 200 * 4^t: 283 Hz at a quarter, 566 at three quarters.
INSTANTIATE_TEST_SUITE_P(
    Recipes, RecipePitchTest,
    ::testing::Values(
        PitchCase{"Sine", R"({"wave": "sine", "frequency": 1000})", 0.1, 0.9, 1000, 3},
        PitchCase{"Square", R"({"wave": "square", "frequency": 440, "duty": 0.3})", 0.1, 0.9, 440, 3},
        PitchCase{"Triangle", R"({"wave": "triangle", "frequency": 250})", 0.1, 0.9, 250, 3},
        PitchCase{"SemitonesTranspose", R"({"wave": "sine", "frequency": 440, "semitones": 12})", 0.1, 0.9, 880, 3},
        PitchCase{"SweepEarly", R"({"wave": "sine", "frequency": 200, "frequencyEnd": 800})", 0.2, 0.3, 283, 20},
        PitchCase{"SweepLate", R"({"wave": "sine", "frequency": 200, "frequencyEnd": 800})", 0.7, 0.8, 566, 30},
        PitchCase{"LinearSweepMiddle",
                  R"({"wave": "sine", "frequency": 200, "frequencyEnd": 800, "curve": "linear"})", 0.45, 0.55, 500, 30},
        PitchCase{"SlideAnOctaveDown", R"({"wave": "sine", "frequency": 800, "slide": -12})", 0.9, 1.0, 412, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundRecipe, EnvelopeShapesTheLevel) {
  // At 1000 Hz the 2 ms windows used below hold two whole cycles, so their peak shows the
  // envelope's level and not the phase of the wave.
  const std::vector<float> s = Render(Effect(
      R"({"wave": "sine", "frequency": 1000, "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}})"));
  struct Point {
    double at, level;
  };
  // Halfway up the attack the level is 0.5, and halfway through the decay from 1 to 0.5 it is
  // 0.75. The release of 0.2 s is the end of the one-second sound, so it starts at 0.8 s, and at
  // 0.9 s half of the sustain level is left: 0.25.
  for (const Point& p : {Point{0.0, 0.0}, Point{0.05, 0.5}, Point{0.1, 1.0}, Point{0.15, 0.75}, Point{0.5, 0.5},
                         Point{0.9, 0.25}, Point{0.999, 0.0}})
    EXPECT_NEAR(Peak(s, std::max(0.0, p.at - 0.001), p.at + 0.001), p.level, 0.03) << "at " << p.at << " s";
}

TEST(SoundRecipe, LowPassLayerTakesTheHissOutOfNoise) {
  const double open = Rms(Render(Effect(R"({"wave": "noise"})")), 0.1, 0.9);
  const double filtered = Rms(Render(Effect(R"({"wave": "noise", "filter": {"cutoff": 300}})")), 0.1, 0.9);
  EXPECT_GT(open, 0.4);
  // An ideal cut at 300 Hz keeps 300 of 24000 Hz, 1.25 % of the power of white noise or about 0.11
  // of its RMS. A quarter leaves room for a filter with a gentler slope.
  EXPECT_LT(filtered, open * 0.25);
}

TEST(SoundRecipe, MusicNotesStartOnTheBeatAndRestsAreSilent) {
  // 60 beats a minute: one second a beat. The note sounds in the first second, the rest is quiet.
  const std::vector<float> s = Render(R"({"kind": "music", "tempo": 60, "beats": 2,
      "instruments": {"i": {"layers": [{"wave": "sine", "envelope": {"attack": 0.01, "release": 0.05}}]}},
      "tracks": [{"instrument": "i", "notes": "A4 -"}]})");
  // The instrument's layer has no frequency, which an effect's sine layer would be refused for;
  // here the pitch comes from the note, and A4 is 440 Hz.
  EXPECT_NEAR(MeasuredFrequency(s, 0.1, 0.9), 440, 3);
  // A sine at full level has an RMS of about 0.707, so 0.5 asks for a note close to full level
  // across the window.
  EXPECT_GT(Rms(s, 0.1, 0.9), 0.5);
  // The window opens exactly on the second beat, so the 0.05 s release has to finish inside the
  // note's own beat; a tail after it would show here.
  EXPECT_LT(Peak(s, 1.0, 2.0), 1e-6);
}

TEST(SoundRecipe, MusicNoteRingingPastTheEndCarriesOnAtTheStart) {
  // A two-beat note starting on beat 1 of a two-beat loop: its second half opens the loop.
  const std::vector<float> s = Render(R"({"kind": "music", "tempo": 60, "beats": 2,
      "instruments": {"i": {"layers": [{"wave": "sine"}]}},
      "tracks": [{"instrument": "i", "notes": "- A4/2"}]})");
  // The written notes begin with a rest, so sound in the first second can only be the end of the
  // note wrapped round.
  EXPECT_GT(Rms(s, 0.1, 0.9), 0.5);
  EXPECT_GT(Rms(s, 1.1, 1.9), 0.5);
  EXPECT_NEAR(MeasuredFrequency(s, 0.1, 0.9), 440, 3);
}

TEST(SoundRecipe, ShortTracksRepeatToFillTheLoop) {
  const std::vector<float> s = Render(R"({"kind": "music", "tempo": 60, "beats": 4,
      "instruments": {"i": {"layers": [{"wave": "sine", "envelope": {"attack": 0.01, "release": 0.05}}]}},
      "tracks": [{"instrument": "i", "notes": "A5 -"}]})");
  // The track is two beats long in a loop of four, so it plays twice: notes on beats 0 and 2,
  // rests on 1 and 3.
  for (double beat : {0.0, 2.0}) EXPECT_GT(Rms(s, beat + 0.1, beat + 0.9), 0.5) << "beat " << beat;
  for (double beat : {1.0, 3.0}) EXPECT_LT(Peak(s, beat, beat + 1.0), 1e-6) << "beat " << beat;
}

// The problem is only a part of the expected message, mostly the path of the field and the start
// of the complaint.
struct BadCase {
  const char* name;
  std::string json;
  std::string problem;
};

class BadRecipeTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRecipeTest, IsRefusedWithTheProblemNamed) {
  const RecipeParseResult parsed = ParseSoundRecipe(GetParam().json);
  EXPECT_FALSE(parsed.recipe);
  // One matching error is enough; a recipe may report others too.
  EXPECT_THAT(parsed.errors, ::testing::Contains(HasSubstr(GetParam().problem)));
}

// One key with its value, without outer braces or commas, for joining between other fields. The
// same instrument renders without complaint in the length cases above.
const std::string kInstrument = R"("instruments": {"i": {"layers": [{"wave": "sine"}]}})";

// Some cases sit just past a limit: 61 beats at 60 a minute last 61 s against the 60 s allowed.
// The misspelt field comes with a correct frequency beside it, so the unknown name is reported for
// itself and not as a missing value.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BadRecipeTest,
    ::testing::Values(
        BadCase{"NotJson", "{\"duration\": 0.1,", "not valid JSON"},
        BadCase{"NotAnObject", "[1, 2]", "expected an object"},
        BadCase{"NoDuration", R"({"layers": [{"wave": "sine", "frequency": 1}]})", "duration: missing"},
        BadCase{"DurationAsText", R"({"duration": "long", "layers": []})", "duration: expected a number"},
        BadCase{"TooLong", Effect(R"({"wave": "sine", "frequency": 440})", 11), "duration: must be between"},
        BadCase{"NoLayers", R"({"duration": 0.1, "layers": []})", "layers: needs at least one layer"},
        BadCase{"UnknownWave", Effect(R"({"wave": "sinus", "frequency": 440})"), "layers[0].wave: unknown wave \"sinus\""},
        BadCase{"PitchedWaveWithoutFrequency", Effect(R"({"wave": "saw"})"), "layers[0].frequency: missing"},
        BadCase{"MisspeltField", Effect(R"({"wave": "sine", "frequencey": 440, "frequency": 1})"),
                "layers[0].frequencey: unknown field"},
        BadCase{"EnvelopeLevelAboveOne",
                Effect(R"({"wave": "sine", "frequency": 440, "envelope": {"sustain": 2}})"),
                "layers[0].envelope.sustain: must be between 0 and 1"},
        BadCase{"UnknownFilter", Effect(R"({"wave": "noise", "filter": {"type": "bandpass", "cutoff": 100}})"),
                "layers[0].filter.type: unknown filter"},
        BadCase{"LayerStartsAfterTheEnd", Effect(R"({"wave": "sine", "frequency": 440, "start": 0.5})", 0.2),
                "layers[0].start: starts after the sound has ended"},
        BadCase{"UnknownKind", R"({"kind": "speech"})", "unknown kind \"speech\""},
        BadCase{"MusicWithoutTempo", R"({"kind": "music", "beats": 4, )" + kInstrument + R"(, "tracks": []})",
                "tempo: missing"},
        BadCase{"MusicLongerThanAMinute",
                R"({"kind": "music", "tempo": 60, "beats": 61, )" + kInstrument +
                    R"(, "tracks": [{"instrument": "i", "notes": "C4"}]})",
                "at most 60 s"},
        BadCase{"TrackOfAnUnknownInstrument",
                R"({"kind": "music", "tempo": 60, "beats": 4, )" + kInstrument +
                    R"(, "tracks": [{"instrument": "piano", "notes": "C4"}]})",
                "tracks[0].instrument: no instrument named \"piano\""},
        BadCase{"NotANote",
                R"({"kind": "music", "tempo": 60, "beats": 4, )" + kInstrument +
                    R"(, "tracks": [{"instrument": "i", "notes": "C4 H4"}]})",
                "\"H4\" is not a note"},
        BadCase{"BadNoteLength",
                R"({"kind": "music", "tempo": 60, "beats": 4, )" + kInstrument +
                    R"(, "tracks": [{"instrument": "i", "notes": "C4/0"}]})",
                "the length after / must be a number of beats"},
        BadCase{"EmptyTrack",
                R"({"kind": "music", "tempo": 60, "beats": 4, )" + kInstrument +
                    R"(, "tracks": [{"instrument": "i", "notes": "  "}]})",
                "tracks[0].notes: no notes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundRecipe, ReportsEveryProblemOfAFileAtOnce) {
  const RecipeParseResult parsed =
      ParseSoundRecipe(R"({"duration": -1, "layers": [{"wave": "sinus", "frequency": 440}, {"wave": "saw"}]})");
  // IsSupersetOf pairs each matcher with an error of its own, so the three problems must arrive as
  // separate entries. The second layer's error also shows that parsing goes on after a bad first
  // layer.
  EXPECT_THAT(parsed.errors, ::testing::IsSupersetOf({HasSubstr("duration"), HasSubstr("layers[0].wave"),
                                                      HasSubstr("layers[1].frequency")}));
}

}  // namespace
}  // namespace qm::testing
