// The round pays what its scoring file says: a star, a level, the revive's threshold and the
// spinner count follow the loaded values, not the built-in ones.
#include <gtest/gtest.h>

#include <vector>

#include "core/PrefsNames.h"
#include "LevelRoundFixture.h"
#include "OddScoring.h"
#include "round/stars/StarManager.h"

namespace qm::testing {
namespace {

const LevelClass kThreeQuietStars = Level(3, 5, 2, {});

class LoadedScoringTest : public LevelRoundTest {
 protected:
  // What the scene does with scoring.json, done again with other values.
  void UseOddScoring() {
    round().score.Wire(round().score.wiring(), OddScoring());
    round().revive.Wire(round().revive.wiring(), OddScoring().reviveMinScore);
  }
};

TEST_F(LoadedScoringTest, StarsAndLevelsPayTheLoadedPointsTimesTheLevelNumber) {
  StartWith(std::vector<LevelClass>(4, kThreeQuietStars), 2);
  UseOddScoring();
  const int start = round().PlayerScore();
  levels().stars.Star->GetComponentInChildren<StarManager>(true)->SetOnStar(true);
  for (int frame = 0; frame < 180 && levels().stars.starRemoved == 0; ++frame) Frames(1);
  ASSERT_EQ(levels().stars.starRemoved, 1) << "the star burst and was taken";
  EXPECT_EQ(round().PlayerScore() - start, 3 * OddScoring().starPoint);

  TakeStarsButOne();
  const int beforeLast = round().PlayerScore();
  levels().RemoveStar();
  Seconds(3.1);
  ASSERT_EQ(levels().currentLevel, 3);
  EXPECT_EQ(round().PlayerScore() - beforeLast, 3 * OddScoring().levelPoint);
}

TEST_F(LoadedScoringTest, TheReviveWaitsForTheLoadedScore) {
  for (const auto& [score, offered] : {std::pair{699, false}, std::pair{700, true}}) {
    SCOPED_TRACE(score);
    ads->rewardedReady = true;
    StartWith({kThreeQuietStars});
    UseOddScoring();
    Score(score);
    Die(DeathType::BulletHitDeath);
    EXPECT_EQ(Active(round().revive.revivePanel()), offered);
  }
}

TEST_F(LoadedScoringTest, SpinnersCountInTheLoadedShare) {
  Prefs::Store().SetInt(PrefsNames::REMAINED_XP, 900);
  StartWith({kThreeQuietStars});
  UseOddScoring();
  Score(2250);
  Die(DeathType::EatenDeath);
  Seconds(2.6);
  EXPECT_EQ(round().score.spinnersCollected, 3);
  EXPECT_EQ(round().score.remainedScore, 150);
  EXPECT_EQ(Prefs::Store().GetInt(PrefsNames::REMAINED_XP, -1), 150);
}

}  // namespace
}  // namespace qm::testing
