/*
 * Pins the order of phases within one engine frame, and how many physics steps and how much clock
 * time a run of frames yields. Systems and a component write short labels to the fixture's one
 * journal, and the tests compare that list or count a label in it. Systems reach the journal
 * through a global pointer and components through their own field; neither is checked for null, so
 * both have to be set before the first frame.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace qm::testing {
namespace {

using ::testing::ElementsAre;

// The engine constructs the systems itself, so the journal reaches PhaseProbe through this global.
// A test clears it at its end because the journal dies with the fixture.
Journal* gSystemJournal = nullptr;

// Stands in for physics, animators and drawing, to see where they sit in the frame.
class PhaseProbe : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;
  void FixedStep(float) override { gSystemJournal->Add("physics step"); }
  void AfterFixedSteps() override { gSystemJournal->Add("contacts"); }
  void Animate(float) override { gSystemJournal->Add("animate"); }
  void Draw() override { gSystemJournal->Add("draw"); }
};

class Doomed : public ComponentOf<Doomed> {
 public:
  Journal* journal = nullptr;
  void OnDestroy() override { journal->Add("destroyed"); }
};

class FrameProbe : public ComponentOf<FrameProbe> {
 public:
  Journal* journal = nullptr;
  Ref<GameObject> victim;
  void Start() override {
    StartCoroutine(EveryFrame());
    StartCoroutine(AtEndOfFrame());
    // With no first delay and a period of one frame, Tick falls due once in the second frame, the
    // one whose journal is compared.
    InvokeRepeating<&FrameProbe::Tick>(0.0f, 1.0f / 60.0f);
  }
  void Update() override { journal->Add("update"); }
  void LateUpdate() override {
    journal->Add("late update");
    // Asked for in frame 2's LateUpdate, the destruction has to land in that same frame, between
    // "late update" and "draw".
    if (time().frameCount == 2) engine().Destroy(*victim);
  }
  void OnApplicationFocus(bool focus) override { journal->Add(focus ? "focus" : "blur"); }
  void Tick() { journal->Add("invoke"); }
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      journal->Add("routine");
    }
  }
  Routine AtEndOfFrame() {
    for (;;) {
      co_await EndOfFrame();
      journal->Add("end of frame");
    }
  }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable().Add("Tick", &FrameProbe::Tick);
    return &table;
  }
};

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
  gSystemJournal = &journal;
  engine.System<PhaseProbe>();
  GameObject& victim = scene().CreateObject("Victim");
  victim.AddComponent<Doomed>().journal = &journal;
  auto& probe = scene().CreateObject("Probe").AddComponent<FrameProbe>();
  // Start waits for the first frame, so the fields can still be filled in after AddComponent has
  // returned.
  probe.journal = &journal;
  probe.victim = victim;
  Frames(1);  // frame 1 starts the probe's routines and calls
  journal.lines.clear();
  engine.input.Inject({InputEvent::Type::Focus, 0, {}, Key::Escape, false});
  Frames(1);
  EXPECT_THAT(journal.lines, ElementsAre("blur", "physics step", "contacts", "update", "routine", "invoke",
                                         "animate", "late update", "destroyed", "draw", "end of frame"));
  gSystemJournal = nullptr;
}

TEST_F(EngineTest, PhysicsStepsFollowScaledTimeInFixedSteps) {
  gSystemJournal = &journal;
  engine.System<PhaseProbe>();
  const auto steps = [&] { return journal.Count("physics step"); };
  Frames(60);
  EXPECT_EQ(steps(), 60);
  engine.time.timeScale = 0.0f;
  Frames(30);
  EXPECT_EQ(steps(), 60);
  engine.time.timeScale = 0.5f;
  Frames(60);
  // 60 frames at half speed are 0.5 s of scaled time, which adds 30 steps to the 60 before.
  EXPECT_EQ(steps(), 90);
  // A stall of a whole second counts as one capped frame, not sixty steps.
  engine.time.timeScale = 1.0f;
  engine.Step(1.0f);
  // Going from 90 to 96 is six steps of 1/60 s, so the cap let 0.1 s through.
  EXPECT_EQ(steps(), 96);
  EXPECT_FLOAT_EQ(engine.time.unscaledDeltaTime, engine.time.maximumDeltaTime);
  gSystemJournal = nullptr;
}

TEST_F(EngineTest, ClocksAdvanceScaledAndUnscaled) {
  engine.time.timeScale = 0.25f;
  Frames(120);
  EXPECT_EQ(engine.time.frameCount, 120);
  EXPECT_NEAR(engine.time.unscaledTime, 2.0, 1e-5);
  // 120 frames of 1/60 s make 2 s, and a scale of 0.25 leaves 0.5 s of it. The level clock agrees
  // because the fixture loads its scene before any frame.
  EXPECT_NEAR(engine.time.time, 0.5, 1e-5);
  EXPECT_NEAR(engine.time.timeSinceLevelLoad, 0.5, 1e-5);
  EXPECT_FLOAT_EQ(engine.time.deltaTime, kFrame * 0.25f);
}

}  // namespace
}  // namespace qm::testing

namespace qm::testing {
namespace {

class LateSystem : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;
  int animated = 0;
  void Animate(float) override { ++animated; }
};

// Creates the late system from inside the frame, as a collider made by an animation
// event would create the physics world.
class SpawningSystem : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;
  void Animate(float) override { engine().System<LateSystem>(); }
};

TEST_F(EngineTest, ASystemCreatedDuringTheFrameJoinsItSafely) {
  engine.System<SpawningSystem>();
  Frames(2);
  ASSERT_NE(engine.FindSystem<LateSystem>(), nullptr);
  // Two counts in two frames mean the new system was animated in the very frame that created it,
  // and that asking for it again in frame 2 gave back the same one.
  EXPECT_EQ(engine.FindSystem<LateSystem>()->animated, 2);
}

}  // namespace
}  // namespace qm::testing
