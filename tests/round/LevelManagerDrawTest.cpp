// The draw of enemies from a level's spawn table: the opening wave and its pace, the
// priority groups, useOnce, spent and negative entries, the limit of enemies at once,
// and the cloud and tree limits with where those are placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LevelManagerFixture.h"

namespace qm::testing {
namespace {

using K = EnemyTypes;

struct WaveCase {
  const char* name;
  LevelClass level;
  std::vector<std::pair<double, int>> spawnedBy;  // seconds after the start, enemies on the field
  int requests;                                   // enemiesInScene once the wave is over
};

// The opening wave asks for startingEnemyCount enemies, the first at once and then one
// every 3 seconds, and stops early at maxEnemyCount or when a request spawns nothing.
TEST_F(LevelManagerTest, TheOpeningWaveComesEveryThreeSecondsUpToItsCount) {
  const WaveCase cases[] = {
      {"four asked, room for nine", Level(3, 9, 4, {Entry(K::Soldior, 10, 9)}), {{0.0, 1}, {2.9, 1}, {3.1, 2}, {6.1, 3}, {9.1, 4}, {20.0, 4}}, 4},
      {"four asked, room for two", Level(3, 2, 4, {Entry(K::Soldior, 10, 9)}), {{0.0, 1}, {3.1, 2}, {6.1, 2}, {20.0, 2}}, 3},
      {"the table runs dry", Level(3, 9, 6, {Entry(K::Soldior, 2, 9)}), {{3.1, 2}, {6.1, 2}, {20.0, 2}}, 3},
      {"one asked", Level(3, 9, 1, {Entry(K::Soldior, 10, 9)}), {{0.0, 1}, {20.0, 1}}, 1},
  };
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    double at = 0.0;
    Play({c.level, c.level});
    for (const auto& [seconds, spawned] : c.spawnedBy) {
      Seconds(seconds - at);
      at = seconds;
      EXPECT_EQ(static_cast<int>(Spawned().size()), spawned) << "at " << seconds << " s";
    }
    EXPECT_EQ(levels->enemiesInScene, c.requests);
    EXPECT_FALSE(levels->IsInvoking<&LevelManager::MakeEnemy>());
  }
}

struct DrawCase {
  const char* name;
  std::vector<LeveledEnemyClass> table;
  std::vector<std::vector<K>> order;  // spawn by spawn: the kinds each spawn may be
  std::vector<int> enemyMaxAfter;     // the table once the draw is over
};

// A request serves the highest priority group that has an entry left; within it the
// drawn entry counts down, and so does every useOnce entry of the group.
TEST_F(LevelManagerTest, RequestsServeTheHighestGroupLeftAndCountItDown) {
  const DrawCase cases[] = {
      {"groups in order", {Entry(K::Soldior, 1, 9), Entry(K::Assult, 1, 8), Entry(K::Robot, 1, 2)},
       {{K::Soldior}, {K::Assult}, {K::Robot}}, {0, 0, 0}},
      {"table order does not matter", {Entry(K::Robot, 1, 2), Entry(K::Soldior, 2, 9), Entry(K::Assult, 1, 8)},
       {{K::Soldior}, {K::Soldior}, {K::Assult}, {K::Robot}}, {0, 0, 0}},
      {"three useOnce entries give one enemy together",
       {Entry(K::Sniper, 1, 7, true), Entry(K::Big, 1, 7, true), Entry(K::Robot, 1, 7, true)},
       {{K::Sniper, K::Big, K::Robot}}, {0, 0, 0}},
      {"useOnce spends its whole group each time",
       {Entry(K::Sniper, 2, 7, true), Entry(K::Big, 3, 7, true)}, {{K::Sniper, K::Big}, {K::Sniper, K::Big}, {K::Big}}, {0, 0}},
      {"a plain entry counts only itself", {Entry(K::Soldior, 2, 9), Entry(K::Assult, 2, 9)},
       {{K::Soldior, K::Assult}, {K::Soldior, K::Assult}, {K::Soldior, K::Assult}, {K::Soldior, K::Assult}}, {0, 0}},
      {"negative priorities are never served", {Entry(K::Soldior, 5, -1), Entry(K::Big, 5, -3)}, {}, {5, 5}},
      {"priority 0 is served, below it not", {Entry(K::Soldior, 5, -1), Entry(K::Assult, 1, 0)}, {{K::Assult}}, {5, 0}},
      {"spent and negative counts are never served", {Entry(K::Soldior, 0, 9), Entry(K::Big, -2, 9), Entry(K::Robot, 1, 1)},
       {{K::Robot}}, {0, -2, 0}},
      {"an empty table", {}, {}, {}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelClass level = Level(3, 20, 20, c.table);
    Play({level, level});
    Seconds(3.0 * static_cast<double>(c.order.size() + 1));
    const std::vector<K> spawned = Spawned();
    ASSERT_EQ(spawned.size(), c.order.size());
    for (size_t i = 0; i < spawned.size(); ++i) {
      const auto& allowed = c.order[i];
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), spawned[i]), allowed.end()) << "spawn " << i;
    }
    ASSERT_TRUE(levels->Levels[0].enemies);
    std::vector<int> after;
    for (const LeveledEnemyClass& entry : *levels->Levels[0].enemies) after.push_back(entry.enemyMax);
    EXPECT_EQ(after, c.enemyMaxAfter);
    EXPECT_EQ(levels->draw.proirety, 0) << "nothing is left waiting";
  }
}

