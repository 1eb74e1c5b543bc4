// Which colliders meet: every pair the game relies on, after a long still spell.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace qm::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sends one object past or into another and checks which callbacks follow. Trigger pairs and solid
// pairs each have a table of cases and one test that builds both objects, lets them stand still
// for 90 frames and then sets the mover going. The mover is driven either by a PositionMover
// component, which moves it by position, or by its body's velocity. Two single tests cover a
// trigger on a child object and the details reported with a collision.
enum class Motion { Transform, Velocity };

struct Side {
  BodyKind body;
  bool trigger;
  // Left out of most initialisers, which then mean a circle.
  bool box = false;
};

struct PairCase {
  const char* label;
  Side mover;
  // Velocity needs a mover that has a body, because the tests use its Rigidbody2D without a check;
  // the table rows keep to this.
  Motion motion;
  Side target;
};

// Puts the label into GoogleTest's failure output, since the test names carry only an index.
std::ostream& operator<<(std::ostream& out, const PairCase& c) { return out << c.label; }

// The constants below name the combinations of body, trigger and shape, so a table row reads as a
// pair of roles.
constexpr Side kZone{BodyKind::None, true};           // a trigger placed by the scene, no body
constexpr Side kBoxZone{BodyKind::None, true, true};
constexpr Side kHead{BodyKind::Floating, false};       // a solid dynamic body, no gravity
constexpr Side kBullet{BodyKind::None, true};          // a trigger moved by position
constexpr Side kSolidWall{BodyKind::None, false, true};
constexpr Side kKinematicSolid{BodyKind::Kinematic, false};
constexpr Side kKinematicTrigger{BodyKind::Kinematic, true};
constexpr Side kFloatingTrigger{BodyKind::Floating, true};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
 protected:
  GameObject& Make(const std::string& name, Vec2 at, const Side& side, const std::string& tag) {
    GameObject& object = MakeObject(name, at, tag);
    // The body goes on before the collider, and for BodyKind::None the object remains a bare
    // collider.
    AddBody(object, side.body);
    if (side.box) {
      auto& box = object.AddComponent<BoxCollider2D>();
      // The size is left at the component's default, as the tests need only a rough overlap.
      box.isTrigger = side.trigger;
    } else {
      AddCircle(object, 0.5f, side.trigger);
    }
    AddLog(object);
    return object;
  }
};

// The mover waits 1.5 s, then passes through the target at 6 units per second.
TEST_P(TriggerPairs, MeetOnceWhenPassingAfterAStillSpell) {
  const PairCase& c = GetParam();
  GameObject& mover = Make("mover", {-4.0f, 0.0f}, c.mover, "Bullet");
  // Set 0.3 above the mover's path, so the two overlap without ever being exactly centred on each
  // other.
  Make("target", {0.0f, 0.3f}, c.target, "Player");
  Frames(90);
  // Nothing may be reported while the two are 4 units apart, or the counts below would prove
  // nothing.
  ASSERT_THAT(journal.lines, IsEmpty());
  const Vec2 velocity(6.0f, 0.0f);
  if (c.motion == Motion::Transform)
    mover.AddComponent<PositionMover>().velocity = velocity;
  else
    mover.GetComponent<Rigidbody2D>()->velocity = velocity;
  // Covers 6 * 40 / 60 = 4 units, from x = -4 to 0.
  Frames(40);  // the mover is at about x = 0: inside
  // The match is exact, so a second enter while the two go on overlapping would fail it.
  EXPECT_THAT(journal.lines, ElementsAre("mover enter target Player", "target enter mover Bullet"));
  // Ninety frames of movement in all make 9 units and end near x = 5, clear of the target.
  Frames(50);  // at about x = 5: out again
  EXPECT_THAT(journal.lines, ElementsAre("mover enter target Player", "target enter mover Bullet",
                                         "mover exit target Player", "target exit mover Bullet"));
  EXPECT_GT(mover.transform().position().x, 4.0f) << "the pass must not be stopped by a trigger";
}

