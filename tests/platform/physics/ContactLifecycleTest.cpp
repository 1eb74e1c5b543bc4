// How contacts end when a collider stops taking part, and when callbacks arrive.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/PhysicsFixture.h"

namespace qm::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Starts from two touching circles, takes one out of play in different ways and reads from the
// journal who was told. LeavingContacts runs one test over a table of such ways, and Apply both
// makes the change and undoes it. The later tests change objects from inside a callback, or probe
// when callbacks arrive relative to fixed steps and scene loads. The order of the journal lines is
// mostly part of the expectation, so the order in which objects are made matters.
enum class Leave { DisableCollider, Deactivate, Destroy, SimulatedOff, DisableBody };

struct LeaveCase {
  const char* label;
  bool headLeaves;  // else the zone leaves
  Leave how;
  // The exact lines expected after the leaving side is gone; empty when the contact must go on.
  std::vector<std::string> exits;
};

// Lets GoogleTest print the label when a case fails.
std::ostream& operator<<(std::ostream& out, const LeaveCase& c) { return out << c.label; }

class LeavingContacts : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void SetUp() override {
    head = &MakeCircle("head", {0.0f, 0.0f}, BodyKind::Floating, false, "Player");
    zone = &MakeCircle("zone", {0.3f, 0.0f}, BodyKind::None, true, "Zone");
    // Two of the ways to leave act on a Rigidbody2D without checking for one, so the zone needs a
    // body. A static one does not move it.
    zone->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
    Frames(1);
    // Makes sure the contact exists before it is ended. The lines are then cleared, so a test sees
    // only what its own change causes.
    ASSERT_THAT(journal.lines, ElementsAre("head enter zone Zone", "zone enter head Player"));
    journal.lines.clear();
  }

  // Passing false for leave reverses the change, except for Destroy, which ignores the flag and
  // cannot be undone.
  void Apply(GameObject& object, Leave how, bool leave) {
    switch (how) {
      case Leave::DisableCollider: object.GetComponent<Collider2D>()->SetEnabled(!leave); break;
      case Leave::Deactivate: object.SetActive(!leave); break;
      case Leave::Destroy: engine.Destroy(object); break;
      case Leave::SimulatedOff: object.GetComponent<Rigidbody2D>()->simulated = !leave; break;
      case Leave::DisableBody: object.GetComponent<Rigidbody2D>()->SetEnabled(!leave); break;
    }
  }

  GameObject* head = nullptr;
  GameObject* zone = nullptr;
};

TEST_P(LeavingContacts, EndWithExitsToTheLiveSidesAndComeBackWithEnters) {
  const LeaveCase& c = GetParam();
  // Turns false once the object is destroyed, whereas the fixture's plain pointer would be left
  // dangling.
  const Ref<GameObject> leaving(c.headLeaves ? head : zone);
  Apply(*leaving, c.how, true);
  Frames(2);
  EXPECT_THAT(journal.lines, ElementsAreArray(c.exits));
  if (c.how == Leave::Destroy) {
    EXPECT_FALSE(leaving);
    return;
  }
  journal.lines.clear();
  Frames(30);
  EXPECT_THAT(journal.lines, IsEmpty()) << "a contact that ended stays ended";
  Apply(*leaving, c.how, false);
  Frames(2);
  // Switching off the body left the collider in place and the contact unbroken, so switching it on
  // again has nothing new to report.
  if (c.how == Leave::DisableBody)
    EXPECT_THAT(journal.lines, IsEmpty());
  else  // a collider that comes back joins anew, so the order of the two may change
    EXPECT_THAT(journal.lines, UnorderedElementsAre("head enter zone Zone", "zone enter head Player"));
}

// Heard by both when a collider or the simulation is switched off, since both objects and their
// logs stay active.
const std::vector<std::string> kBothExit{"head exit zone Zone", "zone exit head Player"};
// A deactivated or destroyed head hears nothing itself, so the zone alone reports the exit.
const std::vector<std::string> kZoneHearsExit{"zone exit head Player"};
const std::vector<std::string> kHeadHearsExit{"head exit zone Zone"};

