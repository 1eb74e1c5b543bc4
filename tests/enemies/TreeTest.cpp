// The trees with their real zones and animations: the cannibal tree wakes for a head that
// stays, snaps up a soldier walking by (but not a big soldier), eats the head unless god
// mode is on; the vacuum tree sucks, attacks, swallows a head at its mouth and pays for an
// escape from its suction.
#include <gtest/gtest.h>

#include "enemies/trees/TreeEnemyAI.h"
#include "enemies/trees/TreeZones.h"
#include "FieldFixture.h"
#include "startup/Initialize.h"

namespace qm::test {
namespace {

class TreeTest : public FieldTest {
 protected:
  ~TreeTest() override { TGFInit::IS_GOD_MODE = false; }
  TreeCanibalEnemyAI& Cannibal(float x = 0.0f) {
    return Spawn<TreeCanibalEnemyAI>(EnemyTypes::CanibalTree, Vec3(x, -1.55f, 0));
  }
  TreeVacuumEnemyAIBase& Vacuum(float x = 0.0f) {
    return Spawn<TreeVacuumEnemyAIBase>(EnemyTypes::VacuumTree, Vec3(x, -0.35f, 0));
  }
  Vec3 ZoneCentre(EnemyAIBase& tree, const char* zone) {
    return tree.gameObject().FindChild(zone)->transform().position();
  }
};

TEST_F(TreeTest, ACannibalTreeWakesOnlyForAHeadThatStaysASecond) {
  TreeCanibalEnemyAI& tree = Cannibal();
  Frames(1);
  const Vec3 near = ZoneCentre(tree, "WakeUp Zone") + Vec3(2.5f, 1.0f, 0);
  PlayerControllerBase& head = RealHead(near);
  Seconds(0.8);
  head.transform().SetPosition(Vec3(8, 9, 0));  // away before the second is up
  Seconds(1.5);
  EXPECT_FALSE(tree.enemyAnimator->GetBool("isAwake"));
  EXPECT_EQ(round->score.playerScore, 0);
  head.transform().SetPosition(near);
  Seconds(1.2);
  EXPECT_TRUE(tree.enemyAnimator->GetBool("isAwake"));
  EXPECT_EQ(round->score.playerScore, round->score.WAKE_TREE_BONUS());
}

TEST_F(TreeTest, AnAwakeCannibalTreeEatsASoldierWalkingByButNotABigSoldier) {
  TreeCanibalEnemyAI& tree = Cannibal(0.0f);
  Cannibal(-7.0f);  // a second tree, so that the first may fall asleep again
  tree.enemyAnimator->SetBool("isAwake", true);
  GroundEnemyAIBase& big = Walker(EnemyTypes::Big, -3.0f, 3.0f);
  static_cast<void>(big);
  Seconds(6.0);
  EXPECT_TRUE(Alive(big)) << "a big soldier walks through its mouth unharmed";
  GroundEnemyAIBase& soldier = Walker(EnemyTypes::Soldior, 3.0f, -3.0f);
  for (int frame = 0; frame < 60 * 8 && Alive(soldier); ++frame) Frames(1);
  EXPECT_FALSE(Alive(soldier)) << "eaten on its way";
  EXPECT_EQ(round->score.enemiesKilled, 1);
  EXPECT_EQ(round->score.playerScore, round->score.SOLDIER_KILL_POINT());
  EXPECT_EQ(Tally("soldiers_eaten"), 1);
}

TEST_F(TreeTest, ACannibalTreeBitesAndEatsAHeadThatStaysUnlessGodMode) {
  for (bool god : {true, false}) {
    SCOPED_TRACE(god);
    TGFInit::IS_GOD_MODE = god;
    TreeCanibalEnemyAI& tree = Cannibal();
    tree.enemyAnimator->SetBool("isAwake", true);
    Frames(2);
    PlayerControllerBase& head = RealHead(ZoneCentre(tree, "Eating Zone") + Vec3(0, 0.3f, 0));
    Seconds(3.0);
    EXPECT_NE(head.IsDead(), god);
    EXPECT_EQ(round->deathType, god ? DeathType::BulletHitDeath : DeathType::EatenDeath)
        << "the round learns how the head died";
    round->deathType = DeathType::BulletHitDeath;
    engine.Destroy(head.gameObject());
    engine.Destroy(tree.gameObject());
    levels->enemiesInLevel.clear();
    Frames(1);
  }
}

TEST_F(TreeTest, AVacuumTreeSwallowsAHeadThatStaysInItsSuction) {
  TreeVacuumEnemyAIBase& tree = Vacuum();
  Frames(1);
  PlayerControllerBase& head = RealHead(ZoneCentre(tree, "Eat Zone") + Vec3(0.6f, 0.5f, 0));
  Seconds(0.6);
  EXPECT_TRUE(tree.vacuum) << "it sucks half a second after the head came near";
  for (int frame = 0; frame < 60 * 4 && !head.IsDead(); ++frame) Frames(1);
  EXPECT_TRUE(tree.isAttack);
  EXPECT_TRUE(head.IsDead());
  EXPECT_FALSE(head.gameObject().activeSelf()) << "swallowed whole";
}

TEST_F(TreeTest, GettingOutOfTheSuctionPaysOnlyAfterTheTreeAttacked) {
  for (bool attacked : {false, true}) {
    SCOPED_TRACE(attacked);
    TreeVacuumEnemyAIBase& tree = Vacuum();
    Frames(1);
    const Vec3 suction = ZoneCentre(tree, "Vacuum Zone");
    PlayerControllerBase& head = RealHead(suction + Vec3(3.6f, 0.5f, 0));  // near, not yet in the suction
    Seconds(0.7);
    ASSERT_TRUE(tree.vacuum);
    head.transform().SetPosition(suction + Vec3(1.5f, 0.5f, 0));
    Seconds(attacked ? 0.7 : 0.3);  // the attack comes half a second after the head is inside
    EXPECT_EQ(tree.IsAttack(), attacked);
    head.transform().SetPosition(Vec3(-8, 10, 0));
    Seconds(0.4);
    EXPECT_EQ(round->score.playerScore, 0) << "the bonus comes half a second later";
    Seconds(0.3);
    EXPECT_EQ(round->score.playerScore, attacked ? round->score.ESCAPE_VACUUM_BONUS() : 0);
    Seconds(3.0);
    EXPECT_FALSE(tree.vacuum) << "idle three seconds after the escape";
    round->score.playerScore = 0;
    engine.Destroy(head.gameObject());
    engine.Destroy(tree.gameObject());
    levels->enemiesInLevel.clear();
    Frames(1);
  }
}

}  // namespace
}  // namespace qm::test
