// The robot's missiles against a fixed head, one of each kind, the robot's volley, and
// the bomb that bursts once it falls fast enough or touches something.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/ground/RobotEnemyAI.h"
#include "enemies/projectiles/ExplodingMissile.h"
#include "enemies/projectiles/MissileMovment.h"
#include "EnemyFixture.h"
#include "platform/physics/Rigidbody2D.h"

namespace qm::test {
namespace {

// The heading in degrees counterclockwise from the x axis, so an unturned missile has 90. AimAngle
// counts from straight up instead; here only differences between headings are used, and the
// starting line drops out.
float HeadingOf(const Quat& rotation) {
  const Vec3 up = rotation * Vec3(0, 1, 0);
  return std::atan2(up.y, up.x) * 180.0f / 3.14159265f;
}

// Degrees from a to b, in (-180, 180].
float Turn(float a, float b) {
  // Adding 540 keeps the sum positive for two headings of HeadingOf, since fmod would keep a minus
  // sign. From 350 to 10: -340 + 540 = 200, less 180 gives 20, the short way round.
  float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
  // A half turn comes out as -180, for instance from 0 to 180; it is reported as 180 so that one
  // turn has one value.
  return d == -180.0f ? 180.0f : d;
}

class MissileTest : public EnemyTest {
 protected:
  MissileTest() {
    MarkerHead(kHead);
    robot = &scene().CreateObject("Robot").AddComponent<RobotEnemyAI>();
    // The robot is here as the missiles' owner; switched off, it starts no cycle of its own and
    // the missiles in the scene are those the test launches.
    robot->SetEnabled(false);
    robot->gameManager = round;
  }
  // Launches a copy of a template that lives only as long as this call. The copy starts pointing
  // straight up, and initBullet has to follow the instantiation because it gives the missile its
  // kind and its robot.
  MissileMovment& Launch(int kind, float rotateSpeed = 30.0f) {
    auto missileTemplate = GameObject::CreateTemplate("Missile");
    missileTemplate->tag = "Rocket";
    missileTemplate->AddComponent<CircleCollider2D>().isTrigger = true;
    MissileMovment& setup = missileTemplate->AddComponent<MissileMovment>();
    setup.RotateSpeed = rotateSpeed;
    // The range of the random kind's error, in degrees; negative values turn clockwise, so that
    // missile flies to the right of the true aim.
    setup.negativeXrate = -30.0f;
    setup.positiveXrate = -10.0f;
    GameObject& missile = scene().Instantiate(*missileTemplate, kLaunch, IdentityRotation());
    MissileMovment& movement = *missile.GetComponent<MissileMovment>();
    movement.initBullet(kind, robot);
    return movement;
  }
  // Steps `seconds` while the missile lives, keeping its closest approach to the head.
  void Fly(MissileMovment& missile, double seconds) {
    // The missile may be destroyed on the way, so this is asked before each look at its position.
    Ref<GameObject> object(missile.gameObject());
    // One second is 60 frames; rounding keeps 0.15 s at 9 frames even if the product falls just
    // under.
    for (int frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
      if (!object) return;
      closest = std::min(closest, glm::length(missile.transform().position() - kHead));
      Frames(1);
    }
  }
  // Starts far beyond any real distance and must be set back before each new missile, or an
  // earlier one's approach would count for the next.
  float closest = 1e9f;
  static constexpr Vec3 kHead{-4.0f, 6.0f, 0.0f};
  static constexpr Vec3 kLaunch{2.0f, 0.0f, 0.0f};
  RobotEnemyAI* robot = nullptr;
};

TEST_F(MissileTest, EachKindSteersTheWayItShould) {
  struct Case {
    int kind;
    int aims;           // MissileStart calls within 2 s
    bool reaches;       // comes within 0.6 of the head
    float rotateSpeed;  // after the first aim
    // -1 where the speed stays as drawn at launch, between 4 and 6, and there is no exact value to
    // check.
    float speedAfterAim;
  };
  const Case cases[] = {
      {0, 1, true, 30.0f, -1.0f},  // Straight: aims once, turns onto the head
      {1, 1, false, 30.0f, -1.0f}, // StraightRandom: aims, then 10 to 30 degrees off
      {2, 1, false, 16.0f, -1.0f}, // ExtraRandom: wobbles
      {3, 4, true, 30.0f, -1.0f},  // Follow: four aims 0.4 s apart
      {4, 1, false, 10.0f, 5.0f},  // SinPatern: zig-zags at speed 5
      {5, 1, true, 30.0f, -1.0f},  // out of range: aims once like Straight
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MissileMovment& missile = Launch(c.kind);
    Ref<GameObject> object(missile.gameObject());
    closest = 1e9f;
    EXPECT_GE(missile.bulletSpeed, 4.0f);
    EXPECT_LE(missile.bulletSpeed, 6.0f);
    EXPECT_EQ(missile.followRate, 0);
    // The missile must not have steered yet, so its x is still exactly the launcher's and only its
    // height has changed.
    Fly(missile, 0.15);  // before its first aim it climbs straight from the launcher
    EXPECT_FALSE(missile.startRotate);
    EXPECT_NEAR(missile.transform().position().x, kLaunch.x, 1e-4f);
    EXPECT_GT(missile.transform().position().y, kLaunch.y);
    Fly(missile, 0.4);
    ASSERT_TRUE(missile.startRotate);
    EXPECT_FLOAT_EQ(missile.RotateSpeed, c.rotateSpeed);
    if (c.speedAfterAim > 0.0f) {
      EXPECT_FLOAT_EQ(missile.bulletSpeed, c.speedAfterAim);
    }
    if (c.kind == 1) {
      // The target lies 10 to 30 degrees clockwise of the true aim.
      const Quat trueAim = MissileMovment::AimRotation(missile.transform().position(), kHead);
      const float offset = Turn(HeadingOf(trueAim), HeadingOf(missile.MissileRotation));
      EXPECT_LE(offset, -9.0f);  // moved on since the aim: a little slack
      EXPECT_GE(offset, -31.0f);
    }
    Fly(missile, 1.5);
    // A fast missile may already be gone: the head is about 8.5 units away, some 1.4 s at speed 6.
    // Its count of aims can be read only while it lives.
    if (object) {
      EXPECT_EQ(missile.followRate, c.aims);
    }
    // By the end about 6 s have passed, enough for the slowest missile: at speed 4 the 8.5 units
    // take a little over 2 s. Kinds not marked as reaching are not checked, as they may pass close
    // by chance.
    Fly(missile, 4.0);
    if (c.reaches) {
      EXPECT_LT(closest, 0.6f);
    }
    // A missile that missed is still flying and has to go before the next case starts.
    if (object) engine.Destroy(*object);
    Frames(1);
  }
}

TEST_F(MissileTest, SinPatternAlternatesBetweenAimPlusFortyFiveAndTheAim) {
  MissileMovment& missile = Launch(4);
  while (!missile.startRotate) Frames(1);
  // The rotation right after the first aim is the base of the pattern: the later targets are this
  // one turned by 45 degrees and this one itself, not a fresh aim at the head.
  const Quat first = missile.MissileRotation;
  const float turns[] = {45.0f, 0.0f, 45.0f, 0.0f};
  Seconds(0.31);
  for (float expected : turns) {
    SCOPED_TRACE(expected);
    const Quat wanted = first * RotationZ(expected);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::fabs(glm::dot(missile.MissileRotation, wanted)), 1.0f, 1e-4f);
    Seconds(0.4);
  }
}

TEST_F(MissileTest, AMissileHitEndsAfterTheLongerDelay) {
  MissileMovment& missile = Launch(0);
  Ref<GameObject> object(missile.gameObject());
  Frames(2);
  missile.Hit();
  // The missile must outlive the hit by 1.6 s and be gone 0.1 s later, so this narrow window pins
  // the delay.
  Seconds(1.6);
  EXPECT_TRUE(object);
  Seconds(0.1);
  EXPECT_FALSE(object);
}

TEST_F(MissileTest, AMissileWithNoHeadFliesOnAlongItsHeading) {
  engine.Destroy(round->playerController->gameObject());
  Frames(1);
  // Kind 3 aims most often of all, yet with the head gone it must not begin to turn: its x stays
  // the launcher's for the whole second.
  MissileMovment& missile = Launch(3);
  Seconds(1.0);
  EXPECT_FALSE(missile.startRotate);
  EXPECT_NEAR(missile.transform().position().x, kLaunch.x, 1e-4f);
}

TEST_F(MissileTest, TheRobotFiresFourOfOneKindFromItsPointsInTurn) {
  auto missileTemplate = GameObject::CreateTemplate("Missile");
  missileTemplate->AddComponent<MissileMovment>();
  // The scene takes over the template here, since the robot makes its missiles from it later, over
  // several frames, and it has to stay alive until the last one.
  robot->missilePrefab = scene().AddTemplate(std::move(missileTemplate));
  for (int i = 0; i < 4; ++i) {
    GameObject& point = robot->gameObject().CreateChild("Launcher " + std::to_string(i));
    point.transform().localPosition = Vec3(static_cast<float>(i), 1, 0);
    robot->missilesSpawnPoints.emplace_back(point);
  }
  // The delay for the next round drops to 1.55 in this call, before a single missile has left; the
  // missiles follow one by one over the next second.
  robot->Shoot(IdentityRotation());
  EXPECT_FLOAT_EQ(robot->shootDelay, 1.55f);
  // Times count from the start of the volley. The points stand at x = 0 to 3 and are used from the
  // last to the first, so the newest missile starts at 3, then 2, 1 and 0.
  const struct {
    double at;
    size_t count;
    float newestX;
  } steps[] = {{0.25, 1, 3.0f}, {0.45, 2, 2.0f}, {0.75, 3, 1.0f}, {0.95, 4, 0.0f}};
  double now = 0.0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.at);
    Seconds(step.at - now);
    now = step.at;
    std::vector<MissileMovment*> missiles = All<MissileMovment>();
    ASSERT_EQ(missiles.size(), step.count);
    // The newest sits closest to its launch point (it has barely moved).
    float nearest = 1e9f;
    for (MissileMovment* m : missiles) nearest = std::min(nearest, std::fabs(m->transform().position().x - step.newestX));
    // The points are one unit apart, so 0.2 is narrow enough to tell which of them the missile
    // left.
    EXPECT_LT(nearest, 0.2f);
    // The kind is drawn once for the volley and not for each missile.
    for (MissileMovment* m : missiles) EXPECT_EQ(m->type, missiles[0]->type);
  }
}

