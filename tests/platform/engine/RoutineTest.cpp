/*
 * Drives routines and scheduled calls through a real engine, one stepped frame at a time, and
 * checks the frame on which each wait ends. Test components append frame numbers to a vector they
 * own, and a test starts work on them, steps the engine with Frames(), then compares the vector.
 * Because the vector is shared by the routines of one component, its order is also the order in
 * which they resumed. Expected frames come from a step of one sixtieth of a second, so 0.5 s is 30
 * frames.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace qm::testing {
namespace {

// Runs the routine under test and notes the frame at which each step resumed.
class Waiter : public ComponentOf<Waiter> {
 public:
  std::vector<int64_t> resumedAt;
  int64_t frame() const { return time().frameCount; }

  // A coroutine member: the component must outlive it, because the code after the co_await writes
  // to the component's own vector.
  Routine WaitScaled(double seconds) {
    co_await Wait(seconds);
    resumedAt.push_back(frame());
  }
  Routine WaitReal(double seconds) {
    co_await WaitRealtime(seconds);
    resumedAt.push_back(frame());
  }
  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      co_await NextFrame();
      resumedAt.push_back(frame());
    }
  }
  // Takes a pointer, not a value, so that the test can change the flag while the routine is
  // suspended; the flag must therefore live until the routine ends.
  Routine UntilFlag(const bool* flag) {
    co_await Until([flag] { return *flag; });
    resumedAt.push_back(frame());
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      resumedAt.push_back(frame());
    }
  }
  // Notes the negated frame so that its entry can be told from the child's, which lands in the
  // same vector: the child writes 31, the parent something below -31.
  Routine Parent(double childSeconds) {
    co_await StartCoroutine(WaitScaled(childSeconds));
    resumedAt.push_back(-frame());
  }
};

// One wait and the frame it should end on. A wait started after frame 1 ends at 1 plus its length
// in frames, so 1 s at full speed gives 1 + 60 = 61.
struct WaitCase {
  const char* name;
  float timeScale;
  bool realtime;
  double seconds;
  int64_t expectedFrame;  // 0: never within 180 frames
};

class RoutineWaitTest : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

// Steps 180 frames in all, 1 before the start and 179 after, which leaves room for the longest
// finite case, frame 121. The size check is an ASSERT because the next line reads element 0.
TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame) {
  const WaitCase& c = GetParam();
  engine.time.timeScale = c.timeScale;
  auto& waiter = scene().CreateObject("Waiter").AddComponent<Waiter>();
  Frames(1);  // started during frame 1, as a game component would
  waiter.StartCoroutine(c.realtime ? waiter.WaitReal(c.seconds) : waiter.WaitScaled(c.seconds));
  Frames(179);
  if (c.expectedFrame == 0) {
    EXPECT_TRUE(waiter.resumedAt.empty());
  } else {
    ASSERT_EQ(waiter.resumedAt.size(), 1u);
    EXPECT_EQ(waiter.resumedAt[0], c.expectedFrame);
  }
}

// At half speed a scaled second needs 120 frames, hence 121, and at scale 0 it never passes, while
// a realtime wait ignores the scale and still ends on 61. A wait of zero seconds does not continue
// at once but on the following frame, 2.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"OneSecond", 1.0f, false, 1.0, 61}, WaitCase{"ZeroSeconds", 1.0f, false, 0.0, 2},
                      WaitCase{"HalfSpeed", 0.5f, false, 1.0, 121}, WaitCase{"Paused", 0.0f, false, 1.0, 0},
                      WaitCase{"RealtimeWhilePaused", 0.0f, true, 1.0, 61},
                      WaitCase{"RealtimeAtFullSpeed", 1.0f, true, 0.5, 31}),
    [](const auto& info) { return std::string(info.param.name); });

// The two routines interleave in one vector: 1, 2 and 3 come from the counted loop, which then
// ends. The flag is set after frame 4, so the condition is first seen true in frame 5.
TEST_F(EngineTest, NextFrameAndUntilResumeOnLaterFrames) {
  auto& waiter = scene().CreateObject("Waiter").AddComponent<Waiter>();
  bool flag = false;
  waiter.StartCoroutine(waiter.Frames(3));  // started outside a frame, at frame 0
  waiter.StartCoroutine(waiter.UntilFlag(&flag));
  Frames(4);
  flag = true;
  Frames(2);
  EXPECT_EQ(waiter.resumedAt, (std::vector<int64_t>{1, 2, 3, 5}));
}

TEST_F(EngineTest, AwaitingARoutineResumesAfterItEnds) {
  auto& waiter = scene().CreateObject("Waiter").AddComponent<Waiter>();
  Frames(1);
  waiter.StartCoroutine(waiter.Parent(0.5));
  Frames(40);
  ASSERT_EQ(waiter.resumedAt.size(), 2u);
  // Started at frame 1, the child's 0.5 s ends on frame 31. The parent continues on a later frame
  // than that, and no exact frame is demanded of it.
  EXPECT_EQ(waiter.resumedAt[0], 31);
  EXPECT_GT(-waiter.resumedAt[1], 31);
}

// The vector's size serves as the counter: two frames of one routine give 2, and one frame of two
// routines adds 2 more. Neither number may grow in the frames stepped after a stop.
TEST_F(EngineTest, StoppedRoutinesNeverResume) {
  auto& waiter = scene().CreateObject("Waiter").AddComponent<Waiter>();
  RoutineId one = waiter.StartCoroutine(waiter.Forever());
  Frames(2);
  waiter.StopCoroutine(one);
  Frames(2);
  EXPECT_EQ(waiter.resumedAt.size(), 2u);
  waiter.StartCoroutine(waiter.Forever());
  waiter.StartCoroutine(waiter.Forever());
  Frames(1);
  waiter.StopAllCoroutines();
  Frames(3);
  EXPECT_EQ(waiter.resumedAt.size(), 4u);
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(EngineTest, RoutinesEndWithTheirObject) {
  GameObject& a = scene().CreateObject("Deactivated");
  GameObject& b = scene().CreateObject("Destroyed");
  auto& deactivated = a.AddComponent<Waiter>();
  auto& destroyed = b.AddComponent<Waiter>();
  deactivated.StartCoroutine(deactivated.Forever());
  destroyed.StartCoroutine(destroyed.Forever());
  Frames(1);
  a.SetActive(false);
  engine.Destroy(b);
  Frames(3);
  // Asked between frames, both still ran in the next frame, then ended with it.
  EXPECT_EQ(deactivated.resumedAt.size(), 2u);
  EXPECT_EQ(engine.routines().runningCount(), 0u);
  // Reactivation does not bring a stopped routine back.
  a.SetActive(true);
  Frames(2);
  EXPECT_EQ(deactivated.resumedAt.size(), 2u);
}

TEST_F(EngineTest, RoutineOnAnInactiveObjectIsRefused) {
  Log::SetQuiet(true);
  GameObject& object = scene().CreateObject("Sleeper");
  auto& waiter = object.AddComponent<Waiter>();
  object.SetActive(false);
  Frames(1);
  // A refused start yields an id that tests as false, so a caller can tell it from a running
  // routine. The log is quieted around the attempt.
  EXPECT_FALSE(waiter.StartCoroutine(waiter.Forever()));
  Log::SetQuiet(false);
}

// Scheduled calls, named by member and run by name.
class Spawner : public ComponentOf<Spawner> {
 public:
  std::vector<int64_t> spawnedAt;
  void MakeEnemy() { spawnedAt.push_back(time().frameCount); }
  void MakeEnemies() { spawnedAt.push_back(-1); }  // left out of the table
  // The table is a function-local static, built on the first call and shared by all instances, so
  // the returned pointer stays valid. A member has to be added here before Invoke can schedule it.
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable().Add("MakeEnemy", &Spawner::MakeEnemy);
    return &table;
  }
};

// The delay counts scaled time: 15 frames use up 0.25 s, 60 paused frames use up nothing, and 15
// more finish the 0.5 s, so the call lands on frame 90.
TEST_F(EngineTest, InvokeRunsOnScaledTimeAndCancelsByName) {
  auto& spawner = scene().CreateObject("Spawner").AddComponent<Spawner>();
  spawner.Invoke<&Spawner::MakeEnemy>(0.5f);
  EXPECT_TRUE(spawner.IsInvoking<&Spawner::MakeEnemy>());
  EXPECT_TRUE(engine.invokes().IsInvoking(spawner, "MakeEnemy"));  // by the name its table gives it
  Frames(15);
  engine.time.timeScale = 0.0f;  // paused halfway: the call waits
  Frames(60);
  EXPECT_TRUE(spawner.spawnedAt.empty());
  engine.time.timeScale = 1.0f;
  Frames(20);
  ASSERT_EQ(spawner.spawnedAt.size(), 1u);
  EXPECT_EQ(spawner.spawnedAt[0], 15 + 60 + 15);
  EXPECT_FALSE(spawner.IsInvoking<&Spawner::MakeEnemy>());

  spawner.InvokeRepeating<&Spawner::MakeEnemy>(0.0f, 0.25f);
  // 31 frames are about 0.52 s, one frame past the third call and well short of the fourth at 0.75
  // s.
  Frames(31);
  EXPECT_EQ(spawner.spawnedAt.size(), 1u + 3u);  // after 0, 0.25 and 0.5 s
  spawner.CancelInvoke<&Spawner::MakeEnemy>();
  Frames(60);
  EXPECT_EQ(spawner.spawnedAt.size(), 4u);
}

TEST_F(EngineTest, InvokeOfAMemberTheTableLeavesOutIsReportedAndNotScheduled) {
  std::vector<std::string> errors;
  // The listener captures a local vector by reference, so the previous one has to be put back
  // before the test returns.
  auto previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Log::SetQuiet(true);
  auto& spawner = scene().CreateObject("Spawner").AddComponent<Spawner>();
  // The call would be due after 6 frames and would push -1, so ten frames are enough to show that
  // nothing was scheduled.
  spawner.Invoke<&Spawner::MakeEnemies>(0.1f);
  Frames(10);
  Log::SetQuiet(false);
  Log::SetListener(previous);
  EXPECT_FALSE(engine.invokes().IsInvoking(spawner));
  EXPECT_TRUE(spawner.spawnedAt.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Spawner::MakeEnemies"), std::string::npos) << errors[0];
}

// Unlike a routine, a scheduled call still runs when its object is inactive. The destroyed
// object's component is not read after the frames have run, since it went with its object.
TEST_F(EngineTest, InvokeSurvivesDeactivationButNotDestruction) {
  GameObject& a = scene().CreateObject("Hidden");
  auto& hidden = a.AddComponent<Spawner>();
  GameObject& b = scene().CreateObject("Gone");
  auto& gone = b.AddComponent<Spawner>();
  hidden.Invoke<&Spawner::MakeEnemy>(0.1f);
  gone.Invoke<&Spawner::MakeEnemy>(0.1f);
  a.SetActive(false);
  engine.Destroy(b);
  Frames(10);
  EXPECT_EQ(hidden.spawnedAt.size(), 1u);
  EXPECT_FALSE(engine.invokes().IsInvoking(hidden));
}

TEST_F(EngineTest, SendMessageCallsNamedOperationsWithTheirArgument) {
  GameObject& object = scene().CreateObject("Animated");
  AddRecorder(object, "a");
  AddRecorder(object, "b");
  // Drops what the recorders wrote while being created, so that the exact list below holds just
  // the messages.
  journal.lines.clear();
  EXPECT_TRUE(object.SendMessage("SetCount"_message, 3));
  // The result tells whether a component answered to the name; an unknown name gives false and
  // writes nothing to the journal.
  EXPECT_FALSE(object.SendMessage(MessageName("NoSuchThing")));
  EXPECT_THAT(journal.lines, ::testing::ElementsAre("a SetCount 3", "b SetCount 3"));
}

}  // namespace
}  // namespace qm::testing
