/*
 * Checks how the JSON description of a mixing desk is read, and that the game's own desk offers
 * what the game uses. Broken descriptions go straight to the parser, which must give no config and
 * a message that points at the faulty field. The remaining tests mostly work through an Engine,
 * whose mixer already holds the game's desk once it is built, and look at fallback, parameters,
 * snapshots and the sound itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/MixerTestDesk.h"
#include "platform/audio/TestFiles.h"

namespace qm::testing {
namespace {

using ::testing::HasSubstr;

struct BadDesk {
  const char* name;
  std::string json;
  // A piece of one expected message; the parser may report further errors beside it.
  std::string problem;
};

class BadDeskTest : public ::testing::TestWithParam<BadDesk> {};

TEST_P(BadDeskTest, IsRefusedWithTheProblemNamed) {
  const MixerConfigParseResult parsed = ParseMixerConfig(GetParam().json);
  EXPECT_FALSE(parsed.config);
  EXPECT_THAT(parsed.errors, ::testing::Contains(HasSubstr(GetParam().problem)));
}

// A fragment without its outer braces: the cases below put "{" in front and append a raw string
// that adds a section and closes the object.
const std::string kTwoGroups = R"("groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}])";

// Indices in the messages count from zero. In ChildBeforeParent, "Song" is groups[1] and its
// parent follows as groups[2]: the parent exists, but a group may refer only to one listed above
// it.
INSTANTIATE_TEST_SUITE_P(
    Desks, BadDeskTest,
    ::testing::Values(
        BadDesk{"NotJson", "{\"groups\": [", "not valid JSON"},
        BadDesk{"NoGroups", "{}", "groups: missing"},
        BadDesk{"NoRoot", R"({"groups": []})", "needs at least the root group"},
        BadDesk{"TwoRoots", R"({"groups": [{"name": "Master"}, {"name": "Other"}]})", "groups[1].parent: missing"},
        BadDesk{"RootWithAParent", R"({"groups": [{"name": "Master", "parent": "Music"}]})",
                "groups[0].parent: the first group is the root"},
        BadDesk{"ChildBeforeParent",
                R"({"groups": [{"name": "Master"}, {"name": "Song", "parent": "Music"}, {"name": "Music", "parent": "Master"}]})",
                "groups[1].parent: no group \"Music\" above this one"},
        BadDesk{"SameNameTwice", R"({"groups": [{"name": "Master"}, {"name": "Master", "parent": "Master"}]})",
                "groups[1].name: \"Master\" is used twice"},
        BadDesk{"VolumeTooLoud", R"({"groups": [{"name": "Master", "volume": 40}]})", "groups[0].volume: must be between"},
        BadDesk{"DcBlockerNotAFlag", R"({"groups": [{"name": "Master", "dcBlocker": "yes"}]})", "groups[0].dcBlocker"},
        BadDesk{"ExposedOnAMissingGroup",
                "{" + kTwoGroups + R"(, "exposed": {"Loud": {"group": "Drums"}}})", "exposed.Loud.group: no group \"Drums\""},
        BadDesk{"CutoffWithoutALowPass",
                "{" + kTwoGroups + R"(, "exposed": {"Cut": {"group": "Music", "property": "cutoff"}}})",
                "has no lowPass, so no cutoff"},
        BadDesk{"UnknownProperty",
                "{" + kTwoGroups + R"(, "exposed": {"Pan": {"group": "Music", "property": "pan"}}})",
                "unknown property \"pan\""},
        BadDesk{"MixerAtAMissingGroup", "{" + kTwoGroups + R"(, "mixers": {"Drums": {}}})",
                "mixers.Drums: no group \"Drums\""},
        BadDesk{"SnapshotReachesOutsideItsMixer",
                "{" + kTwoGroups + R"(, "mixers": {"Music": {"snapshots": {"Quiet": {"Master": {"volume": -10}}}}}})",
                "group \"Master\" is not part of mixer \"Music\""},
        BadDesk{"StartSnapshotMissing",
                "{" + kTwoGroups + R"(, "mixers": {"Music": {"start": "Loud", "snapshots": {"Quiet": {}}}}})",
                "mixers.Music.start: no snapshot \"Loud\""},
        BadDesk{"MisspeltField", R"({"groups": [{"name": "Master", "volum": -3}]})", "groups[0].volum: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixerConfig, ANestedMixerTakesItsGroupsOutOfTheOuterOne) {
  // "Song" lies below both "Master" and "Music". As "Music" is a mixer itself, it owns the group,
  // and a snapshot of the outer mixer may not set it.
  const MixerConfigParseResult parsed = ParseMixerConfig(R"({
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "Song", "parent": "Music"}],
    "mixers": {"Master": {"snapshots": {"Quiet": {"Song": {"volume": -3}}}}, "Music": {}}})");
  EXPECT_FALSE(parsed.config);
  EXPECT_THAT(parsed.errors, ::testing::Contains(HasSubstr("group \"Song\" is not part of mixer \"Master\"")));
}

TEST(MixerConfig, UnusableFileLeavesAMasterGroupAndSaysWhy) {
  TempFolder folder;
  const auto file = folder.Write("mixer.json", R"({"groups": [{"name": "Master"}, {"name": "Lost"}]})");
  Engine engine;
  AudioMixer& mixer = engine.System<AudioMixer>();
  // Opened after the engine is built, so the counts below cover the two LoadConfig() calls alone.
  LogCapture log;
  EXPECT_FALSE(mixer.LoadConfig(file));
  EXPECT_THAT(log.Matching(LogLevel::Error, {file.string(), "groups[1].parent: missing"}), ::testing::SizeIs(1));
  // The groups the engine started with are gone as well: a failed load does not keep the previous
  // desk, it leaves a lone root.
  EXPECT_EQ(mixer.groupNames(), (std::vector<std::string>{"Master"}));
  EXPECT_FALSE(mixer.LoadConfig(folder.path() / "absent.json"));
  EXPECT_THAT(log.Matching(LogLevel::Error, {"absent.json", "cannot be read"}), ::testing::SizeIs(1));
}

// The game's own desk: it loads cleanly, and every mixer has the snapshots and parameters the
// menus and the round ask for.
TEST(MixerConfig, TheGamesDeskHasWhatTheGameAsksFor) {
  // Must come before the engine, which loads the desk while it is being built; a capture opened
  // later would miss those errors.
  LogCapture log;
  Engine engine;
  AudioMixer& mixer = engine.System<AudioMixer>();
  ASSERT_THAT(log.Errors(), ::testing::IsEmpty());

  for (const char* parameter : {"Music Master Volume", "SFX Master Volume"}) {
    EXPECT_TRUE(mixer.SetFloat(parameter, -12.0f)) << parameter;
    EXPECT_EQ(mixer.GetFloat(parameter), -12.0f) << parameter;
  }
  const std::pair<const char*, std::vector<const char*>> needs[] = {
      {"Menu Music", {"Normal Snapshot", "LowPass Snapshot", "Mute Snapshot"}},
      {"Game Music", {"Normal Snapshot", "Pause Snapshot", "Fade Snapshot", "Mute Snapshot"}},
      {"Invert Music", {"Normal Snapshot", "Pause Snapshot", "Fade Snapshot", "Mute Snapshot"}},
      {"Game SFX", {"Normal Snapshot", "Mute Snapshot"}},
  };
  for (const auto& [group, snapshots] : needs) {
    // The table names groups, while TransitionTo() wants the mixer that owns them. An empty answer
    // means that no mixer does.
    const std::string owner = mixer.MixerOf(group);
    EXPECT_FALSE(owner.empty()) << group;
    for (const char* snapshot : snapshots) EXPECT_TRUE(mixer.TransitionTo(owner, snapshot, 0.5f)) << group << " " << snapshot;
  }
  // Looks at all captured lines, not just errors, so a mere warning from one of the calls above
  // fails the test too.
  EXPECT_THAT(log.lines, ::testing::IsEmpty());
}

TEST(MixerConfig, TheGamesMenuMusicIsMuffledByItsLowPassSnapshot) {
  Engine engine;
  AudioMixer& mixer = engine.System<AudioMixer>();
  mixer.Play(ToneClip(5000), VoiceSettings{"Menu Music Mix", 1.0f, 1.0f, true, 0.0});
  // This block is thrown away so that the start of the sound does not colour the measurement. A
  // sine of amplitude 0.5 has an RMS of about 0.354, which leaves room above the 0.2 asked for
  // below.
  Pull(mixer, 4800);
  const double normal = RmsOf(Pull(mixer, 4800));
  mixer.TransitionTo(mixer.MixerOf("Menu Music Mix"), "LowPass Snapshot", 0.34f);
  // Moves the clock by the whole length of the transition, so the snapshot has fully arrived; the
  // block pulled next is discarded to let the sound settle.
  mixer.Advance(0.34);
  Pull(mixer, 4800);
  EXPECT_GT(normal, 0.2);  // the tone at the music bus's level, a little under full
  EXPECT_LT(RmsOf(Pull(mixer, 4800)), normal * 0.1);
  // The player's music volume sits above the snapshots: muting and restoring leaves it alone.
  mixer.SetFloat("Music Master Volume", -20.0f);
  mixer.TransitionTo("Menu Music", "Mute Snapshot", 0.0f);
  mixer.TransitionTo("Menu Music", "Normal Snapshot", 0.0f);
  EXPECT_EQ(mixer.GetFloat("Music Master Volume"), -20.0f);
}

}  // namespace
}  // namespace qm::testing
