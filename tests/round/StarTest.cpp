// The star: how long sitting on it takes to burst it and leaving it to deflate it, the
// points it gives by level, the collider going off as it bursts, and the arrow that
// points at a star out of view.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RoundFixture.h"

#include <algorithm>
#include "platform/camera/Camera.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/widgets/Text.h"
#include "round/CameraController.h"
#include "round/LevelManager.h"
#include "round/stars/StarManager.h"
#include "round/stars/StarTemplate.h"

namespace qm::testing {
namespace {

class StarTest : public RoundTest {
 protected:
  void SetUp() override {
    StartRound();
    // Only the test's own stars: the level's first star goes, and its waves stop.
    LevelManager& levels = *round().levelManager;
    if (levels.stars.Star) engine.Destroy(*levels.stars.Star);
    levels.CancelInvoke();
    starTemplate = &engine.activeScene().AddTemplate(MakeStarTemplate(engine.activeScene()));
  }

  // A star of the round, far from the head unless placed otherwise.
  StarManager& PlaceStar(Vec3 at = Vec3(-8.0f, 11.0f, 0.0f)) {
    GameObject& object = engine.activeScene().Instantiate(*starTemplate, at, IdentityRotation());
    StarManager& star = *object.GetComponent<StarManager>();
    star.gameManager = round();
    round().levelManager->stars.Star = object;
    return star;
  }
  Animator& AnimatorOf(StarManager& star) { return *star.myAnimator; }
  // At the start of its inflation, not moving.
  bool Resting(StarManager& star) {
    Animator& animator = AnimatorOf(star);
    return animator.IsInState("Inflate") && animator.clipTime() == 0.0 && animator.GetFloat("speed") == 0.0f;
  }
  bool Burst(StarManager& star) { return !star.gameObject().GetComponent<CircleCollider2D>()->enabled(); }

