// The mystery box: it sinks, lands and goes; it opens once; the draw of its effect by the
// clouds on the field, the level and the inversion; and each effect applied and announced.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "enemies/clouds/CloudAIBase.h"
#include "enemies/loot/LootScript.h"
#include "enemies/trees/VacuumScript.h"
#include "FieldFixture.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm::test {
namespace {

class LootTest : public FieldTest {
 protected:
  // Opened boxes announce their effect on the round's banner; with an image and a text wired to it
  // the tests can read the announcement back.
  LootTest() {
    GameObject& banner = scene().CreateObject("Banner");
    NotificationBanner::Wiring wiring;
    wiring.mysteryBoxItemImage = banner.AddComponent<Image>();
    wiring.mysteryBoxItemText = scene().CreateObject("Banner Text").AddComponent<Text>();
    round->banner.Wire(std::move(wiring));
  }
  // Init hands the box its round, whose score, banner and level the effects work on. The default
  // place lies clear of the ground, so the box is still sinking when a test opens it at once.
  LootScript& Box(Vec3 at = Vec3(2, 6, 0)) {
    GameObject& box = scene().Instantiate(*BoxTemplate(), at, IdentityRotation());
    LootScript& loot = *box.GetComponent<LootScript>();
    loot.Init(round);
    return loot;
  }
  GameObject* BoxTemplate() { return scene().FindTemplate("Mystery Box"); }

