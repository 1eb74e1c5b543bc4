// The number rules of the ground enemies: the aim angle and its "Shoot Direction" bands,
// the sniper's sight delays, the assault burst sizes, patrol targets, difficulty and the
// inversion factors.
#include <gtest/gtest.h>

#include "enemies/ground/AssultEnemyAI.h"
#include "enemies/ground/BigSoldierAI.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/ground/SniperEnemyAI.h"
#include "EnemyFixture.h"
#include "platform/base/Random.h"

namespace qm::test {
namespace {

// Angles run counterclockwise from straight up and stay within one turn, so level to the right is
// 270 and not -90. The comparison does not wrap round: 360 in place of 0 for a head straight above
// would fail.
TEST(AimAngle, PointsFromTheMuzzleAtTheHead) {
  struct Case {
    Vec3 head;
    float z;
  };
  const Case cases[] = {
      {{0, 10, 0}, 0.0f},   // straight above
      {{-5, 0, 0}, 90.0f},  // level, to the left
      {{5, 0, 0}, 270.0f},  // level, to the right
      {{0, -5, 0}, 180.0f}, // below
      {{5, 5, 0}, 315.0f},  // up and right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    EXPECT_NEAR(GroundEnemyAIBase::AimAngle(c.head, Vec3(0, 0, 0)), c.z, 1e-3f);
    // A projectile turned by that angle flies towards the head.
    const Vec3 up = RotationZ(c.z) * Vec3(0, 1, 0);
    // Turning up by z gives (-sin z, cos z): 90 degrees gives (-1, 0), to the left, which matches
    // the head at (-5, 0). This ties the angle's sense to the one RotationZ uses.
    EXPECT_NEAR(glm::dot(up, glm::normalize(c.head)), 1.0f, 1e-4f);
  }
}

// On the left an edge belongs to the steeper band for both kinds: 40 gives 3, 40.5 gives 2. On the
// right they part: at exactly 300 the soldier still gets 1 while the sniper gets 2, and at 270 the
// soldier gets no new direction while the sniper gets 1. Keep these comparisons apart when
// changing either table.
TEST(ShootDirection, BandsOfTheSoldierAndTheSniper) {
  struct Case {
    float z;
    int soldier;  // -1: unchanged
    int sniper;   // 0: starts nothing
    // Seconds from taking aim until the sight appears; 0 where the sniper has no band.
    float sight;
  };
  const Case cases[] = {
      {0.0f, 6, 6, 0.4f},    {3.0f, 6, 6, 0.4f},    {3.01f, 5, 5, 0.3f},   {10.0f, 5, 5, 0.3f},
      {10.5f, 4, 4, 0.4f},   {20.0f, 4, 4, 0.4f},   {20.5f, 3, 3, 0.5f},   {40.0f, 3, 3, 0.5f},
      {40.5f, 2, 2, 0.6f},   {60.0f, 2, 2, 0.6f},   {60.5f, 1, 1, 0.6f},   {90.0f, 1, 1, 0.6f},
      {90.5f, -1, 0, 0.0f},  {180.0f, -1, 0, 0.0f}, {269.9f, -1, 0, 0.0f}, {270.0f, -1, 1, 0.6f},
      {270.5f, 1, 1, 0.6f},  {300.0f, 1, 2, 0.6f},  {300.5f, 2, 2, 0.6f},  {320.0f, 2, 3, 0.5f},
      {340.0f, 3, 4, 0.4f},  {350.0f, 4, 5, 0.3f},  {357.0f, 5, 6, 0.4f},  {357.5f, 6, 6, 0.4f},
      {359.99f, 6, 6, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    EXPECT_EQ(GroundEnemyAIBase::ShootDirectionFor(c.z), c.soldier);
    const SniperEnemyAI::SightBand band = SniperEnemyAI::SightBandFor(c.z);
    EXPECT_EQ(band.shootDirection, c.sniper);
    EXPECT_FLOAT_EQ(band.sightDelay, c.sight);
  }
}

// Below 1.5 the magazine holds 3, from 1.0 down 4 and from 0.6 down 5. The first limit leaves out
// its own value while the other two include theirs: 1.5 keeps 2, but 1.0 already gives 4. A
// magazine does not shrink either, as 4 stays 4 at a delay of 1.6.
TEST(AssaultMagazine, GrowsAsTheShootingDelayFalls) {
  struct Case {
    float delay;
    int current, next;
  };
  const Case cases[] = {
      {1.65f, 2, 2}, {1.5f, 2, 2}, {1.45f, 2, 3}, {1.01f, 3, 3}, {1.0f, 3, 4},
      {0.61f, 4, 4}, {0.6f, 4, 5}, {0.3f, 5, 5},  {1.6f, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    EXPECT_EQ(AssultEnemyAI::MagazineFor(c.delay, c.current), c.next);
  }
}

// A walk is drawn between 1 and maxDistance units towards the given side, 0 for left and 1 for
// right, and cut off at the field's edge. From 7.8 the edge at 8.5 is 0.7 away, too near, so the
// soldier turns round; from 7.4 there are 1.1 left and it keeps its side. A maxDistance below 1
// turns the range round: 0.5 gives walks of 0.5 to 1.
TEST(PatrolTarget, StaysOnTheFieldAndWithinTheWalk) {
  struct Case {
    float x;
    int side;
    float maxDistance;
    float low, high;  // where the target may land
  };
  const Case cases[] = {
      {0.0f, 0, 3.0f, -3.0f, -1.0f},   {0.0f, 1, 3.0f, 1.0f, 3.0f},
      {7.8f, 1, 3.0f, 4.8f, 6.8f},     // no room on the right: walks left
      {-7.8f, 0, 3.0f, -6.8f, -4.8f},  // no room on the left: walks right
      {7.0f, 1, 3.0f, 8.0f, 8.5f},     // clamped to the edge
      {-7.0f, 0, 3.0f, -8.5f, -8.0f},  {7.4f, 1, 0.5f, 7.9f, 8.4f},  // short walk: between x+0.5 and x+1
  };
  Random random(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " side " << c.side);
    // The target is random, so each case is drawn 200 times to test its bounds rather than one
    // lucky value.
    for (int draw = 0; draw < 200; ++draw) {
      const float target = GroundEnemyAIBase::PatrolTarget(c.x, c.side, c.maxDistance, random);
      ASSERT_GE(target, c.low - 1e-4f);
      ASSERT_LE(target, c.high + 1e-4f);
      // Unlike the two checks above, this one has no slack: the target may not pass the edge even
      // by a rounding error.
      ASSERT_LE(std::fabs(target), GroundEnemyAIBase::kFieldEdge);
    }
  }
}

class GroundSettingsTest : public EnemyTest {};

// A level above 2 is not cut down to 2 but ignored: at 2.1666 the soldier keeps the 1.0 it came
// with, and at 3.0 its 1.3.
TEST_F(GroundSettingsTest, DifficultyFollowsTheLevelUpToTwo) {
  struct Case {
    float templateValue, level, expected;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f}, {1.0f, 1.5f, 1.5f}, {1.0f, 2.0f, 2.0f}, {1.0f, 2.1666f, 1.0f}, {1.3f, 3.0f, 1.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GroundEnemyAIBase& soldier = scene().CreateObject("Soldier").AddComponent<GroundEnemyAIBase>();
    soldier.difficulty = c.templateValue;
    soldier.SetDifficulty(c.level);
    EXPECT_FLOAT_EQ(soldier.difficulty, c.expected);
  }
}

TEST_F(GroundSettingsTest, InversionSpeedsUpAndRemovingItRestores) {
  std::vector<std::string> lines;
  // The listener holds a reference to the local `lines`, so the previous one has to be put back
  // before this test returns.
  auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  GroundEnemyAIBase& soldier = scene().CreateObject("Soldier").AddComponent<GroundEnemyAIBase>();
  soldier.SetEnabled(false);
  soldier.gameManager = round;
  soldier.runSpeed = 1.2f;
  soldier.shootDelay = 1.4f;
  // With the default factors the speed grows by 2.5, from 1.2 to 3.0, and the delay halves, from
  // 1.4 to 0.7. Removing the inversion must bring back the soldier's own values, not the class
  // defaults.
  soldier.Reverse();
  EXPECT_FLOAT_EQ(soldier.runSpeed, 3.0f);
  EXPECT_FLOAT_EQ(soldier.shootDelay, 0.7f);
  soldier.RemoveReverse();
  Log::SetListener(previous);
  EXPECT_FLOAT_EQ(soldier.runSpeed, 1.2f);
  EXPECT_FLOAT_EQ(soldier.shootDelay, 1.4f);
  // The logged number is the delay after it has been restored, 1.4 and not 0.7, so the line has to
  // be written after the reset.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Removed reverse 1.4"), lines.end());
}

TEST_F(GroundSettingsTest, InversionUsesTheLevelManagersFactors) {
  // Set before Reverse(), which takes them from the level manager. The soldier keeps its defaults
  // here, a speed of 1.0 and a delay of 1.65, so the results are 4.0 and 0.4125.
  levels->SetReverseSpeedMultiplier(4.0f);
  levels->reverseShootDelayMult = 0.25f;
  GroundEnemyAIBase& soldier = scene().CreateObject("Soldier").AddComponent<GroundEnemyAIBase>();
  soldier.SetEnabled(false);
  soldier.gameManager = round;
  soldier.Reverse();
  EXPECT_FLOAT_EQ(soldier.runSpeed, 4.0f);
  EXPECT_FLOAT_EQ(soldier.shootDelay, 1.65f * 0.25f);
}

// The animation's step speed is multiplied by the difficulty and, during an inversion, by
// reverseMult too: 0.47 × 1.5 × 2 = 1.41. Without the inversion the same soldier gets 0.705.
TEST_F(GroundSettingsTest, BigSoldierStepsFasterWithDifficultyAndInversion) {
  struct Case {
    float difficulty, reverseMult;
    bool inverted;
    float speed;
  };
  const Case cases[] = {
      {1.0f, 1.0f, false, 0.47f}, {2.0f, 1.0f, false, 0.94f}, {1.5f, 2.0f, true, 1.41f}, {1.5f, 2.0f, false, 0.705f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    BigSoldierAI& big = scene().CreateObject("Big").AddComponent<BigSoldierAI>();
    big.SetEnabled(false);
    big.gameManager = round;
    big.difficulty = c.difficulty;
    big.reverseMult = c.reverseMult;
    // The level's flag decides whether reverseMult counts; the last case has a factor of 2 with
    // the flag off and must ignore it.
    levels->invert.isInvert = c.inverted;
    EXPECT_FLOAT_EQ(big.runSpeed, 0.0f);
    EXPECT_FALSE(big.hasStopAnim);
    big.setWalkSpeed(0.47f);
    EXPECT_NEAR(big.runSpeed, c.speed, 1e-5f);
    big.setWalkSpeed(0.0f);
    EXPECT_FLOAT_EQ(big.runSpeed, 0.0f);
  }
}

}  // namespace
}  // namespace qm::test
