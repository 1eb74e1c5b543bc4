// Thunder clouds with their real zones and animation: the strike cycle and dissolving,
// lightning that kills a soldier under it for points (one per strike) and hurts the head,
// the spared kinds, and the bump that arms a long thunder.
#include <gtest/gtest.h>

#include "enemies/clouds/CloudAIBase.h"
#include "FieldFixture.h"

namespace qm::test {
namespace {

// The tests hang a cloud nine units up and judge it by its strike count, its animator, the score
// and what stood beneath it. Waits within a test add up from the spawn: 2.9 s and then 0.2 s bring
// it to 3.1 s, just past the first strike at 3 s. Targets are held still or moved by hand, so the
// outcome depends on the cloud's timing and zones alone.
class CloudTest : public FieldTest {
 protected:
  CloudAIBase& Cloud(float x = 0.0f) {
    CloudAIBase& cloud = Spawn<CloudAIBase>(EnemyTypes::Cloud01, Vec3(x, 9, 0));
    return cloud;
  }
  GroundEnemyAIBase& Standing(EnemyTypes kind, float x) {
    auto& enemy = Spawn<GroundEnemyAIBase>(kind, Vec3(x, 0, 0));
    enemy.SetEnabled(false);  // stands where it is put
    return enemy;
  }
};

TEST_F(CloudTest, ItStrikesEveryThreeSecondsAndDissolvesAfterItsStrikes) {
  CloudAIBase& cloud = Cloud();
  Ref<GameObject> object(cloud.gameObject());
  Seconds(2.9);
  EXPECT_EQ(cloud.thunderCount, 0);
  Seconds(0.2);
  EXPECT_EQ(cloud.thunderCount, 1);
  Seconds(3.0);
  EXPECT_EQ(cloud.thunderCount, 2);
  // At 6.1 s the count is already 2 while the tally is 1: the count rises when a strike begins,
  // the tally only later, so the two must not be swapped in a check.
  EXPECT_EQ(Tally("strikes"), 1) << "the second bolt is still coming down";
  Seconds(1.0);
  EXPECT_EQ(Tally("strikes"), 2);
  Seconds(2.0);
  EXPECT_TRUE(cloud.IsDead()) << "dissolving at 9 s";
  EXPECT_FALSE(Alive(cloud));
  Seconds(2.1);
  EXPECT_FALSE(object);
}

TEST_F(CloudTest, LightningKillsTheFirstEnemyUnderItForItsPoints) {
  struct Case {
    EnemyTypes kind;
    int points;
  };
  const Case cases[] = {{EnemyTypes::Soldior, 150}, {EnemyTypes::Assult, 250}, {EnemyTypes::Sniper, 350},
                        {EnemyTypes::Big, 600},     {EnemyTypes::Robot, 800},  {EnemyTypes::CanibalTree, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    round->score.playerScore = 0;
    round->score.enemiesKilled = 0;
    CloudAIBase& cloud = Cloud();
    // The tree is spawned as it comes, lower down and still enabled, because Standing casts to
    // GroundEnemyAIBase and switches the behaviour off.
    EnemyAIBase& victim = c.kind == EnemyTypes::CanibalTree ? Spawn(c.kind, Vec3(0, -1.55f, 0))
                                                             : static_cast<EnemyAIBase&>(Standing(c.kind, 0.2f));
    EnemyAIBase& neighbour = Standing(EnemyTypes::Soldior, -0.2f);
    // Long enough for the first strike at 3 s to land, and well short of the second at 6 s, which
    // could kill the neighbour too.
    Seconds(3.6);
    const bool kills = c.points > 0;
    EXPECT_NE(Alive(victim), kills);
    // When the victim is spared, the soldier beside it dies instead: the tree's row expects 0 plus
    // one soldier's points, the robot's 800 plus nothing.
    EXPECT_EQ(round->score.playerScore, c.points + (kills ? 0 : round->score.SOLDIER_KILL_POINT()));
    EXPECT_TRUE(Alive(neighbour) == kills) << "one kill per strike";
    EXPECT_EQ(round->score.enemiesKilled, 1);
    engine.Destroy(cloud.gameObject());
    for (const Ref<EnemyAIBase>& each : levels->enemiesInLevel) engine.Destroy(each->gameObject());
    // The level and score are shared by all rows, so the list is emptied by hand; a leftover enemy
    // could take the next row's strike.
    levels->enemiesInLevel.clear();
    Frames(1);
  }
}

TEST_F(CloudTest, LightningHurtsTheHead) {
  Cloud(0.0f);
  PlayerControllerBase& head = RealHead(Vec3(0, 4, 0));
  Seconds(3.6);
  EXPECT_EQ(head.hits, 1);
  EXPECT_EQ(head.hitsTaken, 1);
}

TEST_F(CloudTest, BumpingTheBodyPaysOnceAndArmsALongThunder) {
  CloudAIBase& cloud = Cloud(0.0f);
  GameObject& body = *cloud.gameObject().FindChild("Body Zone");
  // The head starts two units below the body and rises at 6 units a second without gravity, so
  // half a second is enough to reach it.
  PlayerControllerBase& head = RealHead(body.transform().position() + Vec3(0, -2.0f, 0));
  head.myRigidBody->bodyType = RigidbodyType2D::Dynamic;
  head.myRigidBody->gravityScale = 0.0f;
  head.SetEnabled(false);  // it only drifts up into the cloud
  head.myRigidBody->velocity = Vec2(0, 6);
  Seconds(0.5);
  EXPECT_EQ(round->score.playerScore, round->score.HIT_CLOUD_BONUS());
  EXPECT_FALSE(body.activeSelf()) << "a second bump would pay nothing";
  EXPECT_TRUE(cloud.enemyAnimator->IsInState("LongStrike"));
  head.myRigidBody->velocity = Vec2(0.0f);
  head.transform().SetPosition(Vec3(8, 2, 0));  // out from under the bolt
  Seconds(2.0);
  EXPECT_TRUE(body.activeSelf()) << "the animation brings the body back";
  EXPECT_EQ(cloud.enemyAnimator->GetInteger("AttackType"), 1);
  EXPECT_EQ(Tally("long_strikes"), 1);
}

TEST_F(CloudTest, ALongThunderOnADeadCloudChangesNothing) {
  CloudAIBase& cloud = Cloud();
  levels->RemoveEnemy(&cloud, false);
  cloud.LongThunder();
  // The same value the bumped cloud shows two seconds after its long thunder was armed.
  EXPECT_EQ(cloud.enemyAnimator->GetInteger("AttackType"), 1);
}

}  // namespace
}  // namespace qm::test