// In a group mixing both, every spawn counts the useOnce entries down and, of the plain
// ones, only the entry drawn.
TEST_F(LevelManagerTest, UseOnceEntriesFallWithEverySpawnPlainOnesOnlyWhenDrawn) {
  Play({Level(3, 20, 1, {Entry(K::Soldior, 5, 7), Entry(K::Sniper, 5, 7, true), Entry(K::Big, 5, 7)}), Level(3, 1, 1, {})});
  const std::vector<LeveledEnemyClass>& table = *levels->Levels[0].enemies;
  std::vector<int> before = {5, 5, 5};
  for (int spawn = 0; spawn < 4; ++spawn) {
    if (spawn > 0) levels->MakeEnemy();
    ASSERT_EQ(Spawned().size(), static_cast<size_t>(spawn + 1));
    const K drawn = Spawned().back();
    EXPECT_EQ(table[0].enemyMax, before[0] - (drawn == K::Soldior ? 1 : 0)) << "spawn " << spawn;
    EXPECT_EQ(table[1].enemyMax, before[1] - 1) << "spawn " << spawn;
    EXPECT_EQ(table[2].enemyMax, before[2] - (drawn == K::Big ? 1 : 0)) << "spawn " << spawn;
    before = {table[0].enemyMax, table[1].enemyMax, table[2].enemyMax};
  }
}

// At the limit a request raises the counter and spawns nothing; its candidates wait, and
// the next request adds its group again, so the waiting entry is drawn twice over.
TEST_F(LevelManagerTest, ARequestAtTheLimitSpawnsNothingAndItsCandidatesWait) {
  Play({Level(5, 1, 1, {Entry(K::Soldior, 10, 9)}), Level(5, 1, 1, {})});
  ASSERT_EQ(Spawned().size(), 1u);
  levels->MakeEnemy();  // a star was taken while the field was full
  EXPECT_EQ(levels->enemiesInScene, 2);
  EXPECT_EQ(Spawned().size(), 1u);
  EXPECT_EQ(levels->draw.currentEnemeies.size(), 1u);
  EXPECT_EQ(levels->draw.proirety, 9);

  levels->RemoveEnemy(levels->enemiesInLevel[0].get(), true);  // one enemy goes
  EXPECT_EQ(levels->enemiesInScene, 1);
  levels->MakeEnemy();  // the counter is at the limit again: still no room
  EXPECT_EQ(levels->enemiesInScene, 2);
  EXPECT_EQ(levels->draw.currentEnemeies.size(), 2u) << "the same entry stands twice";
  EXPECT_EQ(Spawned().size(), 0u);

  levels->enemiesInScene = 0;  // as if the field had emptied
  levels->MakeEnemy();          // appends the entry a third time, and now there is room
  ASSERT_EQ(Spawned().size(), 1u);
  EXPECT_EQ((*levels->Levels[0].enemies)[0].enemyMax, 10 - 1 - 3) << "every appearance counted down";
  EXPECT_TRUE(levels->draw.currentEnemeies.empty());
}

TEST_F(LevelManagerTest, ALevelWithoutASpawnTableBringsNoEnemy) {
  LevelClass bare = Level(3, 5, 3, {});
  bare.enemies.reset();
  Play({bare, bare});
  Seconds(10.0);
  EXPECT_TRUE(Spawned().empty());
  EXPECT_EQ(levels->enemiesInScene, 1);
  EXPECT_TRUE(levels->stars.Star) << "the star is there all the same";
}

struct LimitCase {
  const char* name;
  K kind;
  int placed;    // how many the level takes
  bool isCloud;
};

