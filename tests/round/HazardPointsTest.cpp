// The hazards pay what the round loaded: lightning's and the cannibal tree's kill points by
// kind, and the bonus for waking a tree; an enemy without a round goes by the built-in values.
#include <gtest/gtest.h>

#include "enemies/clouds/CloudAIBase.h"
#include "enemies/FieldFixture.h"
#include "enemies/HazardScoring.h"
#include "enemies/trees/TreeEnemyAI.h"
#include "OddScoring.h"

namespace qm::test {
namespace {

// Checks that lightning and the cannibal tree pay the points loaded for the round. The fixture
// wires OddScoring into the round's score before each test, and the expected sums are read from
// that same table. One test asks the two point functions directly, kind by kind; the others let a
// cloud and a tree act in the field and then read the round's score.
class HazardPointsTest : public FieldTest {
 protected:
  HazardPointsTest() { round->score.Wire({}, OddScoring()); }
};

TEST_F(HazardPointsTest, KillPointsByKindComeFromTheRound) {
  struct Case {
    EnemyTypes kind;
    int thunder;
    int tree;
  };
  const ScoringDef odd = OddScoring();
  // The tree pays for the first three kinds only, and an airplane pays nothing either way.
  const Case cases[] = {{EnemyTypes::Soldior, odd.soldierKillPoint, odd.soldierKillPoint},
                        {EnemyTypes::Assult, odd.assultKillPoint, odd.assultKillPoint},
                        {EnemyTypes::Sniper, odd.sniperKillPoint, odd.sniperKillPoint},
                        {EnemyTypes::Big, odd.bigKillPoint, 0},
                        {EnemyTypes::Robot, odd.robotKillPoint, 0},
                        {EnemyTypes::AirPlane, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(ThunderKillPoints(ScoringOf(round), c.kind), c.thunder);
    EXPECT_EQ(TreeKillPoints(ScoringOf(round), c.kind), c.tree);
  }
  EXPECT_EQ(ThunderKillPoints(ScoringOf(nullptr), EnemyTypes::Soldior), ScoringDef{}.soldierKillPoint);
}

TEST_F(HazardPointsTest, LightningPaysTheLoadedPointsForItsKill) {
  Spawn<CloudAIBase>(EnemyTypes::Cloud01, Vec3(0, 9, 0));
  // Only the sniper's own behaviour is switched off; the lightning can still kill it.
  Spawn<GroundEnemyAIBase>(EnemyTypes::Sniper, Vec3(0.2f, 0, 0)).SetEnabled(false);
  Seconds(3.6);
  EXPECT_EQ(round->score.enemiesKilled, 1);
  EXPECT_EQ(round->PlayerScore(), OddScoring().sniperKillPoint);
}

TEST_F(HazardPointsTest, AWokenTreePaysTheLoadedBonus) {
  auto& tree = Spawn<TreeCanibalEnemyAI>(EnemyTypes::CanibalTree, Vec3(0, -1.55f, 0));
  Frames(1);
  RealHead(tree.gameObject().FindChild("WakeUp Zone")->transform().position() + Vec3(2.5f, 1.0f, 0));
  Seconds(1.2);
  ASSERT_TRUE(tree.enemyAnimator->GetBool("isAwake"));
  // An exact match: waking the tree pays the bonus once, and nothing else has added to the score.
  EXPECT_EQ(round->PlayerScore(), OddScoring().wakeTreeBonus);
}

}  // namespace
}  // namespace qm::test
