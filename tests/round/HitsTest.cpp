// Hits on the head: which tags hurt, what each hit of a row does (animation, camera shake,
// hearts), the immune spells after a hit and after a revive, death by kind, and the star
// and mystery-box contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadFixture.h"

namespace qm::test {
namespace {

class HitsTest : public RoundHeadTest {};

// The table pins two rules of the head's contact code. Tags are compared exactly, so "bullet" in
// lower case does nothing where "Bullet" hurts. Lightning counts as a hit on the head but makes no
// hit call on the thing touched, which is why Thunder expects hurts with 0 projectile calls.
TEST_F(HitsTest, OnlyProjectilesAndLightningHurt) {
  struct Case {
    const char* tag;
    bool hurts;
    int projectileCalls;
    const char* animation;
  };
  const Case cases[] = {
      {"Bullet", true, 1, "Hit1"},        {"Sniper Bullet", true, 1, "Hit1"}, {"Big Bullet", true, 1, "Hit1"},
      {"Rocket", true, 1, "Hit1"},        {"Thunder", true, 0, "Electrocution"}, {"Enemy", false, 0, "Idle"},
      {"Untagged", false, 0, "Idle"},      {"bullet", false, 0, "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    PlayerControllerBase& head = LoneHead();
    Frames(1);
    TouchedThing& thing = Shoot(head, c.tag);
    EXPECT_EQ(head.hits, c.hurts ? 1 : 0);
    EXPECT_EQ(head.hit, c.hurts);
    EXPECT_EQ(thing.hits, c.projectileCalls);
    EXPECT_EQ(head.animator->GetCurrentStateName(), c.animation);
    // The head and the thing it met both go before the next row, so a new head cannot touch
    // something left by an earlier tag.
    engine.Destroy(head.gameObject());
    engine.Destroy(thing.gameObject());
    Frames(1);
  }
}

TEST_F(HitsTest, AHitClearsTheNoHitFlagAndPulsesMedium) {
  PlayerControllerBase& head = StartRound();
  // Checked first, because the later expectation would prove nothing if the flag had been false
  // from the start.
  ASSERT_TRUE(levels->noHitFlag);
  Shoot(head, "Rocket");
  EXPECT_FALSE(levels->noHitFlag);
  ASSERT_FALSE(Pulses().empty());
  EXPECT_EQ(Pulses().back().kind, HapticPulseKind::MediumImpact);
}

// Hit by hit, two seconds apart: the animation, the shake and the hearts left.
struct HitRow {
  const char* animation;  // empty: the hit kills
  // The hit shake is a one-time event read through TookHitShake, while the danger shake is a
  // lasting state read through InDangerShake.
  bool hitShake, dangerShake;
  // Hearts left after the hit. Zero appears twice in each list: once for the hit that takes the
  // last heart and is survived, and once for the hit that kills.
  int hearts;
};
struct HitRowCase {
  const char* name;
  CharacterNames head;
  // A FollowerNames value cast to int, or -1 in the rows that bring no follower.
  int follower;
  std::vector<HitRow> rows;
};
// GoogleTest finds this overload by name lookup and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const HitRowCase& c, std::ostream* out) { *out << c.name; }

// The fixture base already brings in the GoogleTest base class, so only the parameter interface is
// added here. TestWithParam would bring in a second one.
class HitRowTest : public RoundHeadTest, public ::testing::WithParamInterface<HitRowCase> {};

TEST_P(HitRowTest, EachHitOfARow) {
  PlayerControllerBase& head = StartRound(GetParam().head, GetParam().follower);
  Frames(10);
  int n = 0;
  for (const HitRow& row : GetParam().rows) {
    SCOPED_TRACE("hit " + std::to_string(++n));
    // The result is dropped on purpose. Reading the shake uses it up, so one left over from
    // earlier cannot pass for the shake of this hit.
    TookHitShake();
    Shoot(head, "Bullet");
    const bool kills = row.animation[0] == '\0';
    EXPECT_EQ(head.IsDead(), kills);
    if (!kills) {
      EXPECT_EQ(head.animator->GetCurrentStateName(), row.animation);
    }
    EXPECT_EQ(TookHitShake(), row.hitShake);
    EXPECT_EQ(InDangerShake(), row.dangerShake);
    EXPECT_EQ(head.HearthsRemained(), row.hearts);
    // Longer than the two seconds of immunity after a hit. With a shorter wait the next shot would
    // be ignored and each later row would be compared with the wrong hit.
    Seconds(2.1);
  }
}

// A head with n hearts survives n hits and dies on the next: five hearts go 4, 3, 2, 1, 0 and the
// sixth hit kills. The animation stays at Hit3 from the third hit on, and the hit that takes the
// last heart starts the danger shake in place of the hit shake.
INSTANTIATE_TEST_SUITE_P(
    Rows, HitRowTest,
    ::testing::Values(
        HitRowCase{"ThreeHearts",
                   CharacterNames::Alien,
                   -1,
                   {{"Hit1", true, false, 2}, {"Hit2", true, false, 1}, {"Hit3", false, true, 0}, {"", true, false, 0}}},
        HitRowCase{"FourHeartsWithAHappyFollower",
                   CharacterNames::Alien,
                   static_cast<int>(FollowerNames::Happy),
                   {{"Hit1", true, false, 3},
                    {"Hit2", true, false, 2},
                    {"Hit3", true, false, 1},
                    {"Hit3", false, true, 0},
                    {"", true, false, 0}}},
        HitRowCase{"FiveHeartedRobot",
                   CharacterNames::Robot,
                   -1,
                   {{"Hit1", true, false, 4},
                    {"Hit2", true, false, 3},
                    {"Hit3", true, false, 2},
                    {"Hit3", true, false, 1},
                    {"Hit3", false, true, 0},
                    {"", true, false, 0}}}),
    [](const ::testing::TestParamInfo<HitRowCase>& info) { return std::string(info.param.name); });

TEST_F(HitsTest, ImmuneForTwoSecondsAfterAHit) {
  struct Case {
    double wait;
    bool counts;
  };
  // The waits bracket the end of the immunity: a second hit is still ignored at 1.85 seconds and
  // counts at 2.0. Each wait gets its own head, so the hit counts start again from zero.
  for (const Case c : {Case{0.5, false}, Case{1.85, false}, Case{2.0, true}}) {
    SCOPED_TRACE(c.wait);
    PlayerControllerBase& head = LoneHead();
    Shoot(head, "Bullet");
    ASSERT_EQ(head.hits, 1);
    Seconds(c.wait);
    TouchedThing& second = Shoot(head, "Big Bullet");
    EXPECT_EQ(head.hits, c.counts ? 2 : 1);
    EXPECT_EQ(second.hits, c.counts ? 1 : 0) << "an ignored hit leaves the projectile alone";
    engine.Destroy(head.gameObject());
    Frames(1);
  }
}

TEST_F(HitsTest, TheImmuneBlinkFollowsTheHitFlag) {
  PlayerControllerBase& head = LoneHead();
  Shoot(head, "Bullet");
  EXPECT_TRUE(head.animator->GetBool("hit"));
  Seconds(2.1);
  EXPECT_FALSE(head.hit);
  EXPECT_FALSE(head.animator->GetBool("hit"));
}

TEST_F(HitsTest, DeathByKind) {
  struct Case {
    DeathType type;
    bool visible, simulated;
    HapticPulseKind pulse;
  };
  for (const Case c : {Case{DeathType::BulletHitDeath, true, false, HapticPulseKind::HeavyImpact},
                       Case{DeathType::EatenDeath, false, true, HapticPulseKind::Error}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    PlayerControllerBase& head = StartRound();
    // The countdown and the danger shake are switched on by hand so that the checks after Death
    // can see it switch them off.
    levels->invert.invertCountDown = true;
    cameraAnimator->SetBool("DangerShake", true);
    // The right half is held until the head is really moving. Without that, the zero velocity and
    // the released control checked after the death would hold anyway.
    TouchDown(0, kRightHalf);
    Seconds(0.5);
    ASSERT_GT(head.myRigidBody->velocity.x, 1.0f);
    head.Death(c.type);
    EXPECT_TRUE(head.IsDead());
    EXPECT_EQ(round->deathType, c.type);
    EXPECT_TRUE(pauseButton->GetTrigger("out"));
    EXPECT_TRUE(TookHitShake());
    EXPECT_FALSE(InDangerShake());
    EXPECT_FALSE(levels->invert.invertCountDown);
    EXPECT_EQ(Pulses().back().kind, c.pulse);
    // The round controller took the controls away.
    EXPECT_FALSE(head.isRightPressed);
    EXPECT_EQ(head.myRigidBody->velocity, Vec2(0.0f));
    Frames(1);
    // The two deaths are opposites here: a bullet leaves the head visible but takes its body out
    // of the physics, while being eaten hides the object and leaves the body's simulated flag on.
    EXPECT_EQ(head.gameObject().activeSelf(), c.visible);
    EXPECT_EQ(head.myRigidBody->simulated, c.simulated);
    TouchUp(0, kRightHalf);
    engine.LoadSceneNow("Test");
  }
}

TEST_F(HitsTest, HitsAfterDeathAreIgnored) {
  PlayerControllerBase& head = StartRound();
  head.Death(DeathType::BulletHitDeath);
  head.myRigidBody->simulated = true;  // still touchable, to be sure the rule, not physics, ignores it
  // Longer than the immunity after a hit, so only the death can explain why the bullet is ignored.
  Seconds(2.5);
  TouchedThing& bullet = Shoot(head, "Bullet");
  EXPECT_EQ(bullet.hits, 0);
  EXPECT_EQ(head.hits, 0);
}

TEST_F(HitsTest, ReviveComesBackWithOneHeartAndThreeAndAHalfSecondsOfImmunity) {
  PlayerControllerBase& head = StartRound();
  // Three hits take the three hearts and the fourth kills, with each wait outlasting the immunity
  // of the hit before it.
  for (int i = 0; i < 4; ++i) {
    Shoot(head, "Bullet");
    Seconds(2.1);
  }
  ASSERT_TRUE(head.IsDead());
  ASSERT_FALSE(head.myRigidBody->simulated);
  head.Revive();
  EXPECT_FALSE(head.IsDead());
  EXPECT_TRUE(head.myRigidBody->simulated);
  EXPECT_EQ(head.HearthsRemained(), 1);
  EXPECT_FALSE(bar->isRegenerating);
  // Well past the two seconds that follow an ordinary hit, yet the shot is still ignored. The
  // further 0.2 seconds bring the total to 3.5, where a hit counts again.
  Seconds(3.3);
  TouchedThing& early = Shoot(head, "Bullet");
  EXPECT_EQ(early.hits, 0);
  EXPECT_EQ(head.HearthsRemained(), 1);
  Seconds(0.2);
  Shoot(head, "Bullet");
  EXPECT_EQ(head.HearthsRemained(), 0);
  EXPECT_TRUE(InDangerShake()) << "the one heart left was the last";
  Seconds(2.1);
  Shoot(head, "Bullet");
  EXPECT_TRUE(head.IsDead());
}

TEST_F(HitsTest, ReviveBringsAnEatenHeadBack) {
  PlayerControllerBase& head = StartRound();
  head.Death(DeathType::EatenDeath);
  Frames(1);
  ASSERT_FALSE(head.gameObject().activeSelf());
  head.Revive();
  EXPECT_TRUE(head.gameObject().activeSelf());
  EXPECT_FALSE(head.IsDead());
}

TEST_F(HitsTest, TheStarHearsWhenTheHeadComesAndGoes) {
  PlayerControllerBase& head = StartRound();
  GameObject& star = scene().CreateObject("Star");
  // The manager sits on a child of the star, and the collider made below is a separate object, so
  // the test can tell which of the two hears about the contact.
  GameObject& starBody = scene().CreateObject("Balloon", &star);
  TouchedThing& manager = starBody.AddComponent<TouchedThing>();
  levels->stars.Star = star;
  TouchedThing& collider = Touching(head, "Star");
  Frames(1);
  // Moving the collider far away ends the contact. The manager records 1 when the head comes and 0
  // when it goes.
  collider.gameObject().transform().SetPosition(Vec3(50.0f, 50.0f, 0.0f));
  Frames(1);
  EXPECT_EQ(manager.onStar, (std::vector<int>{1, 0}));
  EXPECT_TRUE(collider.onStar.empty()) << "the star's own manager is told, not the collider";
}

TEST_F(HitsTest, LeavingTellsTheStarThatWasTouchedEvenIfANewOneCame) {
  PlayerControllerBase& head = StartRound();
  GameObject& first = scene().CreateObject("Star");
  TouchedThing& firstManager = first.AddComponent<TouchedThing>();
  levels->stars.Star = first;
  TouchedThing& collider = Touching(head, "Star");
  Frames(1);
  GameObject& second = scene().CreateObject("Star 2");
  TouchedThing& secondManager = second.AddComponent<TouchedThing>();
  // The star is swapped while the head still touches the first one. If leaving looked up the
  // current star, the second manager would get the 0 and the first would be stuck at 1.
  levels->stars.Star = second;
  collider.gameObject().transform().SetPosition(Vec3(50.0f, 50.0f, 0.0f));
  Frames(1);
  EXPECT_EQ(firstManager.onStar, (std::vector<int>{1, 0}));
  EXPECT_TRUE(secondManager.onStar.empty());
}

TEST_F(HitsTest, MysteryBoxesOpenOnlyForALivingHead) {
  PlayerControllerBase& head = StartRound();
  TouchedThing& box = Shoot(head, "LootBox");
  EXPECT_EQ(box.loots, 1);
  EXPECT_EQ(head.hits, 0);
  head.Death(DeathType::BulletHitDeath);
  // The bullet death switched the body off. With it back on, the box is within reach and only the
  // head being dead keeps it shut.
  head.myRigidBody->simulated = true;
  TouchedThing& late = Shoot(head, "LootBox");
  EXPECT_EQ(late.loots, 0);
}

}  // namespace
}  // namespace qm::test
