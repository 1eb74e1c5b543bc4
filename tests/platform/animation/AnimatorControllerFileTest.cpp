// Controller files: a broken one is rejected whole with an error that names the file and
// the mistake, and its animators stay idle; good ones are read once and shared.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "platform/animation/AnimatorControllerCache.h"

namespace qm::testing {
namespace {

// Feeds broken and sound controller descriptions to the loader and checks both the result and what
// was logged. The bad cases go straight to AnimatorController and compare the error text; the
// broken files then go through Animator components and AnimatorControllerCache, as they would in a
// scene. A LogCatcher is created before the load, since the messages are counted afterwards. The
// cache outlives a single test, so the tests that depend on a first read clear it.
struct BadFileCase {
  const char* name;
  const char* file;  // in tests/data/animators; null: `text` instead
  const char* text;
  const char* expected;  // part of the error
};

class BadControllerTest : public AnimatorTest, public ::testing::WithParamInterface<BadFileCase> {
 protected:
  // This is the name the error has to quote: the full path for a case with a file, and a made-up
  // file name for inline text, which is handed to Parse for that purpose.
  std::string source() const { return GetParam().file ? AnimatorData(GetParam().file) : "inline.json"; }
  std::shared_ptr<const AnimatorController> Load() const {
    const BadFileCase& c = GetParam();
    // A case with a file has a null text, so file must be tested first and Parse reached only for
    // the inline cases.
    return c.file ? AnimatorController::LoadFile(source()) : AnimatorController::Parse(c.text, source());
  }
};

TEST_P(BadControllerTest, IsRejectedWithAnErrorNamingFileAndMistake) {
  LogCatcher log;
  EXPECT_EQ(Load(), nullptr);
  const std::vector<std::string> errors = log.Of(LogLevel::Error);
  // An assertion and not an expectation, because errors[0] is read next. It also demands a single
  // report for a rejected file, without follow-up errors.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"" + source() + "\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
}

// Inline cases keep the rest of the file acceptable, so that the intended mistake is the one
// reported: the clip cases still carry a state A, as a file without states is refused for that
// alone. The expected fragment gives place and reason, with indexes from 0. In KeyOutsideTheClip
// the clip lasts 1 s and its first key sits at 1.5 s, so keys[0] is named together with the range
// 0 to 1 s. The lambda turns a case's name into the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, BadControllerTest,
    ::testing::Values(
        BadFileCase{"Missing", "no_such_controller.json", nullptr, "cannot be read"},
        BadFileCase{"MalformedJson", "malformed.json", nullptr, "not valid JSON: parse error at line 3"},
        BadFileCase{"TransitionToAnUnknownState", "unknown_state.json", nullptr,
                    "states[1] \"Run\" transitions[0]: unknown state \"Wlak\""},
        BadFileCase{"UnsortedKeys", "unsorted_keys.json", nullptr,
                    "clips[0] \"walk\" tracks[0] keys[2]: keys are not sorted by time (0.3 s comes after 0.6 s)"},
        BadFileCase{"Empty", nullptr, "", "not valid JSON"},
        BadFileCase{"NotAnObject", nullptr, "[1, 2]", "the file: expected an object, found array"},
        BadFileCase{"NoStates", nullptr, R"({ "states": [] })", "at least one state"},
        BadFileCase{"UnknownClip", nullptr, R"({ "states": [ { "name": "A", "clip": "walk" } ] })",
                    "states[0] \"A\": unknown clip \"walk\""},
        BadFileCase{"UnknownDefaultState", nullptr, R"({ "defaultState": "B", "states": [ { "name": "A" } ] })",
                    "defaultState: unknown state \"B\""},
        BadFileCase{"DuplicateState", nullptr, R"({ "states": [ { "name": "A" }, { "name": "A" } ] })",
                    "a second state named \"A\""},
        BadFileCase{"UnknownConditionParameter", nullptr, R"({ "states": [ { "name": "A", "transitions": [
          { "to": "A", "conditions": [ { "parameter": "x" } ] } ] } ] })",
                    "unknown parameter \"x\""},
        BadFileCase{"FloatEquality", nullptr, R"({ "parameters": [ { "name": "f", "type": "float" } ],
          "states": [ { "name": "A", "transitions": [
            { "to": "A", "conditions": [ { "parameter": "f", "equals": 1 } ] } ] } ] })",
                    "\"equals\" does not apply to the float parameter \"f\""},
        BadFileCase{"IntWithoutTest", nullptr, R"({ "parameters": [ { "name": "i", "type": "int" } ],
          "states": [ { "name": "A", "transitions": [ { "to": "A", "conditions": [ { "parameter": "i" } ] } ] } ] })",
                    "a test is needed for the int parameter \"i\""},
        BadFileCase{"IntComparedWithAFraction", nullptr, R"({ "parameters": [ { "name": "i", "type": "int" } ],
          "states": [ { "name": "A", "transitions": [
            { "to": "A", "conditions": [ { "parameter": "i", "less": 0.5 } ] } ] } ] })",
                    "expected a whole number"},
        BadFileCase{"TransitionThatWouldFireEveryFrame", nullptr,
                    R"({ "states": [ { "name": "A", "transitions": [ { "to": "A" } ] } ] })",
                    "needs conditions or an exit time"},
        BadFileCase{"SpeedParameterNotAFloat", nullptr, R"({ "parameters": [ { "name": "b", "type": "bool" } ],
          "states": [ { "name": "A", "speedParameter": "b" } ] })",
                    "the speed parameter must be a float parameter"},
        BadFileCase{"UnknownParameterType", nullptr, R"({ "parameters": [ { "name": "b", "type": "boolean" } ],
          "states": [ { "name": "A" } ] })",
                    "parameters[0] type: unknown parameter type \"boolean\""},
        BadFileCase{"ZeroLengthClip", nullptr,
                    R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "length": 0 } ] })",
                    "clips[0] \"c\": the length must be above 0"},
        BadFileCase{"KeyOutsideTheClip", nullptr,
                    R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "length": 1,
          "tracks": [ { "property": "scale", "keys": [ { "time": 1.5, "value": [1, 1] } ] } ] } ] })",
                    "keys[0]: time 1.5 s lies outside the clip (0 to 1 s)"},
        BadFileCase{"WrongValueCount", nullptr,
                    R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "length": 1,
          "tracks": [ { "property": "color", "keys": [ { "time": 0, "value": [1, 1] } ] } ] } ] })",
                    "2 values do not fit a color key"},
        BadFileCase{"UnknownProperty", nullptr,
                    R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "length": 1,
          "tracks": [ { "property": "alpha", "keys": [ { "time": 0, "value": 1 } ] } ] } ] })",
                    "unknown property \"alpha\""},
        BadFileCase{"EventWithTwoArguments", nullptr,
                    R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "length": 1,
          "events": [ { "time": 0, "function": "F", "int": 1, "string": "x" } ] } ] })",
                    "events[0]: an event takes at most one argument"}),
    [](const auto& info) { return std::string(info.param.name); });

