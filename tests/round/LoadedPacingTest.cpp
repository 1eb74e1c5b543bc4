// The level manager keeps the pace its pacing file gives: the waves' spacing, the star's
// eating time and the inverted enemies' factors it hands on, the inversion's lengths and
// start, and the pause between a level's last star and the next level.
#include <gtest/gtest.h>

#include "LevelManagerFixture.h"

namespace qm::testing {
namespace {

RoundPacingDef OddPacing() {
  RoundPacingDef pacing;
  pacing.waveDelay = 2.0f;
  pacing.starEatTime = 1.5f;
  pacing.reverseRunSpeedMult = 3.0f;
  pacing.reverseShootDelayMult = 0.25f;
  pacing.invertStartDelay = 0.5f;
  pacing.lootInvertTime = 7.0f;
  pacing.lastWaveTimePerLevel = 0.75f;
  pacing.nextLevelDelay = 1.25f;
  return pacing;
}

TEST_F(LevelManagerTest, TheWavesAndWhatTheLevelHandsOnFollowTheLoadedPacing) {
  Play({Level(3, 9, 3, {Entry(EnemyTypes::Soldior, 10, 9)})}, 0, OddPacing());
  EXPECT_EQ(Spawned().size(), 1u);
  Seconds(1.9);
  EXPECT_EQ(Spawned().size(), 1u);
  Seconds(0.2);
  EXPECT_EQ(Spawned().size(), 2u) << "two seconds apart";
  EXPECT_FLOAT_EQ(levels->starEatTime, 1.5f);
  EXPECT_FLOAT_EQ(levels->reverseRunSpeedMult, 3.0f);
  EXPECT_FLOAT_EQ(levels->reverseShootDelayMult, 0.25f);
}

TEST_F(LevelManagerTest, TheInversionLastsAndStartsAsLoaded) {
  struct Case {
    bool loot;
    int level;
    float length;
  };
  for (const Case& c : {Case{true, 0, 7.0f}, Case{false, 0, 0.75f}, Case{false, 3, 3.0f}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.loot ? " box" : " last wave"));
    Play({Level(3, 9, 1, {})}, c.level, OddPacing());
    levels->Reverse(c.loot);
    EXPECT_FLOAT_EQ(levels->invert.currentInvertTime, c.length);
    Seconds(0.45);
    EXPECT_FALSE(levels->invert.invertCountDown);
    Seconds(0.1);
    EXPECT_TRUE(levels->invert.invertCountDown) << "half a second after it began";
  }
}

TEST_F(LevelManagerTest, TheNextLevelComesTheLoadedDelayAfterTheLastStar) {
  Play({Level(1, 9, 0, {}), Level(1, 9, 0, {})}, 0, OddPacing());
  levels->RemoveStar();
  Seconds(1.2);
  EXPECT_EQ(levels->currentLevel, 0);
  Seconds(0.1);
  EXPECT_EQ(levels->currentLevel, 1) << "a second and a quarter after the last star";
}

}  // namespace
}  // namespace qm::testing