  GameObject* starTemplate = nullptr;
};

struct Touch {
  bool onStar;
  double seconds;
};

struct TimingCase {
  const char* name;
  std::vector<Touch> touches;
  std::optional<double> burstAt;  // seconds from the first touch
  std::optional<double> restAt;   // back at rest, deflated
};

// With the default eating time of one second: one second on the star bursts it; leaving
// runs the inflation back three times slower, and coming back goes on from where it is.
TEST_F(StarTest, SittingInflatesInOneSecondAndLeavingDeflatesThreeTimesSlower) {
  const TimingCase cases[] = {
      {"one second on the star", {{true, 1.3}}, 1.0, std::nullopt},
      {"half a second, then away", {{true, 0.5}, {false, 2.3}}, std::nullopt, 2.0},
      {"back while deflating", {{true, 0.5}, {false, 0.6}, {true, 1.0}}, 1.8, std::nullopt},
      {"short touches add up", {{true, 0.3}, {false, 0.3}, {true, 0.3}, {false, 0.3}, {true, 0.8}}, 1.8, std::nullopt},
      {"a quarter second and away", {{true, 0.25}, {false, 1.0}}, std::nullopt, 1.0},
  };
  constexpr double kSlack = 1.5 / 60.0;  // the frame the event lands in, either side
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    StarManager& star = PlaceStar();
    Frames(30);  // it has popped in and rests
    const int scoreBefore = round().score.playerScore;
    std::optional<double> burstAt, restAt;
    bool inflated = false;
    int frame = 0;
    for (const Touch& touch : c.touches) {
      if (burstAt) break;
      star.SetOnStar(touch.onStar);
      for (int i = 0; i < static_cast<int>(touch.seconds * 60.0 + 0.5); ++i) {
        Frames(1);
        ++frame;
        if (!burstAt && Burst(star)) burstAt = frame / 60.0;
        if (burstAt) break;  // the level manager takes the star away soon after
        if (Resting(star)) {
          if (inflated && !restAt) restAt = frame / 60.0;
        } else {
          inflated = true;
        }
      }
    }
    ASSERT_EQ(burstAt.has_value(), c.burstAt.has_value());
    if (c.burstAt) {
      EXPECT_NEAR(*burstAt, *c.burstAt, kSlack);
      EXPECT_EQ(round().score.playerScore - scoreBefore, round().score.STAR_POINT());
    }
    ASSERT_EQ(restAt.has_value(), c.restAt.has_value());
    if (c.restAt) {
      EXPECT_NEAR(*restAt, *c.restAt, kSlack);
      EXPECT_EQ(AnimatorOf(star).GetFloat("speed"), 0.0f) << "a deflated star rests";
      EXPECT_EQ(round().score.playerScore, scoreBefore);
    }
    engine.Destroy(star.gameObject());
    Frames(1);
  }
}

TEST_F(StarTest, ABurstIsWorthFiftyTimesTheLevelNumber) {
  const std::pair<int, int> cases[] = {{0, 50}, {4, 250}, {9, 500}, {69, 3500}};
  for (const auto& [level, points] : cases) {
    round().levelManager->currentLevel = level;
    StarManager& star = PlaceStar();
    const int before = round().score.playerScore;
    star.SetOnStar(true);
    Seconds(1.2);
    EXPECT_EQ(round().score.playerScore - before, points) << "level index " << level;
    engine.Destroy(star.gameObject());
    Frames(1);
  }
}

// Once it bursts it takes no more contacts, and the head going on sitting there changes
// nothing: no second burst, no second score.
TEST_F(StarTest, ABurstStarTakesNoMoreContacts) {
  StarManager& star = PlaceStar();
  star.SetOnStar(true);
  Seconds(1.1);
  ASSERT_TRUE(Burst(star));
  const int after = round().score.playerScore;
  star.SetOnStar(false);
  star.SetOnStar(true);
  Frames(6);
  EXPECT_EQ(round().score.playerScore, after);
  EXPECT_TRUE(AnimatorOf(star).IsInState("Explode"));
}

// At the end of its burst the star hands itself to the level manager, which takes it off
// the field and counts it.
TEST_F(StarTest, AfterItsBurstTheStarIsCountedAndGone) {
  StarManager& star = PlaceStar();
  const Ref<GameObject> object(star.gameObject());
  const int collected = round().score.pointsCollected;
  star.SetOnStar(true);
  Seconds(1.0 + 0.25 + 0.1);
  EXPECT_FALSE(object) << "the level manager destroyed it";
  EXPECT_EQ(round().score.pointsCollected, collected + 1);
  EXPECT_EQ(round().levelManager->stars.starRemoved, 1);
}

TEST_F(StarTest, TheHeadSittingOnTheStarInflatesItAndLeavingLetsItDown) {
  PlayerControllerBase& flyer = head();
  StarManager& star = PlaceStar(flyer.transform().position());
  Frames(3);
  EXPECT_GT(AnimatorOf(star).GetFloat("speed"), 0.0f);
  star.transform().SetPosition(Vec3(-8.0f, 11.0f, 0.0f));
  Frames(3);
  EXPECT_LT(AnimatorOf(star).GetFloat("speed"), 0.0f);
}

TEST_F(StarTest, TheIndexShowsTheStarsLeft) {
  StarManager& star = PlaceStar();
  star.SetIndex(7);
  EXPECT_EQ(star.indexText->text, "7");
}

struct ArrowCase {
  const char* name;
  Vec3 viewport;  // where the star's body (0.65 below its centre) is seen
  bool shown;
};

TEST_F(StarTest, TheArrowStandsOnTheTopEdgeOnScreenAndPointsAtAStarOutOfView) {
  round().spawner.wiring().cameraController->SetEnabled(false);  // the view must stay where it is measured
  GameObject& arrow = engine.activeScene().CreateObject("Arrow");
  const Camera& camera = *round().gameCamera;
  const ArrowCase cases[] = {
      {"in view", Vec3(0.4f, 0.6f, 10.5f), false},
      {"just above the top", Vec3(0.3f, 1.03f, 10.5f), true},
      {"left of the view", Vec3(-0.2f, 0.5f, 10.5f), true},
      {"right of the view", Vec3(1.1f, 0.9f, 10.5f), true},
      {"below the view", Vec3(0.5f, -0.1f, 10.5f), true},
  };
  const float width = static_cast<float>(engine.input.screenWidth());
  const float height = static_cast<float>(engine.input.screenHeight());
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 body = camera.ViewportToWorldPoint(c.viewport);
    StarManager& star = PlaceStar(body + Vec3(0.0f, StarManager::kIndicatorDrop, 0.0f));
    star.pointOffScreenIndicator = arrow;
    Frames(2);
    EXPECT_EQ(arrow.activeSelf(), c.shown);
    if (c.shown) {
      // Above the star on the top edge, held on the screen when the star is beside it.
      const float margin = StarManager::kIndicatorMargin;
      EXPECT_NEAR(arrow.transform().position().x, std::clamp(c.viewport.x * width, margin, width - margin), 0.5f);
      EXPECT_NEAR(arrow.transform().position().y, height, 0.5f);
      // Its tip (the art's up) points at the star: outwards for a star beside the view.
      const Vec3 up = arrow.transform().rotation() * Vec3(0.0f, 1.0f, 0.0f);
      const Vec2 towards(c.viewport.x * width - arrow.transform().position().x, c.viewport.y * height - height);
      EXPECT_GT(up.x * towards.x + up.y * towards.y, 0.99f * glm::length(towards)) << "turned towards the star";
      EXPECT_GE(arrow.transform().position().x, 0.0f);
      EXPECT_LE(arrow.transform().position().x, width);
    }
    engine.Destroy(star.gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace qm::testing