// At least one side of each pair is a trigger, which is why all rows expect the same four lines
// and free passage. That includes pairs in which neither side has a body.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairs,
    ::testing::Values(
        PairCase{"zone without body, head body flying by velocity", kHead, Motion::Velocity, kZone},
        PairCase{"bullet moved by position, resting head", kBullet, Motion::Transform, kHead},
        PairCase{"head moved by position, bullet standing still", kHead, Motion::Transform, kBullet},
        PairCase{"kinematic body by velocity, zone without body", kKinematicSolid, Motion::Velocity, kZone},
        PairCase{"zone moved by position, resting kinematic body", kZone, Motion::Transform, kKinematicSolid},
        PairCase{"two triggers without bodies", kBullet, Motion::Transform, kZone},
        PairCase{"two kinematic triggers", kKinematicTrigger, Motion::Velocity, kKinematicTrigger},
        PairCase{"two floating dynamic triggers", kFloatingTrigger, Motion::Velocity, kFloatingTrigger},
        PairCase{"trigger moved by position, solid wall without body", kBullet, Motion::Transform, kSolidWall},
        PairCase{"solid wall moved by position, trigger zone", kSolidWall, Motion::Transform, kZone},
        PairCase{"box trigger moved by position, resting head", Side{BodyKind::None, true, true},
                 Motion::Transform, kHead},
        PairCase{"bullet moved by position, box zone", kBullet, Motion::Transform, kBoxZone}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Zones are often children of a moving enemy: they follow it and meet what it meets.
TEST_F(PhysicsTest, ChildTriggerOfAMovingBodyMeetsAZone) {
  GameObject& parent = MakeObject("plane", {-4.0f, 0.0f});
  Rigidbody2D* body = AddBody(parent, BodyKind::Floating);
  // The child has a collider and a log but no body of its own; it depends on the parent's body to
  // be carried along.
  GameObject& child = scene().CreateObject("hook", &parent);
  // Local to the parent, so the hook starts at (-4, 2), level with the zone.
  child.transform().localPosition = Vec3(0.0f, 2.0f, 0.0f);
  AddCircle(child, 0.5f, true);
  AddLog(child);
  MakeCircle("zone", {0.0f, 2.0f}, BodyKind::None, true);
  Frames(2);
  body->velocity = Vec2(6.0f, 0.0f);
  Frames(40);
  // The lines name the hook and not the plane: a contact is reported to the object that has the
  // collider, even though the parent has the body.
  EXPECT_THAT(journal.lines, ElementsAre("hook enter zone Untagged", "zone enter hook Untagged"));
  EXPECT_NEAR(child.transform().position().x, parent.transform().position().x, 1e-5f);
}

struct SolidCase {
  const char* label;
  BodyKind mover;
  Motion motion;
  BodyKind target;
  // True in the rows where at least one side is Floating, the dynamic kind used here.
  bool collide;
};

std::ostream& operator<<(std::ostream& out, const SolidCase& c) { return out << c.label; }

class SolidPairs : public PhysicsTest, public ::testing::WithParamInterface<SolidCase> {};

// Solid colliders follow the physical rule: one of the two has to be dynamic.
TEST_P(SolidPairs, CollideOnlyWithADynamicBodyInvolved) {
  const SolidCase& c = GetParam();
  GameObject& mover = MakeCircle("mover", {-4.0f, 0.0f}, c.mover, false, "Player");
  MakeCircle("target", {0.0f, 0.0f}, c.target, false, "Cloud");
  // The same still spell as for triggers, so the resting target must still react when it is hit.
  Frames(90);
  if (c.motion == Motion::Transform)
    mover.AddComponent<PositionMover>().velocity = Vec2(6.0f, 0.0f);
  else
    mover.GetComponent<Rigidbody2D>()->velocity = Vec2(6.0f, 0.0f);
  // Sixty frames would carry the mover 6 units, past the target 4 units away, so silence means
  // that they met without a collision and not that they never met.
  Frames(60);
  if (c.collide)
    EXPECT_THAT(journal.lines, ElementsAre("mover collide target Cloud", "target collide mover Player"));
  else
    EXPECT_THAT(journal.lines, IsEmpty());
}

// Swapping a static or kinematic target for a floating one is enough to turn silence into a
// collision, whichever way the mover is driven.
INSTANTIATE_TEST_SUITE_P(
    Physics, SolidPairs,
    ::testing::Values(SolidCase{"dynamic into static", BodyKind::Floating, Motion::Velocity, BodyKind::None, true},
                      SolidCase{"dynamic into resting dynamic", BodyKind::Floating, Motion::Velocity,
                                BodyKind::Floating, true},
                      SolidCase{"kinematic into resting dynamic", BodyKind::Kinematic, Motion::Velocity,
                                BodyKind::Floating, true},
                      SolidCase{"static moved into resting dynamic", BodyKind::None, Motion::Transform,
                                BodyKind::Floating, true},
                      SolidCase{"kinematic into static", BodyKind::Kinematic, Motion::Velocity, BodyKind::None, false},
                      SolidCase{"kinematic into kinematic", BodyKind::Kinematic, Motion::Velocity,
                                BodyKind::Kinematic, false},
                      SolidCase{"static moved into static", BodyKind::None, Motion::Transform, BodyKind::None,
                                false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A ball falling on a floor: the floor stops it, and both learn where and how hard.
TEST_F(PhysicsTest, CollisionReportsPointAndImpactSpeed) {
  GameObject& ball = MakeCircle("ball", {0.0f, 3.0f}, BodyKind::Dynamic, false, "Player");
  GameObject& floor = MakeObject("floor", {0.0f, 0.0f}, "Ground");
  // A height of 1 around y = 0 puts the top of the floor at 0.5, and a ball of radius 0.5
  // therefore rests at y = 1.
  floor.AddComponent<BoxCollider2D>().size = Vec2(10.0f, 1.0f);
  auto& floorLog = AddLog(floor);
  // The 2 m fall takes about 0.64 s of these two seconds; the rest is time to settle.
  Frames(120);
  // One line for each side, so the ball must not bounce off and land again.
  EXPECT_THAT(journal.lines, ElementsAre("ball collide floor Ground", "floor collide ball Player"));
  // Fallen 2 m (3 - 0.5 - 0.5): about 6.3 m/s at the impact.
  const auto& ballLog = *ball.GetComponent<ContactLog>();
  // The contact point lies on the floor's top, directly below the ball's centre.
  EXPECT_NEAR(ballLog.lastCollisionPoint.y, 0.5f, 0.05f);
  EXPECT_NEAR(ballLog.lastCollisionPoint.x, 0.0f, 0.01f);
  // The speed is the other object's minus one's own. Falling 2 m gives the square root of 2 * 9.81
  // * 2, about 6.26, so the ball sees 0 - (-6.3) = 6.3 and the floor sees the opposite sign.
  EXPECT_NEAR(ballLog.lastRelativeVelocity.y, 6.3f, 0.4f);  // the floor comes up at the ball
  EXPECT_NEAR(floorLog.lastRelativeVelocity.y, -6.3f, 0.4f);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f) << "resting on the floor";
  // At rest the contact has to cancel gravity in the velocity too, and not just hold the position.
  EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->velocity.y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace qm::testing