class BombTest : public EnemyTest {
 protected:
  // Throws a bomb with no owner from the origin; positive degrees lean to the left. The effect
  // child starts switched off, so that finding it on later proves the burst.
  ExplodingMissile& Throw(float degrees) {
    auto bomb = GameObject::CreateTemplate("Bomb");
    bomb->tag = "Big Bullet";
    bomb->AddComponent<CircleCollider2D>().isTrigger = true;
    bomb->AddComponent<Rigidbody2D>();
    GameObject& sprite = bomb->CreateChild("Sprite");
    GameObject& bang = bomb->CreateChild("Bang");
    bang.SetActive(false);
    ExplodingMissile& setup = bomb->AddComponent<ExplodingMissile>();
    setup.bulletSprite = sprite;
    setup.bangEffect = bang;
    setup.myRigidBody2D = *bomb->GetComponent<Rigidbody2D>();
    GameObject& thrown = scene().Instantiate(*bomb, Vec3(0, 0, 0), IdentityRotation());
    ExplodingMissile& missile = *thrown.GetComponent<ExplodingMissile>();
    missile.initBullet(RotationZ(degrees), nullptr, 2.0f);
    return missile;
  }
};

TEST_F(BombTest, RisesFallsAndBurstsOnceFallingFastEnough) {
  ExplodingMissile& bomb = Throw(20.0f);
  // The speed is drawn between 16 and 21, so at 20 degrees the part along x is between about -5.5
  // and -7.2.
  const float speed = glm::length(bomb.myRigidBody2D->velocity);
  EXPECT_GE(speed, 16.0f);
  EXPECT_LE(speed, 21.0f);
  EXPECT_LT(bomb.myRigidBody2D->velocity.x, 0.0f);  // turned left
  // Despite its name this is a vertical speed and not a distance: the bomb bursts when it falls
  // faster than this.
  EXPECT_GE(bomb.explodRange, -8.0f);
  EXPECT_LE(bomb.explodRange, -5.0f);
  const float range = bomb.explodRange;
  Ref<GameObject> object(bomb.gameObject());
  // The burst sets the velocity to zero, so the value from before each frame is kept to see how
  // fast the bomb was falling just before.
  float lastVy = bomb.myRigidBody2D->velocity.y;
  while (!bomb.isExploded) {
    lastVy = bomb.myRigidBody2D->velocity.y;
    Frames(1);
    // Keeps a bomb that does not burst from looping for ever.
    ASSERT_LT(engine.time.time, 10.0) << "never burst";
  }
  // With a range of -6, a bomb at -5.9 before the frame was still whole, and the frame that took
  // it past -6 burst it. A lower value here would mean the burst came a frame or more late.
  EXPECT_GE(lastVy, range);  // it burst the frame it fell past its range
  EXPECT_EQ(bomb.myRigidBody2D->velocity, Vec2(0.0f));
  EXPECT_FLOAT_EQ(bomb.myRigidBody2D->gravityScale, 0.0f);
  EXPECT_FALSE(bomb.bulletSprite->activeSelf());
  EXPECT_TRUE(bomb.bangEffect->activeSelf());
  // The collider stays and takes the radius of the blast, so the burst reaches further than the
  // bomb did.
  EXPECT_FLOAT_EQ(bomb.gameObject().GetComponent<CircleCollider2D>()->radius, 1.25f);
  // The burst bomb stays for its effect: still there after 0.7 s, gone by 0.8 s.
  Seconds(0.7);
  EXPECT_TRUE(object);
  Seconds(0.1);
  EXPECT_FALSE(object);
}

TEST_F(BombTest, AHitBeforeItFallsBurstsItWhereItIs) {
  ExplodingMissile& bomb = Throw(0.0f);
  Frames(3);
  // Three frames after the throw the bomb is still rising, so the burst must come from the hit and
  // not from its falling speed. Here the collider is switched off, so a bomb that has hit once
  // touches nothing more.
  bomb.Hit();
  EXPECT_TRUE(bomb.isHit);
  EXPECT_TRUE(bomb.isExploded);
  EXPECT_FALSE(bomb.gameObject().GetComponent<CircleCollider2D>()->enabled());
  const Vec3 at = bomb.transform().position();
  // Speed and gravity must both be gone: with either one left, ten frames would carry the bomb
  // away from where it burst.
  Frames(10);
  EXPECT_NEAR(glm::length(bomb.transform().position() - at), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace qm::test
