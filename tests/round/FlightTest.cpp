// The head's flight: which half of the screen a touch is on, the flags it leaves, the
// target velocity they give, and what the flight makes of it (catch-up, ceiling,
// floating, wind, clamp, turning, tilt).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadFixture.h"

namespace qm::test {
namespace {

// One frame of a scenario: what the fingers do, then the flags and the target
// (in units of speed, and of speed x rise upwards) expected after the frame.
struct FlightFrame {
  std::vector<std::string> input;  // "R+" / "R-" / "Rc" right finger down, up, cancelled; "L..."; "M+" at half; "F-" focus lost
  bool right, left;
  float targetX, targetRise;
};
struct FlightCase {
  const char* name;
  std::vector<FlightFrame> frames;
};

void PrintTo(const FlightCase& c, std::ostream* out) { *out << c.name; }

class TouchFlightTest : public HeadTest, public ::testing::WithParamInterface<FlightCase> {
 protected:
  void Apply(const std::string& action) {
    const int finger = action[0] == 'L' ? 1 : 0;
    const float x = action[0] == 'R' ? kRightHalf : action[0] == 'L' ? kLeftHalf : kScreenWidth / 2.0f;
    if (action == "F-") return Focus(false);
    if (action[1] == '+') TouchDown(finger, x);
    if (action[1] == '-') TouchUp(finger, x);
    if (action[1] == 'c') TouchCancel(finger, x);
  }
};

TEST_P(TouchFlightTest, FlagsAndTargetFollowTheTouches) {
  PlayerControllerBase& head = LoneHead(CharacterNames::Angel);  // speed 11, rise 1.2
  const float speed = head.speed, rise = head.speed * head.riseMultiplier;
  ASSERT_NE(rise, speed);
  int frame = 0;
  for (const FlightFrame& step : GetParam().frames) {
    for (const std::string& action : step.input) Apply(action);
    Frames(1);
    SCOPED_TRACE("frame " + std::to_string(frame++));
    EXPECT_EQ(head.isRightPressed, step.right);
    EXPECT_EQ(head.isLeftPressed, step.left);
    EXPECT_FLOAT_EQ(head.jetpackTargetPos.x, step.targetX * speed);
    EXPECT_FLOAT_EQ(head.jetpackTargetPos.y, step.targetRise * rise);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Touches, TouchFlightTest,
    ::testing::Values(
        FlightCase{"RightHalfClimbsRight",
                   {{{"R+"}, true, false, 1, 1}, {{}, true, false, 1, 1}, {{"R-"}, false, false, 0, 0},
                    {{}, false, false, 0, 0}}},
        FlightCase{"LeftHalfClimbsLeft", {{{"L+"}, false, true, -1, 1}, {{"L-"}, false, false, 0, 0}}},
        FlightCase{"ExactlyHalfIsLeft", {{{"M+"}, false, true, -1, 1}}},
        FlightCase{"BothHalvesClimbStraight", {{{"R+", "L+"}, true, true, 0, 1}, {{}, true, true, 0, 1}}},
        // The lifted finger clears both flags; a finger still down later in the list sets
        // its own again at once, one earlier in the list only on the next frame.
        FlightCase{"LiftingTheLaterFingerStopsForAFrame",
                   {{{"R+", "L+"}, true, true, 0, 1}, {{"L-"}, false, false, 0, 0}, {{}, true, false, 1, 1}}},
        FlightCase{"LiftingTheEarlierFingerKeepsTheLater",
                   {{{"R+", "L+"}, true, true, 0, 1}, {{"R-"}, false, true, -1, 1}}},
        // A cancelled touch is not an ended one: its flag stays, and without fingers the
        // stored target goes on.
        FlightCase{"CancelledTouchKeepsFlying",
                   {{{"R+"}, true, false, 1, 1}, {{"Rc"}, true, false, 1, 1}, {{}, true, false, 1, 1},
                    {{"L+"}, true, true, 0, 1}, {{"L-"}, false, false, 0, 0}}},
        // Focus loss clears the flags, so the next touch alone decides.
        FlightCase{"FocusLossClearsTheFlags",
                   {{{"R+"}, true, false, 1, 1}, {{"Rc"}, true, false, 1, 1}, {{"F-"}, false, false, 1, 1},
                    {{"L+"}, false, true, -1, 1}}}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

// ---- what the flight does with the target ----

class FlightTest : public HeadTest {};

TEST_F(FlightTest, VelocityCatchesUpByFourTimesTheFrameTime) {
  PlayerControllerBase& head = LoneHead(CharacterNames::Cowboy);
  TouchDown(0, kRightHalf);
  Frames(1);
  EXPECT_NEAR(head.myRigidBody->velocity.x, head.speed * 4.0f * kFrame, 1e-4f);
  Frames(1);
  const float once = head.speed * 4.0f * kFrame;
  EXPECT_NEAR(head.myRigidBody->velocity.x, once + (head.speed - once) * 4.0f * kFrame, 1e-4f);
}

TEST_F(FlightTest, AboveTheCeilingTheHeadStopsClimbingButKeepsGoingSideways) {
  struct Case {
    float y;
    bool climbs;
  };
  for (const Case c : {Case{10.8f, true}, Case{11.3f, false}, Case{14.0f, false}}) {
    SCOPED_TRACE(c.y);
    PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(0.0f, c.y, 0.0f));
    TouchDown(0, kRightHalf);
    Frames(1);
    EXPECT_FLOAT_EQ(head.jetpackTargetPos.x, head.speed);
    EXPECT_FLOAT_EQ(head.jetpackTargetPos.y, c.climbs ? head.speed * head.riseMultiplier : 0.0f);
    TouchUp(0, kRightHalf);
    Frames(1);
    engine.Destroy(head.gameObject());
    Frames(1);
  }
}

TEST_F(FlightTest, BelowHeightTwoTheHeadFloatsWithoutGravity) {
  struct Case {
    float y;
    bool floats;
  };
  for (const Case c : {Case{1.2f, true}, Case{1.8f, true}, Case{2.2f, false}, Case{6.0f, false}}) {
    SCOPED_TRACE(c.y);
    PlayerControllerBase& head = LoneHead(CharacterNames::Robot, Vec3(3.0f, c.y, 0.0f));
    Frames(1);
    ASSERT_NE(head.acceleration, 1.0f);
    EXPECT_FLOAT_EQ(head.myRigidBody->gravityScale, c.floats ? 0.0f : head.acceleration);
    engine.Destroy(head.gameObject());
    Frames(1);
  }
}

TEST_F(FlightTest, XIsClampedToTheField) {
  struct Case {
    float x, expected;
  };
  for (const Case c : {Case{12.0f, 9.0f}, Case{-30.0f, -9.0f}, Case{8.5f, 8.5f}}) {
    SCOPED_TRACE(c.x);
    PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(c.x, 5.0f, 0.0f));
    Frames(1);
    EXPECT_NEAR(head.transform().position().x, c.expected, 1e-3f);
    engine.Destroy(head.gameObject());
    Frames(1);
  }
}

TEST_F(FlightTest, FlyingIntoTheWallStaysAtTheBound) {
  PlayerControllerBase& head = LoneHead(CharacterNames::Vampire, Vec3(7.0f, 5.0f, 0.0f));
  TouchDown(0, kRightHalf);
  float highest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    highest = std::max(highest, head.transform().position().x);
  }
  EXPECT_FLOAT_EQ(highest, 9.0f);
}

TEST_F(FlightTest, WindPushesAlongTheZonesOwnXAxis) {
  struct Case {
    float zoneDegrees, x, y;
  };
  for (const Case c : {Case{0.0f, 7.5f, 0.0f}, Case{90.0f, 0.0f, 7.5f}, Case{180.0f, -7.5f, 0.0f}}) {
    SCOPED_TRACE(c.zoneDegrees);
    PlayerControllerBase& head = LoneHead();
    head.SetCurrentZone(ZoneType::Wind);
    head.SetWindDirection(RotationZ(c.zoneDegrees));
    Frames(1);
    EXPECT_NEAR(head.jetpackTargetPos.x, c.x, 1e-4f);
    EXPECT_NEAR(head.jetpackTargetPos.y, c.y, 1e-4f);
    head.SetCurrentZone(ZoneType::Vacuum);  // any other zone: no wind
    Frames(1);
    EXPECT_NEAR(head.jetpackTargetPos.x, 0.0f, 1e-6f);
    engine.Destroy(head.gameObject());
    Frames(1);
  }
}

TEST_F(FlightTest, TheHeadTurnsOnlyWhenFasterThanFiveInTheNewDirection) {
  struct Case {
    float velocityX;
    float touchX;
    bool turns;
  };
  for (const Case c : {Case{5.5f, kRightHalf, true}, Case{4.9f, kRightHalf, false}, Case{-8.0f, kRightHalf, false},
                       Case{30.0f, kLeftHalf, false}}) {
    SCOPED_TRACE(::testing::Message() << c.velocityX << " touch at " << c.touchX);
    PlayerControllerBase& head = LoneHead();
    ASSERT_EQ(head.direction, Direction::left);
    head.myRigidBody->velocity = Vec2(c.velocityX, 0.0f);
    TouchDown(0, c.touchX);
    Frames(1);
    EXPECT_EQ(head.direction, c.turns ? Direction::right : Direction::left);
    EXPECT_EQ(head.animator->GetBool("direction"), c.turns);
    TouchUp(0, c.touchX);
    engine.Destroy(head.gameObject());
    Frames(1);
  }
}

TEST_F(FlightTest, TurningBackLeftNeedsMinusFive) {
  PlayerControllerBase& head = LoneHead();
  head.myRigidBody->velocity = Vec2(6.0f, 0.0f);
  TouchDown(0, kRightHalf);
  Frames(1);
  ASSERT_EQ(head.direction, Direction::right);
  TouchUp(0, kRightHalf);
  Frames(1);
  head.myRigidBody->velocity = Vec2(-4.0f, 0.0f);
  TouchDown(1, kLeftHalf);
  Frames(1);
  EXPECT_EQ(head.direction, Direction::right);
  head.myRigidBody->velocity = Vec2(-5.5f, 0.0f);
  Frames(1);
  EXPECT_EQ(head.direction, Direction::left);
  EXPECT_FALSE(head.animator->GetBool("direction"));
}

TEST_F(FlightTest, TheHeadTiltsAgainstItsSidewaysSpeed) {
  PlayerControllerBase& head = LoneHead();
  TouchDown(0, kRightHalf);
  Seconds(1.0);
  const float velocityX = head.myRigidBody->velocity.x;
  ASSERT_GT(velocityX, 5.0f);
  EXPECT_FLOAT_EQ(head.targetRotation, -2.0f * velocityX);
  // Turning towards the tilt at ten times the frame time: after a second it is nearly there.
  const float tilt = head.transform().eulerAngles().z - 360.0f;
  EXPECT_NEAR(tilt, head.targetRotation, 1.0f);
}

TEST_F(FlightTest, ADeadHeadDoesNotFly) {
  PlayerControllerBase& head = LoneHead();
  head.isDead = true;
  TouchDown(0, kRightHalf);
  Frames(3);
  EXPECT_FALSE(head.isRightPressed);
  EXPECT_FLOAT_EQ(head.myRigidBody->velocity.x, 0.0f);
}

}  // namespace
}  // namespace qm::test
