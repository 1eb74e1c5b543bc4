// Animators in the frame loop: they advance in the animate phase on scaled time, stand
// still while disabled or paused, and replay their entrance when enabled again.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "platform/animation/AnimatorSystem.h"

namespace qm::testing {
namespace {

// A looping two-second clip with an event each half second, and a trigger to leave it.
constexpr const char* kLooping = R"({
  "parameters": [ { "name": "go", "type": "trigger" }, { "name": "level", "type": "int", "default": 1 } ],
  "states": [ { "name": "Loop", "clip": "c",
                "transitions": [ { "to": "Gone", "conditions": [ { "parameter": "go" } ] } ] },
              { "name": "Gone" } ],
  "clips": [ { "name": "c", "length": 2, "loop": true, "events": [
    { "time": 0.25, "function": "Ping" }, { "time": 0.75, "function": "Ping" },
    { "time": 1.25, "function": "Ping" }, { "time": 1.75, "function": "Ping" } ] } ] })";

// Sets the trigger in Update and notes the animator's state then and in LateUpdate.
class Driver : public ComponentOf<Driver> {
 public:
  Driver(Journal* journalToWrite, Animator* target) : journal(journalToWrite), animator(target) {}
  Journal* journal;
  Animator* animator;
  void Update() override {
    journal->Add("Update " + animator->GetCurrentStateName());
    animator->SetTrigger("go");
  }
  void LateUpdate() override { journal->Add("LateUpdate " + animator->GetCurrentStateName()); }
};

TEST_F(AnimatorTest, AnimatorsAdvanceBetweenUpdateAndLateUpdate) {
  Animator& animator = Animated(Parse(kLooping));
  animator.gameObject().AddComponent<Driver>(&journal, &animator);
  Frames(1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Update Loop", "LateUpdate Gone"}));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAndRealTimeAnimatorsGoOn) {
  Animator& scaled = Animated(Parse(kLooping), "Scaled");
  Animator& real = AnimatedWith(
      Parse(kLooping), [](Animator& a) { a.unscaledTime = true; }, "Real");
  Frames(30);  // half a second
  ASSERT_NEAR(scaled.clipTime(), 0.5, 1e-4);
  EXPECT_EQ(journal.Count("Ping"), 2);  // one each
  engine.time.timeScale = 0.0f;
  scaled.SetTrigger("go");
  Frames(60);
  EXPECT_NEAR(scaled.clipTime(), 0.5, 1e-4);
  EXPECT_TRUE(scaled.IsInState("Loop"));  // no transition while frozen either
  EXPECT_TRUE(scaled.GetTrigger("go"));
  EXPECT_NEAR(real.clipTime(), 1.5, 1e-4);
  EXPECT_EQ(journal.Count("Ping"), 2 + 2);  // only the real-time one passed 0.75 and 1.25
  engine.time.timeScale = 1.0f;
  Frames(1);
  EXPECT_TRUE(scaled.IsInState("Gone"));
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
  Animator& animator = Animated(Parse(kLooping));
  AnimatorSystem& system = engine.System<AnimatorSystem>();
  ASSERT_EQ(system.count(), 1u);
  Frames(30);
  animator.SetEnabled(false);
  EXPECT_EQ(system.count(), 0u);
  const int pings = journal.Count("Ping");
  Frames(60);
  animator.Update(1.0f);  // called directly too
  EXPECT_NEAR(animator.clipTime(), 0.5, 1e-4);
  EXPECT_EQ(journal.Count("Ping"), pings);
  EXPECT_TRUE(animator.IsInState("Loop"));
}

TEST_F(AnimatorTest, EnablingAgainReplaysTheDefaultStateWithDefaults) {
  Animator& animator = Animated(Parse(kLooping));
  animator.SetInteger("level", 5);
  animator.SetTrigger("go");
  Frames(30);
  ASSERT_TRUE(animator.IsInState("Gone"));
  animator.SetEnabled(false);
  animator.SetTrigger("go");  // set while disabled: kept for the new start
  animator.SetEnabled(true);
  EXPECT_TRUE(animator.IsInState("Loop"));
  EXPECT_NEAR(animator.normalizedTime(), 0.0, 1e-9);
  EXPECT_EQ(animator.GetInteger("level"), 1);
  EXPECT_TRUE(animator.GetTrigger("go"));
}

TEST_F(AnimatorTest, KeepStateOnDisableResumesWhereItStopped) {
  Animator& animator = AnimatedWith(Parse(kLooping), [](Animator& a) { a.keepStateOnDisable = true; });
  animator.SetInteger("level", 5);
  Frames(30);
  animator.SetEnabled(false);
  Frames(30);
  animator.SetEnabled(true);
  Frames(30);
  EXPECT_NEAR(animator.clipTime(), 1.0, 1e-4);
  EXPECT_EQ(animator.GetInteger("level"), 5);
}

TEST_F(AnimatorTest, AReactivatedObjectReplaysItsEntrance) {
  Animator& animator = Animated(Parse(kLooping));
  Frames(45);
  animator.gameObject().SetActive(false);
  Frames(1);  // deactivation lands at the end of the frame
  const double stoppedAt = animator.clipTime();
  Frames(30);
  EXPECT_NEAR(animator.clipTime(), stoppedAt, 1e-9);
  animator.gameObject().SetActive(true);
  EXPECT_NEAR(animator.clipTime(), 0.0, 1e-9);
  Frames(30);
  EXPECT_NEAR(animator.clipTime(), 0.5, 1e-4);
}

TEST_F(AnimatorTest, CopiesOfATemplateShareTheControllerAndPlayApart) {
  auto original = GameObject::CreateTemplate("Enemy");
  original->AddComponent<EventJournal>(&journal);
  original->AddComponent<Animator>(Parse(kLooping));
  GameObject& enemy = scene().AddTemplate(std::move(original));
  Animator& first = *scene().Instantiate(enemy).GetComponent<Animator>();
  Frames(30);
  Animator& second = *scene().Instantiate(enemy).GetComponent<Animator>();
  Frames(15);
  EXPECT_EQ(first.controller(), second.controller());
  EXPECT_NEAR(first.clipTime(), 0.75, 1e-4);
  EXPECT_NEAR(second.clipTime(), 0.25, 1e-4);
  EXPECT_EQ(enemy.GetComponent<Animator>()->clipTime(), 0.0);  // the template never runs
}

// Destroys its own object from an animation event, as a "remove me" relay does.
class SelfDestroyer : public ComponentOf<SelfDestroyer> {
 public:
  void Ping() { engine().Destroy(gameObject()); }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable().Add("Ping", &SelfDestroyer::Ping);
    return &table;
  }
};

TEST_F(AnimatorTest, AnObjectDestroyedByItsOwnEventLeavesTheAnimators) {
  GameObject& object = scene().CreateObject("Doomed");
  object.AddComponent<SelfDestroyer>();
  object.AddComponent<Animator>(Parse(kLooping));
  Animator& survivor = Animated(Parse(kLooping));
  Frames(20);
  EXPECT_EQ(engine.System<AnimatorSystem>().count(), 1u);
  EXPECT_EQ(scene().Find("Doomed"), nullptr);
  Frames(30);
  EXPECT_NEAR(survivor.clipTime(), 50.0 / 60.0, 1e-4);
}

}  // namespace
}  // namespace qm::testing