// The labels contain spaces, which test names may not, so the names are built from the index and
// the label shows in the failure output.
INSTANTIATE_TEST_SUITE_P(
    Physics, LeavingContacts,
    ::testing::Values(LeaveCase{"head collider disabled", true, Leave::DisableCollider, kBothExit},
                      LeaveCase{"head deactivated", true, Leave::Deactivate, kZoneHearsExit},
                      LeaveCase{"head destroyed", true, Leave::Destroy, kZoneHearsExit},
                      LeaveCase{"head simulated off", true, Leave::SimulatedOff, kBothExit},
                      LeaveCase{"zone collider disabled", false, Leave::DisableCollider, kBothExit},
                      LeaveCase{"zone deactivated", false, Leave::Deactivate, kHeadHearsExit},
                      LeaveCase{"zone destroyed", false, Leave::Destroy, kHeadHearsExit},
                      LeaveCase{"zone simulated off", false, Leave::SimulatedOff, kBothExit},
                      // Without its body the head is a static collider: triggers still meet it.
                      LeaveCase{"head body component disabled", true, Leave::DisableBody, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Reacts to an enter by running a step of game code, as the head does with a bullet.
class OnEnterDo : public ComponentOf<OnEnterDo> {
 public:
  // Has to be set before the first contact: calling an empty std::function throws.
  std::function<void(Collider2D&)> action;
  void OnTriggerEnter2D(Collider2D& other) override { action(other); }
};

TEST_F(PhysicsTest, ACallbackThatSwitchesOffTheOtherColliderEndsTheContactInTheSameDelivery) {
  GameObject& head = MakeCircle("head", {0.0f, 0.0f}, BodyKind::Floating, false, "Player");
  MakeCircle("bullet", {0.2f, 0.0f}, BodyKind::None, true, "Bullet");
  // The bullet still gets its enter although its collider is already off, and both exits follow
  // within the same frame.
  head.AddComponent<OnEnterDo>().action = [](Collider2D& bullet) { bullet.SetEnabled(false); };
  Frames(1);
  EXPECT_THAT(journal.lines, ElementsAre("head enter bullet Bullet", "bullet enter head Player",
                                         "head exit bullet Bullet", "bullet exit head Player"));
}

TEST_F(PhysicsTest, ACallbackThatDestroysTheOtherObjectGetsItsExitAtTheEndOfTheFrame) {
  GameObject& head = MakeCircle("head", {0.0f, 0.0f}, BodyKind::Floating, false, "Player");
  const Ref<GameObject> bullet(MakeCircle("bullet", {0.2f, 0.0f}, BodyKind::None, true, "Bullet"));
  // Destruction waits until the end of the frame, so the bullet still hears its own enter. By the
  // time of the exit it is gone, which leaves three lines and not four.
  head.AddComponent<OnEnterDo>().action = [this](Collider2D& other) { engine.Destroy(other.gameObject()); };
  Frames(1);
  EXPECT_FALSE(bullet);
  EXPECT_THAT(journal.lines, ElementsAre("head enter bullet Bullet", "bullet enter head Player",
                                         "head exit bullet Bullet"));
}

TEST_F(PhysicsTest, ACallbackThatDisablesAComponentKeepsLaterCallbacksFromIt) {
  GameObject& head = MakeCircle("head", {0.0f, 0.0f}, BodyKind::Floating, false, "Player");
  MakeCircle("star", {0.2f, 0.0f}, BodyKind::None, true, "Star");
  head.AddComponent<OnEnterDo>().action = [](Collider2D& star) {
    // The head's callbacks come first, so the star's log is off before its own enter is due and
    // that line must be missing.
    star.gameObject().GetComponent<ContactLog>()->SetEnabled(false);
  };
  Frames(1);
  EXPECT_THAT(journal.lines, ElementsAre("head enter star Star"));
}

// The engine builds the probe itself and the test passes it no arguments, so the journal reaches
// it through this pointer. It has to be set before the first step.
Journal* gStepJournal = nullptr;

class StepProbe : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;
  void FixedStep(float) override { gStepJournal->Add("step"); }
};

TEST_F(PhysicsTest, CallbacksArriveAfterAllTheStepsOfTheFrame) {
  gStepJournal = &journal;
  physics();
  engine.System<StepProbe>();
  MakeCircle("head", {0.0f, 0.0f}, BodyKind::Floating, false, "Player");
  MakeCircle("zone", {0.2f, 0.0f}, BodyKind::None, true, "Zone");
  // If contacts were delivered straight after the step that found them, the enter lines would
  // stand between the two "step" lines.
  engine.Step(2.0f * kFrame);  // two fixed steps; the contact begins in the first
  EXPECT_THAT(journal.lines, ElementsAre("step", "step", "head enter zone Zone", "zone enter head Player"));
  // The journal belongs to the fixture and goes away with it, so the pointer must not be kept.
  gStepJournal = nullptr;
}

TEST_F(PhysicsTest, AnObjectKeptAcrossALoadHearsTheExitOfTheZonesThatWereUnloaded) {
  GameObject& head = MakeCircle("head", {0.0f, 0.0f}, BodyKind::Floating, false, "Player");
  MakeCircle("zone", {0.2f, 0.0f}, BodyKind::None, true, "Zone");
  // Marks the head to survive the load below, while the zone is unloaded with its scene.
  engine.DontDestroyOnLoad(head);
  Frames(1);
  journal.lines.clear();
  engine.LoadSceneNow("Test");
  // The exit is delivered by the load itself, before another frame runs. The zone is gone and
  // reports nothing.
  EXPECT_THAT(journal.lines, ElementsAre("head exit zone Zone"));
  MakeCircle("zone", {0.2f, 0.0f}, BodyKind::None, true, "Zone");
  Frames(1);
  // The journal was not cleared, so the first line is the old exit. The new zone in the same place
  // counts as a new contact and brings both enters.
  EXPECT_THAT(journal.lines, ElementsAre("head exit zone Zone", "head enter zone Zone", "zone enter head Player"));
}

}  // namespace
}  // namespace qm::testing