// Three clouds and four trees at most in a level, each at its own spawn point; asking for
// one more spends the entry and makes a new request at once.
TEST_F(LevelManagerTest, CloudsAndTreesStopAtTheirLimitsEachOnItsOwnPoint) {
  const LimitCase cases[] = {
      {"clouds", K::Cloud02, 3, true},
      {"cannibal trees", K::CanibalTree, 4, false},
      {"vacuum trees", K::VacuumTree, 4, false},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelClass level = Level(3, 20, 20, {Entry(c.kind, 10, 9), Entry(K::Soldior, 1, 1)});
    Play({level, level, level});
    Seconds(3.0 * (c.placed + 3));
    EXPECT_EQ(Count(c.kind), c.placed);
    EXPECT_EQ(Count(K::Soldior), 1) << "the refused draw asked again at once, for the next group";
    EXPECT_EQ((*levels->Levels[0].enemies)[0].enemyMax, 0);
    EXPECT_EQ(c.isCloud ? levels->spawnPoints.cloudCount : levels->spawnPoints.treeCount, c.placed);
    std::set<int> points;
    for (const Ref<EnemyAIBase>& each : levels->enemiesInLevel) {
      if (each->enemyType != c.kind) continue;
      const Vec3 at = each->transform().position();
      const HazardSpawnPoints::Wiring& plots = levels->spawnPoints.wiring();
      const std::vector<Ref<GameObject>>& spots = c.isCloud ? plots.cloudSpawnPoints : plots.treeSpawnPoints;
      const float reach = c.isCloud ? 1.5f : 1.0f;
      int nearest = -1;
      for (size_t p = 0; p < spots.size(); ++p)
        if (std::abs(at.x - spots[p]->transform().localPosition.x) <= reach) nearest = static_cast<int>(p);
      EXPECT_GE(nearest, 0) << "x " << at.x;
      points.insert(nearest);
      if (c.isCloud) {
        EXPECT_GE(at.y, 8.0f);
        EXPECT_LE(at.y, 11.0f);
      } else {
        const float lift = c.kind == K::VacuumTree ? 1.2f : 0.0f;
        EXPECT_GE(at.y, -1.7f + lift - 1e-4f);
        EXPECT_LE(at.y, -1.4f + lift + 1e-4f);
        EXPECT_EQ(each->transform().localScale.x < 0.0f, at.x > 0.0f) << "trees right of the middle face left";
      }
    }
    EXPECT_EQ(static_cast<int>(points.size()), c.placed) << "one per point";
    levels->CancelInvoke();
    levels->NextLevel();  // all points are free again, and the next level's first one takes one
    EXPECT_EQ(levels->spawnPoints.cloudCount, c.isCloud ? 1 : 0);
    EXPECT_EQ(levels->spawnPoints.treeCount, c.isCloud ? 0 : 1);
    EXPECT_EQ(levels->spawnPoints.cloudSpawnInLevel.size(), c.isCloud ? 2u : 3u);
    EXPECT_EQ(levels->spawnPoints.treeSpawnInLevel.size(), c.isCloud ? 4u : 3u);
  }
}

TEST_F(LevelManagerTest, EnemiesStartWhereTheirKindBelongsWithTheLevelsDifficulty) {
  const LevelClass level = Level(3, 20, 20, {Entry(K::AirPlane, 1, 9), Entry(K::Big, 1, 8), Entry(K::Cloud01, 1, 7)});
  Play({level, level, level, level, level, level, level, level}, 3);
  // Where each one appeared, read in the frame it came: the soldiers walk off later.
  std::vector<Vec3> startedAt;
  for (int frame = 0; frame < 7 * 60; ++frame) {
    Frames(1);
    for (size_t i = startedAt.size(); i < levels->enemiesInLevel.size(); ++i)
      startedAt.push_back(levels->enemiesInLevel[i]->transform().position());
  }
  ASSERT_EQ(Spawned(), (std::vector<K>{K::AirPlane, K::Big, K::Cloud01}));
  ASSERT_EQ(startedAt.size(), 3u);
  const Vec3 plane = startedAt[0];
  EXPECT_EQ(plane.x, 17.0f);
  EXPECT_GE(plane.y, 7.0f);
  EXPECT_LE(plane.y, 10.0f);
  EXPECT_EQ(plane.z, -0.25f);
  const Vec3 big = startedAt[1];
  EXPECT_EQ(big.y, 0.0f);
  EXPECT_EQ(big.x, std::round(big.x));
  EXPECT_GE(big.x, -9.0f);
  EXPECT_LE(big.x, 8.0f);
  for (const Ref<EnemyAIBase>& each : levels->enemiesInLevel) {
    EXPECT_FLOAT_EQ(each->difficulty, 3.0f / 6.0f + 1.0f);
    EXPECT_TRUE(each->gameObject().transform().localRotation == IdentityRotation());
  }
  // A cloud keeps its entry's kind whichever cloud template was drawn.
  EXPECT_EQ(levels->enemiesInLevel[2]->enemyType, K::Cloud01);
}

}  // namespace
}  // namespace qm::testing
