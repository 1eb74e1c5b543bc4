// Bodies moving: gravity, velocities, simulation off, moves by the game, determinism.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "platform/physics/PhysicsFixture.h"

namespace qm::testing {
namespace {

using ::testing::IsEmpty;

// Runs bodies through whole engine frames and compares where they end up with figures worked out
// by hand. PhysicsTest supplies the engine, the objects and Frames, with sixty frames to the
// second. The tests cover gravity, set velocities, moves made through the transform and bodies
// taken out of the simulation. The last part plays a whole scene twice in separate engines and
// compares the results bit by bit, which catches any dependence on state outside the engine.
class Gravity : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(Gravity, ADynamicBodyFallsHalfGTimesItsScaleInOneSecond) {
  const float scale = GetParam();
  GameObject& ball = MakeObject("ball", {0.0f, 10.0f});
  Rigidbody2D& body = *AddBody(ball, BodyKind::Dynamic);
  body.gravityScale = scale;
  Frames(60);
  // Half of 9.81 is 4.905. Sixty separate steps fall slightly further than the exact curve, about
  // 4.99 at scale 1, hence a tolerance that grows with the scale; the tiny extra term leaves some
  // room at scale 0.
  EXPECT_NEAR(10.0f - ball.transform().position().y, 4.905f * scale, 0.1f * scale + 1e-6f);
  EXPECT_NEAR(body.velocity.y, -9.81f * scale, 0.01f);
  EXPECT_EQ(ball.transform().position().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Gravity, ::testing::Values(0.0f, 1.0f, 2.0f));

TEST_F(PhysicsTest, AKinematicBodyMovesAndTurnsByItsVelocitiesOnly) {
  GameObject& plane = MakeObject("plane", {1.0f, 8.0f});
  Rigidbody2D& body = *AddBody(plane, BodyKind::Kinematic);
  body.velocity = Vec2(-3.0f, 0.0f);
  body.angularVelocity = 90.0f;
  Frames(60);
  // One second at -3 from x = 1 ends at -2, and 90 degrees per second gives a quarter turn. The
  // unchanged height shows that gravity leaves a kinematic body alone.
  EXPECT_NEAR(plane.transform().position().x, -2.0f, 1e-3f);
  EXPECT_NEAR(plane.transform().position().y, 8.0f, 1e-6f);
  EXPECT_NEAR(plane.transform().eulerAngles().z, 90.0f, 0.05f);
  EXPECT_FLOAT_EQ(body.velocity.x, -3.0f);
  EXPECT_FLOAT_EQ(body.angularVelocity, 90.0f);
}

// The head sets its velocity every frame and clamps its x by moving the transform.
class HeadLikeFlight : public ComponentOf<HeadLikeFlight> {
 public:
  // Must be set before the first Update, which uses it unchecked.
  Rigidbody2D* body = nullptr;
  float xAfterStep = 0.0f;
  void Update() override {
    body->velocity = Vec2(4.0f, 1.0f);
    Vec3 at = transform().position();
    // Taken before the clamp, so it shows where the physics step itself left the object.
    xAfterStep = at.x;
    if (at.x > 2.0f) transform().SetPosition(Vec3(2.0f, at.y, at.z));
  }
};

TEST_F(PhysicsTest, VelocityAndPositionSetByTheGameTakeEffectInTheNextStep) {
  GameObject& head = MakeObject("head", {0.0f, 0.0f});
  Rigidbody2D* body = AddBody(head, BodyKind::Floating);
  auto& flight = head.AddComponent<HeadLikeFlight>();
  flight.body = body;
  // Sixty steps remain with the velocity set, which lifts the head by 1 unit.
  Frames(61);  // the first frame's step runs before the first Update
  EXPECT_NEAR(head.transform().position().y, 1.0f, 1e-3f);
  // From the clamp at 2, one step adds 4/60 and gives about 2.067. Had the body ignored the moved
  // transform, x would have run on to about 4.
  EXPECT_NEAR(flight.xAfterStep, 2.0f + 4.0f / 60.0f, 1e-4f) << "the step starts from the clamped place";
  EXPECT_EQ(body->velocity.x, 4.0f);
}

TEST_F(PhysicsTest, AFallingBodyMovedByItsTransformFallsOnFromThereKeepingItsSpeed) {
  GameObject& ball = MakeObject("ball", {0.0f, 0.0f});
  Rigidbody2D& body = *AddBody(ball, BodyKind::Dynamic);
  Frames(30);
  const float speed = body.velocity.y;
  ball.transform().SetPosition(Vec3(5.0f, 20.0f, 0.0f));
  Frames(1);
  EXPECT_EQ(ball.transform().position().x, 5.0f);
  // Velocity is updated before position. After 30 frames the speed is about -4.905; one more step
  // makes it -5.069, so the ball drops by about 0.084 from 20. A move that reset the speed would
  // give a drop of only 0.003.
  EXPECT_NEAR(ball.transform().position().y, 20.0f + (speed - 9.81f / 60.0f) / 60.0f, 1e-4f);
}

TEST_F(PhysicsTest, ABodyWithSimulationOffStandsStillMeetsNothingAndComesBack) {
  GameObject& head = MakeCircle("head", {0.0f, 0.0f}, BodyKind::Dynamic, false, "Player");
  Rigidbody2D& body = *head.GetComponent<Rigidbody2D>();
  body.simulated = false;
  GameObject& bullet = MakeCircle("bullet", {-3.0f, 0.0f}, BodyKind::None, true, "Bullet");
  // Half a second at 6 units per second covers the 3 units to the head.
  bullet.AddComponent<PositionMover>().velocity = Vec2(6.0f, 0.0f);
  Frames(30);  // the bullet is right on the head
  EXPECT_THAT(journal.lines, IsEmpty());
  EXPECT_EQ(head.transform().position().y, 0.0f);
  // The head's centre is at this point too, yet the query finds the bullet alone, so an
  // unsimulated body is hidden from queries as well as from contacts.
  EXPECT_THAT(physics().OverlapPoint({0.0f, 0.0f}), ::testing::ElementsAre(bullet.GetComponent<Collider2D>()));
  // Stopped, so that the bullet is still on the head when simulation comes back.
  bullet.GetComponent<PositionMover>()->velocity = Vec2(0.0f);
  body.simulated = true;
  Frames(1);
  EXPECT_THAT(journal.lines, ::testing::ElementsAre("head enter bullet Bullet", "bullet enter head Player"));
  // Gravity acts again in the same frame that reports the contact.
  EXPECT_LT(head.transform().position().y, 0.0f);
}

// What is set on the crate and what must follow from it.
struct FreezeCase {
  bool freeze;
  bool turns;
};

class FreezeRotation : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

// A ball strikes a floating crate off its centre.
TEST_P(FreezeRotation, DecidesWhetherAnOffCentreHitTurnsTheBody) {
  GameObject& crate = MakeObject("crate", {0.0f, 0.0f});
  AddBody(crate, BodyKind::Floating)->freezeRotation = GetParam().freeze;
  crate.AddComponent<BoxCollider2D>();
  // The ball flies 0.4 above the crate's centre, so its push has a lever arm and would turn a free
  // body. In 40 frames it could cover 5.3 units, more than the 3 between the centres, so the hit
  // falls well inside the run.
  GameObject& ball = MakeCircle("ball", {-3.0f, 0.4f}, BodyKind::Floating, false);
  ball.GetComponent<Rigidbody2D>()->velocity = Vec2(8.0f, 0.0f);
  Frames(40);
  const float angle = crate.transform().eulerAngles().z;
  // Angles wrap at 360, so a small clockwise turn of 5 degrees reads as 355; the smaller of the
  // two is the real size of the turn.
  const float turned = std::min(angle, 360.0f - angle);
  if (GetParam().turns)
    EXPECT_GT(turned, 1.0f);
  else
    EXPECT_EQ(turned, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, FreezeRotation, ::testing::Values(FreezeCase{false, true}, FreezeCase{true, false}));

// A small round: balls on a floor, bullets moved by position, a kinematic sweeper.
struct RoundState {
  std::vector<uint32_t> bits;  // every position and velocity, as raw bits
  // The journal lines in order, so a change in the order of callbacks counts as a difference too.
  std::vector<std::string> contacts;
};

RoundState PlayRound() {
  // Declared outside the engine's block because the ContactLog components hold a pointer to it and
  // must not outlive it.
  Journal journal;
  RoundState state;
  {
    // Both rounds pass the same number, so the random start speeds drawn below repeat.
    Engine engine(7);
    engine.RegisterScene("Round", [&](Scene& scene) {
      GameObject& floor = scene.CreateObject("floor");
      floor.AddComponent<BoxCollider2D>().size = Vec2(30.0f, 1.0f);
      for (int i = 0; i < 12; ++i) {
        GameObject& ball = scene.CreateObject("ball" + std::to_string(i));
        // Balls stand 1.1 apart with a diameter of 0.9, so none overlap at the start. Four
        // different heights make them land at different times.
        ball.transform().SetPosition(Vec3(-6.0f + 1.1f * static_cast<float>(i), 3.0f + 0.7f * static_cast<float>(i % 4), 0.0f));
        ball.AddComponent<Rigidbody2D>().velocity = Vec2(engine.random.Range(-2.0f, 2.0f), 0.0f);
        ball.AddComponent<CircleCollider2D>().radius = 0.45f;
        ball.AddComponent<ContactLog>(&journal);
      }
      for (int i = 0; i < 6; ++i) {
        GameObject& bullet = scene.CreateObject("bullet" + std::to_string(i));
        bullet.tag = "Bullet";
        bullet.transform().SetPosition(Vec3(-10.0f, 1.0f + static_cast<float>(i), 0.0f));
        bullet.AddComponent<CircleCollider2D>().isTrigger = true;
        // Speeds run from 5 to 10. Even the slowest bullet covers 20 units in the four seconds and
        // crosses the whole row of balls.
        bullet.AddComponent<PositionMover>().velocity = Vec2(5.0f + static_cast<float>(i), 0.0f);
        bullet.AddComponent<ContactLog>(&journal);
      }
      GameObject& sweeper = scene.CreateObject("sweeper");
      sweeper.transform().SetPosition(Vec3(8.0f, 1.5f, 0.0f));
      auto& body = sweeper.AddComponent<Rigidbody2D>();
      body.bodyType = RigidbodyType2D::Kinematic;
      // Travels from x = 8 to 0 during the round and pushes into the balls lying on that side.
      body.velocity = Vec2(-2.0f, 0.0f);
      sweeper.AddComponent<BoxCollider2D>().size = Vec2(0.5f, 2.0f);
    });
    engine.LoadSceneNow("Round");
    for (int frame = 0; frame < 240; ++frame) engine.Step(kFrame);
    for (const auto& root : engine.activeScene().roots()) {
      const Vec3 at = root->transform().position();
      // Raw bits are stricter than comparing floats: 0 and -0 count as different, while a NaN
      // equals itself and cannot hide behind a failed comparison.
      for (float value : {at.x, at.y, root->transform().rotation().z}) state.bits.push_back(std::bit_cast<uint32_t>(value));
      // The floor and the bullets have no body and add three values each; the balls and the
      // sweeper add six.
      if (const auto* body = root->GetComponent<Rigidbody2D>())
        for (float value : {body->velocity.x, body->velocity.y, body->angularVelocity})
          state.bits.push_back(std::bit_cast<uint32_t>(value));
    }
  }
  // Copied after the engine is gone, so any lines logged while it shuts down are compared as well.
  state.contacts = journal.lines;
  return state;
}

TEST(PhysicsDeterminism, TheSameRoundTwiceGivesBitIdenticalPositionsAndContacts) {
  const RoundState first = PlayRound();
  const RoundState second = PlayRound();
  EXPECT_EQ(first.bits, second.bits);
  EXPECT_EQ(first.contacts, second.contacts);
  EXPECT_GT(first.contacts.size(), 20u) << "the round must have contacts to compare";
}

}  // namespace
}  // namespace qm::testing