  // How often each effect comes from `opens` boxes opened on the field as it is now.
  std::map<int, int> Draws(int opens, bool inverted) {
    // The order matters: a tally's index is the number of its effect, the same number the cases
    // list, so 0 is thunder and 4 the inversion.
    const char* tallies[] = {"box_thunder", "box_wind", "box_erasers", "box_coins", "box_invert"};
    std::map<int, int> before;
    // The tallies keep growing through the whole test, so a round of draws is measured as the
    // difference from these starting values.
    for (int e = 0; e < 5; ++e) before[e] = static_cast<int>(Tally(tallies[e]));
    for (int i = 0; i < opens; ++i) {
      levels->invert.isInvert = inverted;  // a drawn inversion must not change the next draw
      LootScript& box = Box();
      box.MakeLoot();
      box.StopAllCoroutines();  // the draw is what counts here, not the storm or the gust
      engine.Destroy(box.gameObject());
    }
    Frames(1);
    // An effect that did not come gets no entry, so the map's size is the number of different
    // effects drawn.
    std::map<int, int> drawn;
    for (int e = 0; e < 5; ++e)
      if (int n = static_cast<int>(Tally(tallies[e])) - before[e]) drawn[e] = n;
    return drawn;
  }
};

TEST_F(LootTest, ItSinksLandsAndIsGoneFourSecondsLater) {
  LootScript& box = Box(Vec3(0, 3, 0));
  // The reference turns false once the object is destroyed, so the end of the box can be tested
  // without touching the box itself.
  Ref<GameObject> object(box.gameObject());
  EXPECT_GE(box.landingRange, -0.25f);
  EXPECT_LE(box.landingRange, -0.1f);
  // Half a second must bring the box down by more than 0.9, and two seconds more must see it
  // landed. It stops on the frame that takes it past its landing height, which is why it may lie a
  // little below, though by less than 0.1.
  Seconds(0.5);
  EXPECT_LT(object->transform().position().y, 3.0f - 0.9f);
  Seconds(2.0);
  ASSERT_TRUE(box.isLanded);
  EXPECT_LE(object->transform().position().y, box.landingRange);
  EXPECT_GT(object->transform().position().y, box.landingRange - 0.1f);
  Seconds(3.5);
  EXPECT_TRUE(object) << "still waiting for the head";
  Seconds(1.5);
  EXPECT_FALSE(object) << "its time is up";
}

// The box sinks from 1.5 onto a head held still at 0.5. Opening switches its collider off, so the
// second spent in the same place afterwards must not raise the tally again.
TEST_F(LootTest, TheHeadOpensItOnceOnContact) {
  RealHead(Vec3(0, 0.5f, 0));
  LootScript& box = Box(Vec3(0, 1.5f, 0));
  Seconds(1.0);
  EXPECT_EQ(Tally("boxes_opened"), 1);
  EXPECT_FALSE(box.myCollider->enabled()) << "it opens once";
  Seconds(1.0);
  EXPECT_EQ(Tally("boxes_opened"), 1);
}

struct DrawCase {
  const char* name;
  bool cloud;
  int level;
  bool inverted;
  std::vector<int> effects;  // the effects that can come, each equally likely
};

// Thunder needs a cloud on the field, and the inversion needs level index 11 or more with no
// inversion running; wind, erasers and coins can come in each of these cases. The chances are
// shared evenly among what is left, so one effect less raises the share of the others.
TEST_F(LootTest, TheEffectDependsOnCloudsLevelAndInversion) {
  const DrawCase cases[] = {
      {"no cloud, level index 10", false, 10, false, {1, 2, 3}},
      {"a cloud, level index 10", true, 10, false, {0, 1, 2, 3}},
      {"a cloud, level index 11", true, 11, false, {0, 1, 2, 3, 4}},
      {"no cloud, level index 11", false, 11, false, {1, 2, 3, 4}},
      {"a cloud, level index 11, inverted", true, 11, true, {0, 1, 2, 3}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cloud of an earlier case leaves the level's list here; without this the case of level 11
    // with no cloud could still draw thunder.
    levels->enemiesInLevel.clear();
    if (c.cloud) Spawn(EnemyTypes::Cloud02, Vec3(0, 9, 0));
    levels->currentLevel = c.level;
    constexpr int kOpens = 600;
    const std::map<int, int> drawn = Draws(kOpens, c.inverted);
    // The same number of effects, together with each expected one being present, rules out an
    // effect that should not come.
    ASSERT_EQ(drawn.size(), c.effects.size());
    const double share = 1.0 / static_cast<double>(c.effects.size());
    for (int effect : c.effects) {
      ASSERT_TRUE(drawn.count(effect)) << effect;
      // With four effects about 150 of the 600 boxes should give each one, and the slack of 0.07
      // allows 42 more or fewer.
      EXPECT_NEAR(drawn.at(effect) / static_cast<double>(kOpens), share, 0.07) << effect;
    }
  }
}

TEST_F(LootTest, ErasersAndCoinsAreCountedForTheResults) {
  struct Case {
    int level, coinsLow, coinsHigh;
  };
  // The range of coins moves up by 50 for each level index, so index 20 adds 1000 to both ends;
  // the erasers stay at 1 to 3 whatever the level.
  for (const Case c : {Case{0, 100, 599}, Case{20, 1100, 1599}}) {
    levels->currentLevel = c.level;
    // These start outside the possible amounts, so the first draw replaces all four.
    int lowest = 1 << 30, highest = 0, fewest = 99, most = 0;
    LootScript& box = Box();
    // The checks below want both ends of the range hit exactly. With 500 equally likely amounts,
    // 6000 draws miss a given end about six times in a million; far fewer draws would make the
    // test fail by chance.
    for (int i = 0; i < 6000; ++i) {
      const int coins = round->score.coinsCollected, erasers = round->score.erasersCollected;
      box.ApplyEffect(LootScript::kCoins);
      box.ApplyEffect(LootScript::kErasers);
      lowest = std::min(lowest, round->score.coinsCollected - coins);
      highest = std::max(highest, round->score.coinsCollected - coins);
      fewest = std::min(fewest, round->score.erasersCollected - erasers);
      most = std::max(most, round->score.erasersCollected - erasers);
    }
    engine.Destroy(box.gameObject());
    EXPECT_EQ(lowest, c.coinsLow);
    EXPECT_EQ(highest, c.coinsHigh);
    EXPECT_EQ(fewest, 1);
    EXPECT_EQ(most, 3);
  }
  // The loop applies the erasers after the coins, so theirs is the icon left on the banner.
  EXPECT_EQ(round->banner.wiring().mysteryBoxItemImage->sprite, "eraser") << "the banner shows the last effect's icon";
  EXPECT_FALSE(round->banner.wiring().mysteryBoxItemText->text.empty());
}

TEST_F(LootTest, AThunderstormArmsALongThunderOnEveryCloudHalfASecondLater) {
  auto& first = Spawn<CloudAIBase>(EnemyTypes::Cloud01, Vec3(-5, 9, 0));
  auto& second = Spawn<CloudAIBase>(EnemyTypes::Cloud03, Vec3(5, 9, 0));
  Frames(1);
  Box().ApplyEffect(LootScript::kThunder);
  EXPECT_EQ(round->banner.wiring().mysteryBoxItemImage->sprite, "lightning");
  // At 0.4 s the clouds still have their ordinary attack type, 1; at 0.6 s the long strike must be
  // armed.
  Seconds(0.4);
  EXPECT_EQ(first.enemyAnimator->GetInteger("AttackType"), 1);
  Seconds(0.2);
  // Two answers are right: the type may still wait in the animator as 2, or the long strike may
  // have begun already and the type moved on.
  EXPECT_TRUE(first.enemyAnimator->IsInState("LongStrike") || first.enemyAnimator->GetInteger("AttackType") == 2);
  EXPECT_TRUE(second.enemyAnimator->IsInState("LongStrike") || second.enemyAnimator->GetInteger("AttackType") == 2);
}

TEST_F(LootTest, AGustOfWindRisesWhereTheBoxWasAndBlowsTheHead) {
  PlayerControllerBase& head = RealHead(Vec3(5.5f, 1.5f, 0));  // within the gust, clear of the box
  // The head must be free to move for the wind to push it, and without gravity the distance it
  // covers comes from the wind and not from a fall.
  head.myRigidBody->bodyType = RigidbodyType2D::Dynamic;
  head.myRigidBody->gravityScale = 0.0f;
  LootScript& box = Box(Vec3(2, 1, 0));
  box.ApplyEffect(LootScript::kWind);
  EXPECT_EQ(round->banner.wiring().mysteryBoxItemImage->sprite, "wind_gust");
  // The banner answers at once but the gust rises about half a second later: there is none at 0.45
  // s and exactly one at 0.55 s.
  Seconds(0.45);
  EXPECT_TRUE(All<VacuumScript>().empty());
  Seconds(0.1);
  ASSERT_EQ(All<VacuumScript>().size(), 1u);
  VacuumScript& wind = *All<VacuumScript>()[0];
  EXPECT_EQ(wind.zoneType, ZoneType::Wind);
  EXPECT_NEAR(wind.transform().position().x, box.transform().localPosition.x, 0.05f);
  Frames(2);
  EXPECT_EQ(head.CurrentZone(), ZoneType::Wind);
  const Vec3 along = wind.transform().right();
  const Vec3 start = head.transform().position();
  Seconds(1.0);
  // The gust's direction is not fixed, so the way covered is measured along its own axis and not
  // along x.
  const Vec3 moved = head.transform().position() - start;
  EXPECT_GT(glm::dot(moved, along), 2.0f) << "pushed along the wind's own x axis";
  Seconds(3.0);
  EXPECT_TRUE(All<VacuumScript>().empty()) << "the gust dies down";
  EXPECT_EQ(head.CurrentZone(), ZoneType::Normal);
}

TEST_F(LootTest, TheLevelsWindRisesBlowsTheHeadAcrossAndLeavesTheLevel) {
  auto& wind = Spawn(EnemyTypes::wind, Vec3(0, 0, 0));
  Ref<GameObject> object(wind.gameObject());
  Frames(1);
  // The height is drawn at random, so the head can be placed in the wind's path only after the
  // wind has taken its place.
  const float height = object->transform().position().y;
  EXPECT_GE(height, WindEnemyAI::kLowest);
  EXPECT_LE(height, WindEnemyAI::kHighest);
  // This is 1 or -1 for a gust to the right or to the left; multiplying the head's x by it makes
  // the check below hold for both, as the head starts at x = 0.
  const float along = object->transform().right().x;
  EXPECT_NEAR(std::abs(along), 1.0f, 1e-4f) << "left or right";
  PlayerControllerBase& head = RealHead(Vec3(0, height, 0));
  head.myRigidBody->bodyType = RigidbodyType2D::Dynamic;
  Frames(2);
  EXPECT_EQ(head.CurrentZone(), ZoneType::Wind);
  Seconds(1.0);
  EXPECT_GT(head.transform().position().x * along, 2.0f) << "blown the way the gust goes";
  // Leaving has two stages: after about 3.5 s the wind is off the level's list while its object
  // may live on, and half a second later the object is gone and the head back in the normal zone.
  Seconds(2.5);
  EXPECT_FALSE(Alive(wind)) << "it leaves the level after three seconds";
  Seconds(0.5);
  EXPECT_FALSE(object) << "and is gone once it has calmed down";
  EXPECT_EQ(head.CurrentZone(), ZoneType::Normal);
}

TEST_F(LootTest, AnInversionRunsFiveSeconds) {
  levels->currentLevel = 12;
  // Applying the effect directly skips the draw. No frame runs before the checks, so the timer
  // still holds its full 5 s.
  Box().ApplyEffect(LootScript::kInvert);
  EXPECT_TRUE(levels->invert.isInvert);
  EXPECT_TRUE(levels->invert.isLootInvert);
  EXPECT_FLOAT_EQ(levels->invert.currentInvertTime, 5.0f);
  EXPECT_EQ(round->banner.wiring().mysteryBoxItemImage->sprite, "offscreen_arrow");
}

}  // namespace
}  // namespace qm::test