class BrokenFileTest : public AnimatorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenFileTest, LeavesItsAnimatorsIdle) {
  LogCatcher log;
  AnimatorControllerCache::Clear();  // earlier tests may have read the file already
  Animator& first = scene().CreateObject("Broken").AddComponent<Animator>(AnimatorData(GetParam()));
  // A second animator on the same file shows that a failed load is remembered: reading the file
  // again would log a second error.
  Animator& second = scene().CreateObject("AlsoBroken").AddComponent<Animator>(AnimatorData(GetParam()));
  // Without a controller there are no parameters to find, yet setting them has to be accepted
  // quietly. A message about an unknown "go" or "speed" would break the warning check at the end.
  first.SetTrigger("go");
  first.SetFloat("speed", 2);
  // The animator is updated once by hand and then by the engine's frames, as both ways have to
  // cope with a null controller.
  first.Update(0.5f);
  Frames(10);
  EXPECT_EQ(first.controller(), nullptr);
  EXPECT_EQ(first.GetCurrentStateName(), "");
  EXPECT_FALSE(second.IsInState("Walk"));
  EXPECT_EQ(log.Of(LogLevel::Error).size(), 1u);  // one report for the file, not one per animator
  EXPECT_TRUE(log.Of(LogLevel::Warning).empty());
}

// These are the same four files as in the file cases above, this time loaded through animators.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest,
                         ::testing::Values("no_such_controller.json", "malformed.json", "unknown_state.json",
                                           "unsorted_keys.json"));

TEST_F(AnimatorTest, UnknownKeysAreWarnedAboutAndTheFileStillLoads) {
  LogCatcher log;
  // The misspelt key stands beside the correct one on purpose. The transition has no conditions,
  // so without a valid exitTime the file would be rejected and the warning could not be seen on a
  // file that loads.
  auto controller = AnimatorController::Parse(R"({ "states": [ { "name": "A", "transitions": [
    { "to": "A", "exitime": 1, "exitTime": 1 } ] } ] })",
                                              "typo.json");
  EXPECT_NE(controller, nullptr);
  const std::vector<std::string> warnings = log.Of(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"typo.json\": states[0] \"A\" transitions[0]: unknown key \"exitime\""),
            std::string::npos)
      << warnings[0];
}

TEST_F(AnimatorTest, AFileIsReadOnceAndSharedByItsAnimators) {
  AnimatorControllerCache::Clear();
  const std::string path = AnimatorData("machine.json");
  Animator& first = scene().CreateObject("A").AddComponent<Animator>(path);
  // A different spelling of the same path: the detour through the parent folder and the dot lead
  // back to machine.json. The cache has to recognise the file and not just compare the two
  // strings.
  Animator& second = scene().CreateObject("B").AddComponent<Animator>(AnimatorData("../animators/./machine.json"));
  // Checked first because two failed loads would give two null controllers, which also compare
  // equal.
  ASSERT_NE(first.controller(), nullptr);
  EXPECT_EQ(first.controller(), second.controller());
  // Shared, yet each keeps its own parameters and state.
  first.SetTrigger("hit");
  // One frame lets the trigger act. It was set on the first animator only, so a second one that
  // also left Busy would mean that parameters or state are kept in the shared controller.
  Frames(1);
  EXPECT_TRUE(first.IsInState("Hit"));
  EXPECT_TRUE(second.IsInState("Busy"));
}

TEST_F(AnimatorTest, TheExampleInTheAssetsLoadsCleanly) {
  LogCatcher log;
  EXPECT_NE(AnimatorController::LoadFile(AnimatorAsset("example_pulse.json").string()), nullptr);
  // The streamed message is evaluated only when the check fails, which means that lines has an
  // entry, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;
}

}  // namespace
}  // namespace qm::testing
