// The game's designed level table (assets/levels/designed.json): it must read, every
// played level must be playable, and it must teach the enemy kinds one at a time.
#include <gtest/gtest.h>

#include <set>

#include "levels/LevelJson.h"
#include "LevelTestData.h"

namespace qm {
namespace {

class DesignedLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto file = std::filesystem::path(QM_SOURCE_ASSETS) / "levels" / "designed.json";
    text = test::ReadText(file);
    const auto problem = LevelsFromJson(text, table);
    ASSERT_FALSE(problem) << *problem;
    ASSERT_GE(table.size(), 2u);
    // The last element is the slot that levels built by rule replace; it is never played.
    played.assign(table.begin(), table.end() - 1);
  }

  std::string text;
  std::vector<LevelClass> table;
  std::vector<LevelClass> played;
};

// The tool rewrites the file on load, insert and delete; the same layout keeps diffs small.
TEST_F(DesignedLevelsTest, IsLaidOutAsTheToolWritesIt) { EXPECT_EQ(text, LevelsToReadableJson(table)); }

TEST_F(DesignedLevelsTest, EveryPlayedLevelCanBeFinishedAndServesEnemies) {
  EXPECT_GE(played.size(), 25u);
  for (std::size_t i = 0; i < played.size(); ++i) {
    const LevelClass& level = played[i];
    SCOPED_TRACE("level " + std::to_string(i));
    EXPECT_GE(level.startingStarCount, 1);
    EXPECT_GE(level.startingEnemyCount, 1);
    EXPECT_GE(level.maxEnemyCount, level.startingEnemyCount - 1);
    ASSERT_TRUE(level.enemies);
    bool serves = false;  // an entry with something to give and a priority the draw reaches
    for (const LeveledEnemyClass& e : *level.enemies) serves = serves || (e.enemyMax > 0 && e.spawnPriority >= 0);
    EXPECT_TRUE(serves);
  }
}

TEST_F(DesignedLevelsTest, TeachesEveryEnemyKindOneLevelAtATime) {
  std::set<EnemyTypes> seen;
  for (std::size_t i = 0; i < played.size(); ++i) {
    std::set<EnemyTypes> fresh;
    for (const LeveledEnemyClass& e : *played[i].enemies)
      if (!seen.contains(e.enemyType)) fresh.insert(e.enemyType);
    EXPECT_LE(fresh.size(), 1u) << "level " << i << " brings in several new kinds";
    seen.insert(fresh.begin(), fresh.end());
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kEnemyTypeCount));
}

TEST_F(DesignedLevelsTest, SomeLevelsEndWithAnInvertedWaveButNotTheFirstOnes) {
  std::size_t inverted = 0;
  for (const LevelClass& level : played) inverted += level.hasInvert ? 1 : 0;
  EXPECT_GE(inverted, 3u);
  EXPECT_LT(inverted, played.size());
  EXPECT_FALSE(played[0].hasInvert);
  EXPECT_FALSE(played[1].hasInvert);
}

}  // namespace
}  // namespace qm
