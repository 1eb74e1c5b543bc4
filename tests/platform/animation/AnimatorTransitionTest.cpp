// Transitions: triggers are used up by the transition that fires on them, exit times,
// transitions from any state, and the bool, int and float conditions.
#include <gtest/gtest.h>

#include <functional>

#include "AnimatorFixture.h"
#include "platform/animation/AnimatorControllerCache.h"

namespace qm::testing {
namespace {

class MachineTest : public AnimatorTest {
 protected:
  Animator& machine = Animated(AnimatorControllerCache::Get(AnimatorData("machine.json")));
};

TEST_F(MachineTest, ATriggerFiresOneTransitionOnly) {
  machine.Update(1.0f);  // Busy reaches its exit time
  ASSERT_TRUE(machine.IsInState("Idle"));
  machine.SetTrigger("jump");
  machine.SetTrigger("jump");  // set twice, still one firing
  machine.Update(0.1f);
  EXPECT_TRUE(machine.IsInState("Jump"));
  EXPECT_FALSE(machine.GetTrigger("jump"));
  machine.Update(0.1f);  // Jump also listens to "jump": nothing left for it
  EXPECT_TRUE(machine.IsInState("Jump"));
}

TEST_F(MachineTest, AnyStateAndTheStateWantingOneTriggerFireOnce) {
  machine.Update(1.0f);
  machine.SetTrigger("jump");
  machine.Update(0.1f);
  ASSERT_TRUE(machine.IsInState("Jump"));
  // Both the any-state transition and Jump's own test "die": the any-state one comes first.
  machine.SetTrigger("die");
  machine.Update(0.1f);
  EXPECT_TRUE(machine.IsInState("Dead"));
  EXPECT_FALSE(machine.GetTrigger("die"));
  EXPECT_NEAR(machine.normalizedTime(), 0.0, 1e-9);  // entered now
  machine.Update(0.5f);
  machine.SetTrigger("die");  // does not restart the state it leads to
  machine.Update(0.1f);
  EXPECT_TRUE(machine.IsInState("Dead"));
  EXPECT_NEAR(machine.normalizedTime(), 0.6, 1e-6);
  EXPECT_TRUE(machine.GetTrigger("die"));  // nothing used it
}

TEST_F(MachineTest, AnAnyStateTransitionMayRestartItsTarget) {
  machine.SetTrigger("hit");
  machine.Update(0.2f);
  ASSERT_TRUE(machine.IsInState("Hit"));
  machine.Update(0.5f);
  machine.SetTrigger("hit");
  machine.Update(0.1f);
  EXPECT_TRUE(machine.IsInState("Hit"));
  EXPECT_NEAR(machine.normalizedTime(), 0.0, 1e-9);
}

TEST_F(MachineTest, ATriggerNoTransitionWantsWaitsUntilOneDoes) {
  machine.SetTrigger("jump");  // Busy does not listen to it
  machine.Update(0.5f);
  EXPECT_TRUE(machine.IsInState("Busy"));
  EXPECT_TRUE(machine.GetTrigger("jump"));
  machine.Update(0.5f);  // exit time: Idle
  EXPECT_TRUE(machine.IsInState("Idle"));
  machine.Update(0.1f);  // Idle wants it
  EXPECT_TRUE(machine.IsInState("Jump"));
  EXPECT_FALSE(machine.GetTrigger("jump"));
}

TEST_F(MachineTest, AResetTriggerFiresNothing) {
  machine.SetTrigger("jump");
  machine.Update(1.0f);
  machine.ResetTrigger("jump");
  machine.Update(0.1f);
  EXPECT_TRUE(machine.IsInState("Idle"));
}

// Exit times on a clip of one second, with or without a bool that must also hold.
struct ExitCase {
  const char* name;
  bool loop;
  float exitTime;
  bool needsReady;
  int readyFromStep;  // "ready" is set before this step (needsReady only)
  int expectedStep;   // the step after which the state is "To"; -1: never in 12 steps
};

class ExitTimeTest : public AnimatorTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTimeTest, SwitchesWhenTheExitTimeIsReached) {
  const ExitCase& c = GetParam();
  const std::string json = std::string(R"({
    "parameters": [ { "name": "ready", "type": "bool" } ],
    "states": [ { "name": "From", "clip": "c", "transitions": [ { "to": "To", "exitTime": )") +
                           std::to_string(c.exitTime) +
                           (c.needsReady ? R"(, "conditions": [ { "parameter": "ready" } ])" : "") +
                           R"( } ] }, { "name": "To" } ],
    "clips": [ { "name": "c", "length": 1, "loop": )" +
                           (c.loop ? "true" : "false") + "}]}";
  Animator& animator = Animated(Parse(json));
  int switchedAt = -1;
  for (int step = 0; step < 12 && switchedAt < 0; ++step) {
    if (c.needsReady && step == c.readyFromStep) animator.SetBool("ready", true);
    animator.Update(0.25f);
    if (animator.IsInState("To")) switchedAt = step;
  }
  EXPECT_EQ(switchedAt, c.expectedStep);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, ExitTimeTest,
    ::testing::Values(
        ExitCase{"Halfway", false, 0.5f, false, 0, 1}, ExitCase{"AtTheEnd", false, 1.0f, false, 0, 3},
        ExitCase{"BeyondTheEndMeansTheEnd", false, 3.0f, false, 0, 3}, ExitCase{"AtOnce", false, 0.0f, false, 0, 0},
        // A clip that does not loop waits at its end for the condition.
        ExitCase{"WaitsForTheCondition", false, 0.5f, true, 6, 6}, ExitCase{"LoopHalfway", true, 0.5f, false, 0, 1},
        // A looping clip offers the exit once a loop: ready at 0.75 s waits for 1.5 s.
        ExitCase{"LoopWaitsForTheNextLoop", true, 0.5f, true, 3, 5}, ExitCase{"LoopSecondRun", true, 1.5f, false, 0, 5},
        ExitCase{"LoopNeverReady", true, 0.5f, true, 99, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// One condition against a value: does the transition fire?
struct ConditionCase {
  const char* name;
  const char* condition;
  std::function<void(Animator&)> set;
  bool fires;
};

class TransitionConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(TransitionConditionTest, FiresWhenTheConditionHolds) {
  const ConditionCase& c = GetParam();
  Animator& animator = Animated(Parse(std::string(R"({
    "parameters": [ { "name": "b", "type": "bool" }, { "name": "i", "type": "int", "default": 2 },
                    { "name": "f", "type": "float", "default": 0.5 }, { "name": "t", "type": "trigger" } ],
    "states": [ { "name": "From", "transitions": [ { "to": "To", "conditions": [ )") +
                                      c.condition + R"( ] } ] }, { "name": "To" } ] })"));
  c.set(animator);
  animator.Update(0.1f);
  EXPECT_EQ(animator.GetCurrentStateName(), c.fires ? "To" : "From");
}

const auto kLeave = [](Animator&) {};

INSTANTIATE_TEST_SUITE_P(
    Transitions, TransitionConditionTest,
    ::testing::Values(
        ConditionCase{"BoolTrue", R"({ "parameter": "b" })", [](Animator& a) { a.SetBool("b", true); }, true},
        ConditionCase{"BoolTrueUnset", R"({ "parameter": "b", "is": true })", kLeave, false},
        ConditionCase{"BoolFalse", R"({ "parameter": "b", "is": false })", kLeave, true},
        ConditionCase{"BoolFalseSet", R"({ "parameter": "b", "is": false })", [](Animator& a) { a.SetBool("b", true); },
                      false},
        ConditionCase{"IntEquals", R"({ "parameter": "i", "equals": 3 })", [](Animator& a) { a.SetInteger("i", 3); },
                      true},
        ConditionCase{"IntEqualsOther", R"({ "parameter": "i", "equals": 3 })", kLeave, false},
        ConditionCase{"IntNotEqual", R"({ "parameter": "i", "notEqual": 3 })", kLeave, true},
        ConditionCase{"IntNotEqualSame", R"({ "parameter": "i", "notEqual": 2 })", kLeave, false},
        ConditionCase{"IntGreater", R"({ "parameter": "i", "greater": 1 })", kLeave, true},
        ConditionCase{"IntGreaterIsStrict", R"({ "parameter": "i", "greater": 2 })", kLeave, false},
        ConditionCase{"IntLess", R"({ "parameter": "i", "less": 0 })", [](Animator& a) { a.SetInteger("i", -1); },
                      true},
        ConditionCase{"IntLessIsStrict", R"({ "parameter": "i", "less": 2 })", kLeave, false},
        ConditionCase{"FloatGreater", R"({ "parameter": "f", "greater": 0.25 })", kLeave, true},
        ConditionCase{"FloatGreaterIsStrict", R"({ "parameter": "f", "greater": 0.5 })", kLeave, false},
        ConditionCase{"FloatLess", R"({ "parameter": "f", "less": 0 })", [](Animator& a) { a.SetFloat("f", -0.1f); },
                      true},
        ConditionCase{"FloatLessNot", R"({ "parameter": "f", "less": 0.5 })", kLeave, false},
        ConditionCase{"AllMustHold", R"({ "parameter": "b" }, { "parameter": "i", "equals": 2 }, { "parameter": "t" })",
                      [](Animator& a) { a.SetBool("b", true); }, false},
        ConditionCase{"AllHold", R"({ "parameter": "b" }, { "parameter": "i", "equals": 2 }, { "parameter": "t" })",
                      [](Animator& a) {
                        a.SetBool("b", true);
                        a.SetTrigger("t");
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ATransitionThatFailsKeepsItsTrigger) {
  Animator& animator = Animated(Parse(R"({
    "parameters": [ { "name": "b", "type": "bool" }, { "name": "t", "type": "trigger" } ],
    "states": [ { "name": "From", "transitions": [ { "to": "To", "conditions": [
      { "parameter": "t" }, { "parameter": "b" } ] } ] }, { "name": "To" } ] })"));
  animator.SetTrigger("t");
  animator.Update(0.1f);
  EXPECT_TRUE(animator.IsInState("From"));
  EXPECT_TRUE(animator.GetTrigger("t"));
  animator.SetBool("b", true);
  animator.Update(0.1f);
  EXPECT_TRUE(animator.IsInState("To"));
  EXPECT_FALSE(animator.GetTrigger("t"));
}

}  // namespace
}  // namespace qm::testing
