// Animation events: each fires once per pass over its time, forwards or backwards, also
// when one frame passes several of them or wraps a loop; arguments reach the operation.
#include <gtest/gtest.h>

#include <sstream>

#include "AnimatorFixture.h"

namespace qm::testing {
namespace {

// One clip of 1 s with events that name themselves; "Once" has one more at its very end.
std::string EventsController(bool loop) {
  std::ostringstream json;
  json << R"({
    "parameters": [ { "name": "speed", "type": "float", "default": 1 } ],
    "states": [ { "name": "Play", "clip": "c", "speedParameter": "speed" } ],
    "clips": [ { "name": "c", "length": 1, "loop": )"
       << (loop ? "true" : "false") << R"(, "events": [
      { "time": 0.5, "function": "Mark", "string": "E50" },
      { "time": 0, "function": "Mark", "string": "E0" },
      { "time": 0.25, "function": "Mark", "string": "E25" },
      { "time": 0.75, "function": "Mark", "string": "E75" })"
       << (loop ? "" : R"(, { "time": 1, "function": "Mark", "string": "E100" })") << "]}]}";
  return json.str();
}

struct Step {
  float seconds;
  float speed;
};

struct EventsCase {
  const char* name;
  bool loop;
  std::vector<Step> steps;  // the speed is set before each step; the first one before the state starts
  const char* expected;     // the events of each step, steps separated by " | "
};

class AnimatorEventsTest : public AnimatorTest, public ::testing::WithParamInterface<EventsCase> {};

TEST_P(AnimatorEventsTest, FireOncePerPassInTheOrderPassed) {
  const EventsCase& c = GetParam();
  Animator& animator =
      AnimatedWith(Parse(EventsController(c.loop)), [&](Animator& a) { a.SetFloat("speed", c.steps.front().speed); });
  std::string fired;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    animator.SetFloat("speed", c.steps[i].speed);
    journal.lines.clear();
    animator.Update(c.steps[i].seconds);
    if (i > 0) fired += " |";
    for (const std::string& line : journal.lines) fired += " " + line;
  }
  EXPECT_EQ(fired, std::string(" ") + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Playback, AnimatorEventsTest,
    ::testing::Values(
        // Entering forwards fires the event at 0 on the first frame.
        EventsCase{
            "Forwards", false, {{0.3f, 1}, {0.3f, 1}, {0.3f, 1}, {0.3f, 1}, {0.3f, 1}}, "E0 E25 | E50 | E75 | E100 |"},
        EventsCase{"DoubleSpeed", false, {{0.2f, 2}, {0.2f, 2}, {0.2f, 2}}, "E0 E25 | E50 E75 | E100"},
        EventsCase{"OneLongFramePassesAll", false, {{5.0f, 1}, {1.0f, 1}}, "E0 E25 E50 E75 E100 |"},
        // Entered backwards, the clip starts at its end and fires its events in reverse.
        EventsCase{"Backwards",
                   false,
                   {{0.3f, -1}, {0.3f, -1}, {0.3f, -1}, {0.3f, -1}, {0.3f, -1}},
                   "E100 E75 | E50 | E25 | E0 |"},
        EventsCase{"BackwardsLongFrame", false, {{2.0f, -1}}, "E100 E75 E50 E25 E0"},
        // Turning round on an event's time passes it once each way.
        EventsCase{"ReversingOnAnEvent",
                   false,
                   {{0.5f, 1}, {0.25f, -1}, {0.25f, 1}, {0.25f, 1}},
                   "E0 E25 E50 | E25 | E50 | E75"},
        EventsCase{"ReversingBetweenEvents", false, {{0.6f, 1}, {0.3f, -1}, {0.3f, 1}}, "E0 E25 E50 | E50 | E50"},
        EventsCase{"StoppedFiresNothing", false, {{0.3f, 1}, {0.5f, 0}, {0.1f, 1}}, "E0 E25 | |"},
        // A looping clip: the wrap at 1 s is where the event at 0 fires again.
        EventsCase{"LoopWraps", true, {{0.6f, 1}, {0.6f, 1}, {0.6f, 1}}, "E0 E25 E50 | E75 E0 | E25 E50 E75"},
        EventsCase{"LoopLongFrameWrapsTwice", true, {{2.3f, 1}}, "E0 E25 E50 E75 E0 E25 E50 E75 E0 E25"},
        EventsCase{
            "LoopBackwardsWraps", true, {{0.3f, -1}, {0.3f, -1}, {0.3f, -1}, {0.3f, -1}}, "E0 E75 | E50 | E25 | E0"},
        EventsCase{"LoopBackwardsAfterForwards", true, {{1.1f, 1}, {0.2f, -1}}, "E0 E25 E50 E75 E0 | E0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, EventsPassTheirArgument) {
  Animated(Parse(R"({
    "states": [ { "name": "Play", "clip": "c" } ],
    "clips": [ { "name": "c", "length": 1, "events": [
      { "time": 0.1, "function": "Count", "int": 3 },
      { "time": 0.2, "function": "Scale", "float": 0.5 },
      { "time": 0.3, "function": "Mark", "string": "left" },
      { "time": 0.4, "function": "Ping" } ] } ] })"));
  Frames(30);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Count 3", "Scale 0.500000", "left", "Ping"}));
}

TEST_F(AnimatorTest, AnEventNoComponentHasIsReportedOnce) {
  LogCatcher log;
  Animator& animator = Animated(Parse(R"({
    "states": [ { "name": "Play", "clip": "c" } ],
    "clips": [ { "name": "c", "length": 0.25, "loop": true, "events": [
      { "time": 0.1, "function": "Missing" }, { "time": 0.2, "function": "Ping" } ] } ] })"));
  Frames(60);  // four loops
  EXPECT_EQ(journal.Count("Ping"), 4);
  const std::vector<std::string> warnings = log.Of(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"Missing\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("\"Animated\""), std::string::npos) << warnings[0];
  EXPECT_TRUE(animator.IsInState("Play"));
}

// Stops one animator from the clip it is playing, as a relay that disables its animator does.
class Stopper : public ComponentOf<Stopper> {
 public:
  void Stop() { gameObject().GetComponent<Animator>()->SetEnabled(false); }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable().Add("Stop", &Stopper::Stop);
    return &table;
  }
};

TEST_F(AnimatorTest, AnEventThatDisablesTheAnimatorEndsItsFrame) {
  Animator& animator = Animated(Parse(R"({
    "states": [ { "name": "Play", "clip": "c" } ],
    "clips": [ { "name": "c", "length": 1, "events": [
      { "time": 0.2, "function": "Mark", "string": "before" }, { "time": 0.4, "function": "Stop" },
      { "time": 0.6, "function": "Mark", "string": "after" } ] } ] })"));
  animator.gameObject().AddComponent<Stopper>();
  animator.Update(1.0f);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"before"}));
  EXPECT_FALSE(animator.enabled());
}

}  // namespace
}  // namespace qm::testing
