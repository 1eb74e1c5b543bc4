/*
 * Checks that recipe files become clips: the sounds the game ships, and small folders made up for
 * one test. A library is given a folder and asked for a sound by name; it renders the recipe,
 * keeps the clip and hands out the same one afterwards. A recipe that is missing or broken must
 * still yield a clip, a silent one, with the reason in the log, so callers have something to play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/TestFiles.h"

namespace qm::testing {
namespace {

using ::testing::HasSubstr;

// The largest sample regardless of sign; 0 for silence and also for a clip without samples, which
// is why frames() is checked separately.
double PeakOf(const AudioClip& clip) {
  double peak = 0.0;
  for (float s : clip.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

struct ShippedSound {
  const char* name;
  double seconds;
};

class ShippedSoundTest : public ::testing::TestWithParam<ShippedSound> {};

// Every sound the game ships renders without a complaint, is as long as its recipe says and is
// not silent (silence is what a broken recipe would give).
TEST_P(ShippedSoundTest, RendersAudibly) {
  LogCapture log;
  // No cache is passed, so the recipe is really rendered here and a kept sound cannot hide a
  // broken one.
  SoundLibrary library(QM_SOURCE_ASSETS "/sounds");
  const ClipPtr clip = library.Get(GetParam().name);
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
  ASSERT_TRUE(clip);
  // Rounded, because a length in seconds need not fall on a whole frame: 32 beats at 140 a minute
  // are 13.714... s.
  EXPECT_EQ(clip->frames(), std::llround(GetParam().seconds * kOutputSampleRate));
  EXPECT_GT(PeakOf(*clip), 0.1);
  EXPECT_LE(PeakOf(*clip), 1.0);
}

// Lengths of the music are written as beats * 60 / tempo, so they can be compared with the recipe:
// 32 * 60.0 / 100 is 19.2 s.
const ShippedSound kShippedSounds[] = {
    {"button_click", 0.06},
    {"star_reveal", 0.3},
    {"star_inflate", 1.5},
    {"star_pop", 0.4},
    {"gunshot", 0.3},
    {"explosion", 1.2},
    {"hit", 0.2},
    {"heart_lost", 0.6},
    {"death", 1.6},
    {"coin", 0.35},
    {"thunder", 1.8},
    {"footstep_1", 0.12},
    {"footstep_2", 0.13},
    {"soldier_dance", 4 * 60.0 / 240},
    {"sniper_aim", 0.6},
    {"menu_music", 32 * 60.0 / 100},
    {"round_music", 32 * 60.0 / 140},
    {"invert_music", 16 * 60.0 / 90},
    {"head_hello", 0.22},
    {"eraser_spawn", 0.18},
    {"eraser_scratch", 0.45},
    {"advert_jingle", 0.7},
    {"achievement_unlocked", 0.8},

    {"engine_drone", 2.0},
    {"rocket_launch", 0.9},
    {"rocket_launch_2", 0.8},
    {"box_drop", 0.8},
    {"box_open", 0.7},
    {"wind_gust", 3.0},
    {"tree_snore", 1.4},
    {"tree_bite", 0.5},
    {"tree_gulp", 0.8},
    {"vacuum_suck", 1.6},
    {"thunder_2", 1.4},
    {"thunder_long", 3.0},

    {"spinner_lever_down", 0.28},
    {"spinner_lever_up", 0.3},
    {"spinner_rush", 0.5},
    {"spinner_tick", 0.05},
    {"spinner_snap", 0.25},
    {"spinner_reward", 0.9},
    {"spinner_empty", 0.8},
};

INSTANTIATE_TEST_SUITE_P(Sounds, ShippedSoundTest, ::testing::ValuesIn(kShippedSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// A recipe added to the folder but not to the list above would ship without ever being rendered.
TEST(ShippedSounds, EveryRecipeInTheFolderIsRenderedAbove) {
  std::vector<std::string> listed;
  for (const ShippedSound& sound : kShippedSounds) listed.emplace_back(sound.name);
  std::sort(listed.begin(), listed.end());
  // Names() comes back sorted, hence the sort above. Comparing whole lists also catches an entry
  // whose recipe is gone, or one listed twice.
  EXPECT_EQ(SoundLibrary(QM_SOURCE_ASSETS "/sounds").Names(), listed);
}

TEST(SoundLibrary, ListsTheRecipesOfItsFolder) {
  TempFolder folder;
  // Written in reverse to show that the names are sorted. Listing does not judge the content, so
  // an empty object will do.
  folder.Write("b.json", "{}");
  folder.Write("a.json", "{}");
  folder.Write("notes.md", "not a recipe");
  EXPECT_EQ(SoundLibrary(folder.path()).Names(), (std::vector<std::string>{"a", "b"}));
}

TEST(SoundLibrary, KeepsEachClipOnceRendered) {
  TempFolder folder;
  folder.Write("tone.json", R"({"duration": 0.1, "layers": [{"wave": "sine", "frequency": 440}]})");
  SoundLibrary library(folder.path());
  const ClipPtr first = library.Get("tone");
  // Compares pointers: a second rendering would have equal samples but be another clip.
  EXPECT_EQ(first, library.Get("tone"));
  EXPECT_EQ(first->name, "tone");
}

struct BrokenSound {
  const char* name;
  const char* fileText;  // null: no file at all
  const char* problem;
};

class BrokenSoundTest : public ::testing::TestWithParam<BrokenSound> {};

TEST_P(BrokenSoundTest, PlaysAsSilenceAndSaysWhyOnce) {
  TempFolder folder;
  const BrokenSound& c = GetParam();
  if (c.fileText) folder.Write(std::string(c.name) + ".json", c.fileText);
  SoundLibrary library(folder.path());
  LogCapture log;
  const ClipPtr clip = library.Get(c.name);
  // The second request must add nothing to the log; the counts of one below depend on it.
  library.Get(c.name);
  ASSERT_TRUE(clip);
  // Silence still has a length, so whatever plays it gets a real clip and not an empty one.
  EXPECT_GT(clip->frames(), 0);
  EXPECT_EQ(PeakOf(*clip), 0.0);
  const std::string file = (folder.path() / (std::string(c.name) + ".json")).string();
  EXPECT_THAT(log.Matching(LogLevel::Error, {file, c.problem}), ::testing::SizeIs(1));
  EXPECT_THAT(log.Matching(LogLevel::Error, {file, "plays as silence"}), ::testing::SizeIs(1));
}

// One case for each stage at which a recipe can fail: reading the file, parsing the JSON, and
// checking the values in it.
INSTANTIATE_TEST_SUITE_P(
    Sounds, BrokenSoundTest,
    ::testing::Values(BrokenSound{"missing", nullptr, "cannot be read"},
                      BrokenSound{"garbled", "{\"duration\": 0.1, \"layers\": [", "not valid JSON"},
                      BrokenSound{"misspelt", R"({"duration": 0.1, "layers": [{"wave": "sqare", "frequency": 9}]})",
                                  "layers[0].wave: unknown wave \"sqare\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundLibrary, RefusesNamesThatAreNotPlainFileNames) {
  TempFolder folder;
  // The library looks one level below the temporary folder, so "../escape" would lead out of its
  // own folder. The message checked below shows that the name itself is refused, which differs
  // from the "cannot be read" of a missing file.
  SoundLibrary library(folder.path() / "sounds");
  LogCapture log;
  const ClipPtr clip = library.Get("../escape");
  EXPECT_EQ(PeakOf(*clip), 0.0);
  EXPECT_THAT(log.Matching(LogLevel::Error, {"../escape", "not a recipe name"}), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace qm::testing
