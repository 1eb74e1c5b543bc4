// What the autopilot makes of the hazards: out of a tree's mouth unless the star is there,
// out of a sucking vacuum tree's reach, out from under a cloud about to strike (and back
// when it has struck), a box fetched only where it is safe, and a star fetched whatever
// threatens once it has waited too long.
#include <gtest/gtest.h>

#include <utility>

#include "autopilot/Autopilot.h"
#include "autopilot/AutopilotHazards.h"
#include "enemies/clouds/CloudAIBase.h"
#include "enemies/FieldFixture.h"
#include "enemies/loot/LootScript.h"
#include "enemies/trees/TreeEnemyAI.h"

namespace qm::test {
namespace {

class AutopilotHazardsTest : public FieldTest {
 protected:
  Vec2 ChildAt(EnemyAIBase& enemy, const char* name) {
    const Vec3 at = enemy.gameObject().FindChild(name)->transform().position();
    return Vec2(at.x, at.y);
  }
  AutopilotHazards hazards;
  const Vec2 farGoal{-8.0f, 9.0f};
};

TEST_F(AutopilotHazardsTest, KeepsOutOfATreesMouthUnlessTheStarIsThere) {
  auto& tree = Spawn<TreeCanibalEnemyAI>(EnemyTypes::CanibalTree, Vec3(3, -1.55f, 0));
  Frames(1);
  const Vec2 mouth = ChildAt(tree, "Eating Zone");
  EXPECT_TRUE(hazards.Endangers(*round, mouth + Vec2(0.8f, 0.5f), farGoal)) << "beside the mouth";
  EXPECT_TRUE(hazards.Endangers(*round, mouth + Vec2(-0.8f, 0.5f), farGoal));
  EXPECT_FALSE(hazards.Endangers(*round, mouth + Vec2(0.0f, 4.0f), farGoal)) << "well above it is safe";
  EXPECT_FALSE(hazards.Endangers(*round, mouth + Vec2(0.8f, 0.5f), mouth + Vec2(0.5f, 1.0f)))
      << "a star by its mouth is still fetched";
}

TEST_F(AutopilotHazardsTest, ASuckingVacuumTreeIsGivenItsWholeReach) {
  auto& tree = Spawn<TreeVacuumEnemyAIBase>(EnemyTypes::VacuumTree, Vec3(-3, -0.35f, 0));
  Frames(1);
  const Vec2 nearSuction = ChildAt(tree, "Vacuum Zone") + Vec2(2.5f, 0.5f);
  EXPECT_FALSE(hazards.Endangers(*round, nearSuction, Vec2(8, 9))) << "idle: only its mouth is dangerous";
  tree.Vacuum();
  Frames(1);
  EXPECT_TRUE(hazards.Endangers(*round, nearSuction, Vec2(8, 9)));
}

TEST_F(AutopilotHazardsTest, ClearsTheColumnUnderACloudAroundItsStrikes) {
  auto& cloud = Spawn<CloudAIBase>(EnemyTypes::Cloud01, Vec3(0, 9, 0));
  const Vec2 under(0.5f, 4.0f);
  Frames(1);
  EXPECT_FALSE(hazards.Endangers(*round, under, farGoal)) << "three seconds before its first strike";
  Seconds(2.4);
  EXPECT_TRUE(hazards.Endangers(*round, under, farGoal)) << "the strike is coming";
  Seconds(1.0);
  EXPECT_TRUE(hazards.Endangers(*round, under, farGoal)) << "striking";
  Seconds(1.2);
  EXPECT_FALSE(hazards.Endangers(*round, under, farGoal)) << "struck: safe until the next";
  EXPECT_FALSE(hazards.Endangers(*round, Vec2(4.0f, 4.0f), farGoal)) << "beside it is always safe";
  static_cast<void>(cloud);
}

TEST_F(AutopilotHazardsTest, FetchesABoxOnlyWhereItIsSafe) {
  auto& tree = Spawn<TreeCanibalEnemyAI>(EnemyTypes::CanibalTree, Vec3(3, -1.55f, 0));
  Frames(1);
  GameObject& safe = scene().Instantiate(*scene().FindTemplate("Mystery Box"), Vec3(-5, 4, 0), IdentityRotation());
  safe.GetComponent<LootScript>()->Init(round);
  const Vec2 mouth = ChildAt(tree, "Eating Zone");
  GameObject& risky = scene().Instantiate(*scene().FindTemplate("Mystery Box"), Vec3(mouth.x, mouth.y, 0),
                                          IdentityRotation());
  risky.GetComponent<LootScript>()->Init(round);
  Frames(1);
  const std::optional<Vec3> box = hazards.BoxToFetch(*round, mouth + Vec2(0, 3));
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->x, -5.0f, 0.01f) << "the nearer box sits in the tree's mouth";
  safe.GetComponent<LootScript>()->MakeLoot();
  Frames(1);
  EXPECT_FALSE(hazards.BoxToFetch(*round, mouth + Vec2(0, 3))) << "an opened box is not fetched again";
}

TEST_F(AutopilotHazardsTest, WithNoHeartLeftTheHeadWaitsHighAndLeavesBoxesAlone) {
  PlayerControllerBase& head = RealHead(Vec3(0, 3, 0));
  GameObject& box = scene().Instantiate(*scene().FindTemplate("Mystery Box"), Vec3(-5, 4, 0), IdentityRotation());
  box.GetComponent<LootScript>()->Init(round);
  Frames(1);
  const Vec3 lowStar(2, 3, 0);
  EXPECT_EQ(AutopilotHazards::Careful(*round, lowStar), lowStar);
  EXPECT_TRUE(hazards.BoxToFetch(*round, Vec2(0, 3)));
  head.hits = head.maxHealth;
  EXPECT_EQ(AutopilotHazards::Careful(*round, lowStar), Vec3(2, AutopilotHazards::kSafeHeight, 0));
  EXPECT_EQ(AutopilotHazards::Careful(*round, Vec3(2, 10, 0)), Vec3(2, 10, 0)) << "a high star is fetched as it is";
  EXPECT_FALSE(hazards.BoxToFetch(*round, Vec2(0, 3)));
}

// A danger right beside the star must not hold the head there for ever (a soak once hovered
// one round for days of game time by a tree under the star): a star left untaken too long is
// fetched whatever threatens.
TEST_F(AutopilotHazardsTest, AStarLeftUntakenTooLongIsFetchedWhateverThreatens) {
  auto& tree = Spawn<TreeCanibalEnemyAI>(EnemyTypes::CanibalTree, Vec3(3, -1.55f, 0));
  Frames(1);
  const Vec2 mouth = ChildAt(tree, "Eating Zone");
  const Vec3 spot(mouth.x + 1.6f, mouth.y + 0.5f, 0.0f);  // near its mouth, out of its bite
  PlayerControllerBase& head = RealHead(spot);
  GameObject& star = scene().CreateObject("Star");
  star.transform().localPosition = Vec3(-6, 7, 0);  // up and to the left
  levels->stars.Star = star;
  scene().CreateObject("Autopilot").AddComponent<Autopilot>().gameManager = round;
  // The fingers held after hovering on the spot for `seconds`: left, right.
  const auto fingersAfter = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      head.transform().localPosition = spot;
      head.myRigidBody->velocity = Vec2(0.0f);
      Frames(1);
    }
    std::pair<bool, bool> held{false, false};
    for (int i = 0; i < engine.input.touchCount(); ++i) {
      const Touch& touch = engine.input.GetTouch(i);
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
      (touch.position.x > engine.input.screenWidth() * 0.5f ? held.second : held.first) = true;
    }
    return held;
  };
  EXPECT_EQ(fingersAfter(1.0), std::make_pair(false, true)) << "out of the mouth's reach, away from the trunk";
  EXPECT_EQ(fingersAfter(Autopilot::kPatience - 5.0), std::make_pair(false, true));
  EXPECT_EQ(fingersAfter(10.0), std::make_pair(true, false)) << "then for the star, on the left";
  EXPECT_FALSE(head.IsDead());
}

}  // namespace
}  // namespace qm::test
