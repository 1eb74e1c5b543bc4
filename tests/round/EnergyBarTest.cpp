// The hearts beside the head: building them, losing them one by one, the regeneration
// countdown once all are gone (with each follower's time), and when the bar shows and hides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HeadFixture.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm::test {
namespace {

// Starts a round with a chosen head and follower, takes hearts by shooting or by calling the bar
// directly, and reads the result from animator state names, the hit counter and the countdown
// text. A hit is counted at once but shown on the heart 0.45 s later, and the countdown begins
// only when the last heart is shown leaving. The tests therefore step time to just before and just
// after each moment. Most of them first wait 0.2 s, because the hearts do not exist until 0.1 s
// into the round.
class EnergyBarTest : public RoundHeadTest {
 protected:
  // Index 0 is the leftmost heart. The hearts must have been built already, since at() throws for
  // an index out of range.
  std::string HeartState(int heart) const {
    return bar->hearts.at(static_cast<size_t>(heart))->gameObject().GetComponent<Animator>()->GetCurrentStateName();
  }
  std::string BarState() const { return bar->myAnimator->GetCurrentStateName(); }
  // Takes every heart, two seconds apart; returns once the last one is gone from the head.
  void LoseAllHearts(PlayerControllerBase& head) {
    while (head.HearthsRemained() > 0) {
      Shoot(head, "Bullet");
      // The pause between hits is skipped after the last one, so the caller still sees the 0.45 s
      // before the countdown begins.
      if (head.HearthsRemained() > 0) Seconds(2.1);
    }
  }
  // Frames until `condition` holds (at most `limit` seconds); the seconds it took.
  template <typename Condition>
  double SecondsUntil(Condition condition, double limit = 30.0) {
    // Measured on the level's clock. If the condition never holds, the result is about the limit,
    // so a caller has to check the duration or the condition itself.
    const double start = engine.time.timeSinceLevelLoad;
    while (!condition() && engine.time.timeSinceLevelLoad - start < limit) Frames(1);
    return engine.time.timeSinceLevelLoad - start;
  }
};

TEST_F(EnergyBarTest, HeartsAreBuiltATenthOfASecondInWithTheFollowersExtraHeart) {
  struct Case {
    CharacterNames head;
    int follower;
    int hearts;
  };
  for (const Case c : {Case{CharacterNames::Alien, -1, 3}, Case{CharacterNames::Alien, 1 /* Happy */, 4},
                       Case{CharacterNames::Robot, 3 /* Ghost */, 6}}) {
    SCOPED_TRACE(c.hearts);
    StartRound(c.head, c.follower);
    Frames(4);
    EXPECT_TRUE(bar->hearts.empty()) << "not before 0.1 s";
    Seconds(0.1);
    // The list has one entry more than there are hearts, and that last entry is empty; code
    // walking the list has to skip it.
    ASSERT_EQ(bar->hearts.size(), static_cast<size_t>(c.hearts) + 1);
    for (int k = 0; k < c.hearts; ++k) {
      ASSERT_TRUE(bar->hearts[static_cast<size_t>(k)]) << k;
      const Vec2 at = RectTransform::Of(bar->hearts[static_cast<size_t>(k)]->gameObject()).anchoredPosition();
      EXPECT_NEAR(at.x, static_cast<float>(k), 1e-4f);
      EXPECT_NEAR(at.y, 0.0f, 1e-4f);
      EXPECT_EQ(HeartState(k), "Full");
    }
    EXPECT_FALSE(bar->hearts.back());
    // Hearts stand one unit apart from x = 0, so n of them span n - 1 units: 2 for three hearts, 5
    // for six.
    EXPECT_FLOAT_EQ(bar->heartsContainer->size().x, static_cast<float>(c.hearts - 1));
    engine.LoadSceneNow("Test");
    DataStorage::DeleteAll();
  }
}

TEST_F(EnergyBarTest, TheRightmostHeartGoesFirstAfterFourHundredFiftyMilliseconds) {
  PlayerControllerBase& head = StartRound();
  Seconds(0.2);
  Shoot(head, "Bullet");
  // The counter moves with the hit itself, while the rightmost heart, index 2 of three, still
  // looks full.
  EXPECT_EQ(bar->hits, 1);
  EXPECT_EQ(HeartState(2), "Full");
  Seconds(0.4);  // 0.42 s after the hit
  EXPECT_EQ(HeartState(2), "Full");
  Seconds(0.05);
  EXPECT_EQ(HeartState(2), "Deducting");
  EXPECT_EQ(HeartState(1), "Full");
  EXPECT_EQ(HeartState(0), "Full");
  Seconds(0.5);
  EXPECT_EQ(HeartState(2), "Empty");
}

TEST_F(EnergyBarTest, TwoQuickHitsTakeTwoHeartsEachInItsOwnTime) {
  StartRound();
  Seconds(0.2);
  // Called on the bar directly, because hits through the head are spaced two seconds apart in
  // these tests.
  bar->Hit();
  Seconds(0.2);
  bar->Hit();
  Seconds(0.27);  // 0.47 s after the first, 0.27 s after the second
  // The first hit's heart was due at 0.45 s and the second's is due at 0.2 + 0.45 = 0.65 s, so at
  // 0.47 s only one has changed. At 0.67 s both have.
  EXPECT_NE(HeartState(2), "Full");
  EXPECT_EQ(HeartState(1), "Full");
  Seconds(0.2);
  EXPECT_NE(HeartState(1), "Full");
  EXPECT_EQ(HeartState(0), "Full");
  EXPECT_FALSE(bar->isRegenerating);
}

// The countdown lasts the head's regeneration time, changed by its follower.
struct RegenerationCase {
  const char* name;
  CharacterNames head;
  int follower;
  double seconds;
  const char* firstText;
};
// GoogleTest picks this up to print the parameter by name instead of as raw bytes.
void PrintTo(const RegenerationCase& c, std::ostream* out) { *out << c.name; }

class RegenerationTest : public EnergyBarTest, public ::testing::WithParamInterface<RegenerationCase> {};

TEST_P(RegenerationTest, OneHeartComesBackWhenATenthOfASecondIsLeft) {
  const RegenerationCase& c = GetParam();
  LogLines log;
  PlayerControllerBase& head = StartRound(c.head, c.follower);
  Seconds(0.2);
  // Checked before any heart is lost, so a wrong modifier is reported here and not as a wrong
  // countdown length.
  ASSERT_NEAR(head.healthRegenerationTime, c.seconds, 1e-4);
  LoseAllHearts(head);
  ASSERT_FALSE(head.IsDead());
  EXPECT_TRUE(InDangerShake());
  // The wait begins at the last hit, so it measures the delay before that heart is deducted, which
  // is also what starts the countdown.
  const double deducted = SecondsUntil([&] { return bar->isRegenerating; }, 1.0);
  EXPECT_NEAR(deducted, 0.45, 0.05);
  const double began = engine.time.timeSinceLevelLoad;
  // The text is read in the very frame the countdown begins, when it still shows the full time
  // with two decimals.
  EXPECT_EQ(bar->regenerationText->text, c.firstText);
  EXPECT_TRUE(bar->regenerationText->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("Regenerate start."));
  EXPECT_EQ(HeartState(0), "Deducting");
  Seconds(0.4);
  EXPECT_EQ(HeartState(0), "Regenerating");

  SecondsUntil([&] { return !bar->isRegenerating; });
  // The countdown ends with a tenth of a second left, so 12 s takes 11.9 s. The slack of one and a
  // half frames covers the frame steps at which both ends are noticed.
  EXPECT_NEAR(engine.time.timeSinceLevelLoad - began, c.seconds - 0.1, 1.5 * kFrame);
  EXPECT_EQ(head.HearthsRemained(), 1);
  // The counter holds the hearts lost, so getting one back lowers it: from 3 to 2 for a head with
  // three.
  EXPECT_EQ(bar->hits, head.maxHealth - 1);
  EXPECT_FALSE(InDangerShake());
  Frames(1);
  EXPECT_FALSE(bar->regenerationText->gameObject().activeSelf());
  EXPECT_NE(HeartState(0), "Regenerating");
  // The heart has to be lost again for a new countdown: the next hit is the last heart.
  Seconds(2.1);
  Shoot(head, "Bullet");
  // Losing the last heart does not kill; a head dies from a hit taken with none left.
  EXPECT_FALSE(head.IsDead());
  EXPECT_EQ(head.HearthsRemained(), 0);
}

// Test names may hold only letters, digits and underscores, which is why the names spell out the
// changes. The times follow from the head's own: 12 - 1.28 = 10.72, 12 * 0.72 = 8.64, 12 * 0.45 =
// 5.4, 12 * 0.65 = 7.8.
INSTANTIATE_TEST_SUITE_P(
    Followers, RegenerationTest,
    ::testing::Values(RegenerationCase{"NoFollower", CharacterNames::Alien, -1, 12.0, "12.00"},
                      RegenerationCase{"AlienMinus128", CharacterNames::Alien, 0, 10.72, "10.72"},
                      RegenerationCase{"PirateTimes072", CharacterNames::Alien, 2, 8.64, "8.64"},
                      RegenerationCase{"DevilMinusHalfAndMore", CharacterNames::Alien, 5, 5.4, "5.40"},
                      RegenerationCase{"KissMinus35Percent", CharacterNames::Alien, 8, 7.8, "7.80"},
                      RegenerationCase{"MozartOwnTime", CharacterNames::Mozart, -1, 10.0, "10.00"}),
    [](const ::testing::TestParamInfo<RegenerationCase>& info) { return std::string(info.param.name); });

TEST_F(EnergyBarTest, TheCountdownWaitsWhileTheHeadIsDeadOrTheGameIsStopped) {
  PlayerControllerBase& head = StartRound();
  Seconds(0.2);
  LoseAllHearts(head);
  Seconds(3.0);
  ASSERT_TRUE(bar->isRegenerating);
  const std::string shown = bar->regenerationText->text;

  engine.time.timeScale = 0.0f;
  // After about 2.5 s of countdown some 9.5 s are left, so 20 s would finish it if it did not
  // wait.
  Seconds(20.0);
  EXPECT_TRUE(bar->isRegenerating);
  EXPECT_EQ(bar->regenerationText->text, shown);
  engine.time.timeScale = 1.0f;

  head.isDead = true;  // dead, but not reported: only the countdown is looked at
  Seconds(20.0);
  EXPECT_TRUE(bar->isRegenerating);
  EXPECT_EQ(head.HearthsRemained(), 0);
}

TEST_F(EnergyBarTest, ADeathDuringTheCountdownEndsItWithoutAHeartAndARevivesCompletesIt) {
  PlayerControllerBase& head = StartRound();
  Seconds(0.2);
  LoseAllHearts(head);
  Seconds(2.1);
  Shoot(head, "Bullet");
  ASSERT_TRUE(head.IsDead());
  // Longer than the rest of the 12 s countdown, so it is the death that holds it back. The fatal
  // hit came with no heart left and did not raise the counter above 3.
  Seconds(15.0);
  EXPECT_TRUE(bar->isRegenerating);
  EXPECT_EQ(bar->hits, 3);
  head.Revive();
  // Reviving completes the waiting countdown at once, before another frame runs.
  EXPECT_FALSE(bar->isRegenerating);
  EXPECT_EQ(bar->hits, 2);
  EXPECT_EQ(head.HearthsRemained(), 1);
}

TEST_F(EnergyBarTest, TheBarShowsOnAHitAndHidesTwoSecondsLater) {
  PlayerControllerBase& head = StartRound();
  // The hearts are built at 0.1 s, the hide follows two seconds later, and the rest lets its
  // animation finish.
  Seconds(0.1 + 2.0 + 0.4);
  EXPECT_EQ(BarState(), "Hidden") << "hidden two seconds after the hearts were built";
  Shoot(head, "Bullet");
  EXPECT_NE(BarState(), "Hidden");
  // The hide is due 0.45 + 2 = 2.45 s after the hit, so this stops shortly before it and the next
  // step goes past it.
  Seconds(0.45 + 1.9 - 2 * kFrame);
  EXPECT_EQ(BarState(), "Shown");
  Seconds(0.2);
  EXPECT_EQ(BarState(), "Hiding");
}

TEST_F(EnergyBarTest, AHitDoesNotCancelTheHideAfterARegeneration) {
  PlayerControllerBase& head = StartRound();
  Seconds(0.2);
  LoseAllHearts(head);
  SecondsUntil([&] { return bar->isRegenerating; }, 1.0);
  SecondsUntil([&] { return !bar->isRegenerating; });
  Seconds(1.0);
  Shoot(head, "Bullet");  // shows the bar; its own hide would come 2.45 s later
  // This is 2.3 s after the regeneration but only 1.3 s after the hit, so only the earlier hide
  // can have hidden the bar.
  Seconds(1.3);
  EXPECT_EQ(BarState(), "Hidden") << "the hide two seconds after the regeneration still came";
}

TEST_F(EnergyBarTest, TheBarFollowsTheHeadWithItsOffset) {
  PlayerControllerBase& head = StartRound();
  head.myRigidBody->simulated = false;  // hold the head still
  // The bar eases towards its place, so it gets time to settle before the comparison.
  Seconds(8.0);
  const Vec3 expected = head.transform().position() + bar->offset;
  EXPECT_NEAR(glm::distance(bar->transform().position(), expected), 0.0f, 0.01f);
}

// A head at the edge of the field: its hearts stay inside the picture, beside it.
TEST_F(EnergyBarTest, TheHeartsStayOnTheScreenWhenTheHeadIsAtItsEdge) {
  PlayerControllerBase& head = StartRound();
  round->gameCamera->gameObject().tag = Camera::kMainCameraTag;
  const Camera& camera = *round->gameCamera;
  for (const float x : {9.0f, -9.0f}) {
    SCOPED_TRACE(x);
    head.myRigidBody->simulated = false;
    head.transform().SetPosition(Vec3(x, 6.0f, 0.0f));
    Seconds(8.0);
    ASSERT_GE(bar->hearts.size(), 2u);
    for (const Ref<Image>& heart : bar->hearts) {
      if (!heart) continue;
      // Viewport x runs from 0 at the left edge of the picture to 1 at the right.
      const float seen = camera.WorldToViewportPoint(heart->transform().position()).x;
      EXPECT_GT(seen, 0.0f);
      EXPECT_LT(seen, 1.0f);
    }
    // Without this a bar that simply moved to the middle of the screen would pass.
    EXPECT_LT(std::abs(bar->transform().position().x - x), 3.0f) << "still beside the head";
  }
}

TEST_F(EnergyBarTest, DyingHidesTheBarHalfASecondLater) {
  PlayerControllerBase& head = StartRound();
  Seconds(0.2);
  Shoot(head, "Bullet");
  Seconds(0.6);
  ASSERT_EQ(BarState(), "Shown");
  head.PlayDieAnimation();
  EXPECT_EQ(head.animator->GetTrigger("die"), true);
  Seconds(0.45);
  // The hit's own hide is still more than a second away, so the change between 0.45 s and 0.55 s
  // comes from the dying.
  EXPECT_EQ(BarState(), "Shown");
  Seconds(0.1);
  EXPECT_EQ(BarState(), "Hiding");
}

}  // namespace
}  // namespace qm::test
