/*
 * Pins how objects and components live: when hooks run, when destruction and deactivation take
 * hold, how templates are copied, and how transforms and lookups behave. Most tests build a few
 * objects in the fixture's scene, step whole frames and compare the journal that Recorder
 * components write. Creation and activation run their hooks inside the call, while destroying and
 * deactivating wait for the end of a frame, so tests step a frame before they look at the result.
 * Small helper components act from inside Update, where that delay matters.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace qm::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(EngineTest, HooksRunInLifecycleOrder) {
  GameObject& object = scene().CreateObject("Head");
  AddRecorder(object, "a");
  EXPECT_THAT(journal.lines, ElementsAre("a Awake", "a OnEnable"));
  Frames(2);
  EXPECT_THAT(journal.lines, ElementsAre("a Awake", "a OnEnable", "a Start", "a Update", "a LateUpdate", "a Update",
                                         "a LateUpdate"));
}

// The order is that of the components, not of their objects: Second is created before Third, but
// its recorder is added last and so runs last. Each phase finishes for all three recorders before
// the next begins.
TEST_F(EngineTest, UpdatesRunInCreationOrder) {
  AddRecorder(scene().CreateObject("First"), "1");
  GameObject& second = scene().CreateObject("Second");
  AddRecorder(scene().CreateObject("Third"), "3");
  AddRecorder(second, "2");
  journal.lines.clear();
  Frames(1);
  EXPECT_THAT(journal.lines,
              ElementsAre("1 Start", "3 Start", "2 Start", "1 Update", "3 Update", "2 Update", "1 LateUpdate",
                          "3 LateUpdate", "2 LateUpdate"));
}

// Destroys another object from its Update, to show destruction waits for the frame's end.
class Destroyer : public ComponentOf<Destroyer> {
 public:
  Ref<GameObject> victim;
  float delay = 0.0f;
  bool fired = false;
  void Update() override {
    // The reference turns false once the victim is gone, and fired keeps the request to a single
    // one, so a running delay is not asked for again in later frames.
    if (fired || !victim) return;
    fired = true;
    engine().Destroy(*victim, delay);
  }
};

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject& killer = scene().CreateObject("Killer");
  GameObject& victim = scene().CreateObject("Victim");
  GameObject& child = scene().CreateObject("Child", &victim);
  killer.AddComponent<Destroyer>().victim = victim;
  AddRecorder(victim, "v");
  AddRecorder(child, "c");
  // References are taken while everything is alive; after the frame they can be tested, whereas
  // the plain C++ references to the victim and its child must not be used any more.
  Ref<GameObject> victimRef(victim);
  Ref<GameObject> childRef(child);
  Ref<Recorder> recorderRef(victim.GetComponent<Recorder>());
  journal.lines.clear();

  Frames(1);
  // The victim still updates in the frame it was doomed, then goes with its child.
  EXPECT_THAT(journal.lines, ElementsAre("v Start", "c Start", "v Update", "c Update", "v LateUpdate", "c LateUpdate",
                                         "v OnDisable", "v OnDestroy", "c OnDisable", "c OnDestroy"));
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(scene().Find("Victim"), nullptr);
  // Only the Destroyer on Killer is left; both recorders went with their objects.
  EXPECT_EQ(engine.componentCount(), 1u);
}

struct DelayCase {
  float timeScale;
  float delay;
  // Number of the last frame after which the victim still existed; 0 means it was gone by the end
  // of the first.
  int framesAlive;  // -1: never destroyed within the run
};

class DelayedDestroyTest : public EngineTest, public ::testing::WithParamInterface<DelayCase> {};

// The delay counts from the Update of frame 1. At half speed a frame adds 1/120 s, so a delay of
// 0.5 s asked for at 1/120 s ends at 61/120 s: the victim goes in frame 61 and was last seen after
// frame 60.
TEST_P(DelayedDestroyTest, DelayRunsOnScaledTime) {
  const DelayCase& c = GetParam();
  engine.time.timeScale = c.timeScale;
  GameObject& victim = scene().CreateObject("Victim");
  auto& destroyer = scene().CreateObject("Killer").AddComponent<Destroyer>();
  destroyer.victim = victim;
  destroyer.delay = c.delay;
  Ref<GameObject> ref(victim);
  int alive = 0;
  // Stops as soon as the reference empties; the limit of 120 frames ends the paused case, whose
  // clock stands still.
  for (int frame = 1; frame <= 120 && ref; ++frame) {
    Frames(1);
    if (ref) alive = frame;
  }
  if (c.framesAlive < 0) {
    EXPECT_TRUE(ref);
  } else {
    EXPECT_EQ(alive, c.framesAlive);
  }
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedDestroyTest,
                         ::testing::Values(DelayCase{1.0f, 0.0f, 0},     // gone after the first frame
                                           DelayCase{1.0f, 0.5f, 30},    // doomed at t=1/60, gone at frame 31
                                           DelayCase{0.5f, 0.5f, 60},    // half speed: twice the frames
                                           DelayCase{0.0f, 0.5f, -1}));  // paused: never

class SelfDeactivator : public ComponentOf<SelfDeactivator> {
 public:
  int updates = 0;
  void Update() override {
    // Only the first update switches the object off, so it stays on once the test has reactivated
    // it.
    if (++updates == 1) gameObject().SetActive(false);
  }
};

TEST_F(EngineTest, DeactivationWaitsForTheEndOfTheFrameAndReactivationSkipsAwakeAndStart) {
  GameObject& object = scene().CreateObject("Blinker");
  auto& deactivator = object.AddComponent<SelfDeactivator>();
  AddRecorder(object, "b");
  GameObject& child = scene().CreateObject("Child", &object);
  AddRecorder(child, "c");
  journal.lines.clear();

  Frames(1);
  EXPECT_FALSE(object.activeSelf());
  // The child keeps its own flag and is inactive only through its parent, which is why
  // reactivating the parent alone brings it back.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  // The recorder after the deactivator still updates in this frame.
  EXPECT_EQ(journal.Count("b Update"), 1);
  EXPECT_TRUE(journal.Has("b OnDisable"));
  EXPECT_TRUE(journal.Has("c OnDisable"));

  journal.lines.clear();
  Frames(3);
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_EQ(deactivator.updates, 1);

  object.SetActive(true);
  Frames(1);
  // Awake and Start belong to the first activation; a later one repeats just OnEnable, for the
  // parent's recorder and then the child's.
  EXPECT_THAT(journal.lines, ElementsAre("b OnEnable", "c OnEnable", "b Update", "c Update", "b LateUpdate",
                                         "c LateUpdate"));
}

TEST_F(EngineTest, ReactivatingInTheSameFrameCancelsTheDeactivation) {
  GameObject& object = scene().CreateObject("Object");
  AddRecorder(object, "o");
  object.SetActive(false);
  object.SetActive(true);
  // Both calls come before the frame ends, so the pending deactivation is dropped and no OnDisable
  // is written.
  Frames(1);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_FALSE(journal.Has("o OnDisable"));
}

TEST_F(EngineTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
  GameObject& object = scene().CreateObject("Sleeper");
  object.SetActive(false);
  // The deactivation needs this frame to take hold. A recorder added to an object that is still
  // active would get its Awake at once.
  Frames(1);
  AddRecorder(object, "s");
  Frames(2);
  EXPECT_TRUE(journal.lines.empty());
  object.SetActive(true);
  // No frame runs after SetActive(true): both hooks come from inside the call.
  EXPECT_THAT(journal.lines, ElementsAre("s Awake", "s OnEnable"));
}

TEST_F(EngineTest, DisabledComponentSkipsUpdatesButKeepsItsObject) {
  GameObject& object = scene().CreateObject("Object");
  Recorder& recorder = AddRecorder(object, "o");
  Frames(1);
  recorder.SetEnabled(false);
  recorder.SetEnabled(false);
  // Cleared after disabling, so the next check sees only what the two following frames write.
  journal.lines.clear();
  Frames(2);
  EXPECT_TRUE(journal.lines.empty());
  recorder.SetEnabled(true);
  EXPECT_THAT(journal.lines, ElementsAre("o OnEnable"));
}

// A component with a reference into its own template, to check that copies point at
// their own parts and not at the template's.
class Launcher : public ComponentOf<Launcher> {
 public:
  float speed = 1.0f;
  Ref<GameObject> muzzle;
  Ref<GameObject> outside;
  // A reference to a part of the template is turned to the matching part of the copy; one to an
  // object outside it, such as World, is left as it is. A new Ref field has to be added here too,
  // or copies would keep pointing into the template.
  void RemapReferences(const CloneMap& map) override { map.RemapAll(muzzle, outside); }
};

TEST_F(EngineTest, InstantiateCopiesATemplateDeeply) {
  GameObject& world = scene().CreateObject("World");
  std::unique_ptr<GameObject> tpl = GameObject::CreateTemplate("Soldier");
  tpl->tag = "Enemy";
  GameObject& muzzle = tpl->CreateChild("Muzzle");
  muzzle.transform().localPosition = Vec3(0.5f, 1.0f, 0.0f);
  auto& launcher = tpl->AddComponent<Launcher>();
  launcher.speed = 7.0f;
  launcher.muzzle = muzzle;
  launcher.outside = world;
  tpl->AddComponent<Recorder>(&journal, "t");
  // The scene takes the template over from tpl, so the test goes on through the returned
  // reference.
  GameObject& stored = scene().AddTemplate(std::move(tpl));
  EXPECT_TRUE(journal.lines.empty());  // templates never run

  GameObject& copy = scene().Instantiate(stored, Vec3(3, 4, 0), RotationZ(90));
  EXPECT_THAT(journal.lines, ElementsAre("t Awake", "t OnEnable"));
  EXPECT_EQ(copy.tag, "Enemy");
  EXPECT_EQ(copy.transform().position(), Vec3(3, 4, 0));
  auto* copied = copy.GetComponent<Launcher>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->speed, 7.0f);
  ASSERT_TRUE(copied->muzzle);
  EXPECT_EQ(copied->muzzle.get(), copy.FindChild("Muzzle"));
  EXPECT_NE(copied->muzzle.get(), &muzzle);
  EXPECT_EQ(copied->outside.get(), &world);
  // The muzzle turned with its parent: 90 degrees maps (0.5, 1) to (-1, 0.5).
  const Vec3 muzzleAt = copied->muzzle->transform().position();
  // Adding the copy's own position (3, 4) to the turned offset (-1, 0.5) gives (2, 4.5).
  EXPECT_NEAR(muzzleAt.x, 2.0f, 1e-5f);
  EXPECT_NEAR(muzzleAt.y, 4.5f, 1e-5f);

  // Changing the copy must leave the template's value alone.
  copied->speed = 1.0f;
  EXPECT_EQ(stored.GetComponent<Launcher>()->speed, 7.0f);
}

TEST_F(EngineTest, InactiveTemplateCopiesStayAsleep) {
  std::unique_ptr<GameObject> tpl = GameObject::CreateTemplate("Hidden");
  tpl->AddComponent<Recorder>(&journal, "h");
  tpl->SetActive(false);
  // The copy takes over the template's inactive state, so its recorder stays silent until the copy
  // itself is activated.
  GameObject& copy = scene().Instantiate(*tpl);
  Frames(1);
  EXPECT_TRUE(journal.lines.empty());
  copy.SetActive(true);
  EXPECT_THAT(journal.lines, ElementsAre("h Awake", "h OnEnable"));
}

TEST_F(EngineTest, ReferenceToADestroyedObjectStaysNullWhenItsSlotIsReused) {
  GameObject& first = scene().CreateObject("First");
  Ref<GameObject> ref(first);
  engine.Destroy(first);
  Frames(1);
  // Enough new objects for the freed slot to be taken again; the old reference must not pick up
  // the newcomer.
  for (int i = 0; i < 10; ++i) scene().CreateObject("Filler" + std::to_string(i));
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
  GameObject& parent = scene().CreateObject("Parent");
  parent.transform().localPosition = Vec3(10, 0, 0);
  parent.transform().localRotation = RotationZ(90);
  parent.transform().localScale = Vec3(2, 2, 1);
  GameObject& child = scene().CreateObject("Child", &parent);
  child.transform().localPosition = Vec3(1, 0, 0);

  const Vec3 world = child.transform().position();
  // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), turns to (0, 2) and
  // moves to (10, 2).
  EXPECT_NEAR(world.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.y, 2.0f, 1e-5f);
  EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);

  child.transform().SetPosition(Vec3(10, -4, 0));
  // The way back: (10, -4) less the parent's position is (0, -4), turned by -90 degrees it is (-4,
  // 0), and halved by the scale it is (-2, 0).
  EXPECT_NEAR(child.transform().localPosition.x, -2.0f, 1e-5f);

  // Moving to the root keeps the world pose when asked to.
  child.SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().position().y, -4.0f, 1e-5f);
  EXPECT_NEAR(child.transform().localEulerAngles().z, 90.0f, 1e-3f);
  // The parent's scale of 2 moves into the child's own scale, as the child no longer has a parent
  // to take it from.
  EXPECT_NEAR(child.transform().localScale.x, 2.0f, 1e-5f);
  EXPECT_EQ(scene().Find("Child"), &child);
}

TEST_F(EngineTest, EulerAnglesRoundTrip) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 0, 0}, {0, 20, 0}, {0, 0, 300}, {15, 30, 45}, {350, 10, 180}};
  for (const Vec3& e : cases) {
    const Vec3 back = RotationToEuler(EulerToRotation(e));
    const Quat a = EulerToRotation(e), b = EulerToRotation(back);
    // Different angles can describe one rotation, so rotations are compared instead of angles. A
    // quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  // z is applied before x: a camera tilted down still rolls about its own view axis.
  const Vec3 up = EulerToRotation(Vec3(90, 0, 90)) * Vec3(1, 0, 0);
  // Turning (1, 0, 0) by 90 degrees about z gives (0, 1, 0), and then about x gives (0, 0, 1). In
  // the other order the x turn would change nothing and z would end at 0.
  EXPECT_NEAR(up.z, 1.0f, 1e-5f);
}

TEST_F(EngineTest, FindSeesOnlyActiveObjects) {
  GameObject& canvas = scene().CreateObject("Canvas");
  GameObject& score = scene().CreateObject("Score", &canvas);
  EXPECT_EQ(scene().Find("Score"), &score);
  EXPECT_EQ(scene().Find("Canvas/Score"), &score);
  EXPECT_EQ(scene().Find("Canvas/Nothing"), nullptr);
  canvas.SetActive(false);
  Frames(1);
  // Score is hidden by its inactive parent although its own flag was not touched. FindChild on the
  // canvas still reaches it.
  EXPECT_EQ(scene().Find("Score"), nullptr);
  EXPECT_EQ(canvas.FindChild("Score"), &score);
}

}  // namespace
}  // namespace qm::testing
