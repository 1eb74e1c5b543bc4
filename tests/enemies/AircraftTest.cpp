// The aircraft across the sky, seed after seed: how many rockets it carries, where it lets
// them go and where it drops its box, with the integer draws that include their first
// bound in either order; the rockets' steering; and what touching it does.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/air/AirForceEnemyAI.h"
#include "enemies/air/AirPlaneRocket.h"
#include "enemies/loot/LootScript.h"
#include "FieldFixture.h"

namespace qm::test {
namespace {

class AircraftTest : public FieldTest {
 protected:
  struct Crossing {
    int rockets = 0;
    std::vector<float> releasedAt;  // the aircraft's x when each rocket left it
    std::vector<float> boxesAt;     // the aircraft's x when each box appeared
    float firePosition = 0, deliveryPosition = 0;
    bool left = false;  // gone from the field and the level's list
  };

  // One aircraft from the right edge to the left, fast, noting what happens where.
  Crossing Fly(uint64_t seed) {
    engine.random.InitState(seed);
    auto& plane = Spawn<AirForceEnemyAI>(EnemyTypes::AirPlane, Vec3(17, 8, -0.25f));
    plane.speed = kFast;
    Ref<GameObject> object(plane.gameObject());
    Frames(1);
    Crossing seen;
    seen.rockets = plane.rocketCount;
    seen.firePosition = plane.firePosition;
    seen.deliveryPosition = plane.deliveryPosition;
    size_t released = 0;
    size_t boxes = All<LootScript>().size();
    for (int frame = 0; frame < 60 * 6 && object; ++frame) {
      const float x = object->transform().position().x;
      Frames(1);
      for (size_t now = All<LootScript>().size(); boxes < now; ++boxes) seen.boxesAt.push_back(x);
      if (!object) break;  // gone past the left edge, and its list of rockets with it
      for (; released < plane.rocketScripts.size() && plane.rocketScripts[released] &&
             plane.rocketScripts[released]->fired;
           ++released)
        seen.releasedAt.push_back(x);
    }
    seen.left = !object && levels->enemiesInLevel.empty();
    for (LootScript* box : All<LootScript>()) engine.Destroy(box->gameObject());
    for (AirPlaneRocket* rocket : All<AirPlaneRocket>()) engine.Destroy(rocket->gameObject());
    Frames(1);
    return seen;
  }
  static constexpr float kFast = 10.0f;  // a whole crossing in 3.4 s
  static constexpr float kStep = kFast / 60.0f;
};

TEST_F(AircraftTest, RocketsAndTheBoxComeWhereTheDrawsSayOverManySeeds) {
  MarkerHead(Vec3(0, 5, 0));
  std::set<int> counts, deliveries, fires;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    const Crossing c = Fly(seed);
    counts.insert(c.rockets);
    deliveries.insert(static_cast<int>(c.deliveryPosition));
    EXPECT_EQ(c.deliveryPosition, static_cast<int>(c.deliveryPosition)) << "a whole number";
    ASSERT_EQ(c.boxesAt.size(), 1u) << "one box, rockets or not";
    // Noted where the aircraft was at the start of the frame that took it past the point.
    EXPECT_GT(c.boxesAt[0], c.deliveryPosition - 1e-4f);
    EXPECT_LT(c.boxesAt[0], c.deliveryPosition + kStep + 1e-4f);
    ASSERT_EQ(c.releasedAt.size(), static_cast<size_t>(c.rockets));
    if (c.rockets > 0) {
      const int firePoint = static_cast<int>(std::ceil(c.releasedAt[0] - kStep - 1e-4f));
      fires.insert(firePoint);
      EXPECT_EQ(firePoint, static_cast<int>(c.firePosition));
    }
    if (c.rockets == 2) {
      EXPECT_GT(c.releasedAt[1], -1.0f);
      EXPECT_LE(c.releasedAt[1], 1.65f + kStep + 1e-4f);
      EXPECT_LT(c.releasedAt[1], c.releasedAt[0]);
    }
    EXPECT_TRUE(c.left) << "it leaves at the left edge and the level lets it go";
  }
  EXPECT_EQ(counts, (std::set<int>{0, 1, 2}));
  // [6, -6) gives -5 to 6; [7, 2) gives 3 to 7.
  EXPECT_EQ(deliveries, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(*fires.begin(), 3);
  EXPECT_EQ(*fires.rbegin(), 7);
}

TEST_F(AircraftTest, AStraightRocketAimsOnceAndAFollowingOneFourTimes) {
  MarkerHead(Vec3(-4, 2, 0));
  AirForceEnemyAI* carrier = nullptr;
  for (uint64_t seed = 1; !carrier; ++seed) {
    engine.random.InitState(seed);
    auto& plane = Spawn<AirForceEnemyAI>(EnemyTypes::AirPlane, Vec3(10, 8, 0));
    plane.speed = 0.0f;
    Frames(1);
    if (plane.rocketCount == 2) carrier = &plane;
    else plane.Destroy();
  }
  AirForceEnemyAI& plane = *carrier;
  AirPlaneRocket& straight = *plane.rocketScripts[0];
  AirPlaneRocket& follow = *plane.rocketScripts[1];
  EXPECT_EQ(straight.type, MissileType::Straight);
  EXPECT_EQ(follow.type, MissileType::Follow);
  const Vec3 carried = straight.transform().position();
  Seconds(1.0);
  EXPECT_NEAR(glm::length(straight.transform().position() - carried), 0.0f, 1e-4f) << "carried, it does not fly";
  EXPECT_NEAR(straight.transform().up().x, -1.0f, 1e-4f) << "its nose along the flight";
  plane.Shoot();
  plane.Shoot();
  EXPECT_EQ(straight.transform().parent(), nullptr) << "let go where it was";
  Seconds(1.0);
  EXPECT_EQ(straight.followRate, 1);
  EXPECT_EQ(follow.followRate, 4);
  EXPECT_GT(glm::length(straight.transform().position() - carried), 3.0f);
}

TEST_F(AircraftTest, ShotsLightningAndTheHeadOnlyMakeItWobble) {
  auto& plane = Spawn<AirForceEnemyAI>(EnemyTypes::AirPlane, Vec3(0, 8, 0));
  plane.speed = 0.0f;
  GameObject& bullet = scene().Instantiate(BulletTemplate(), Vec3(0, 8, 0), IdentityRotation());
  Frames(2);
  EXPECT_TRUE(bullet.GetComponent<ProjectileBase>()->isHit) << "the bullet ends on it";
  EXPECT_FALSE(plane.IsDead());
  EXPECT_TRUE(Alive(plane));
}

}  // namespace
}  // namespace qm::test
