// Levels built by rule: the tier by level number, the range of every draw per tier (both
// ends reached, never passed), the fixed entries, the order in which a built level serves
// its kinds, and when the manager builds one instead of playing a designed level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelManagerFixture.h"
#include "levels/LevelRules.h"
#include "platform/base/Random.h"

namespace qm::testing {
namespace {

using K = EnemyTypes;

TEST(LevelRulesTest, TheTierRisesEverySeventyLevelsUpToThree) {
  // The pairs sit on both sides of each step: 69 is still tier 0 and 70 is tier 1, and the same
  // holds at 139/140 and 209/210. A fourth step would fall at 280, so 279, 280 and 5000 together
  // show that the tier stays at 3.
  const std::pair<int, int> cases[] = {{0, 0},   {69, 0},  {70, 1},  {139, 1}, {140, 2}, {209, 2},
                                       {210, 3}, {279, 3}, {280, 3}, {281, 3}, {5000, 3}};
  for (const auto& [level, tier] : cases) EXPECT_EQ(LevelTier(level), tier) << "level " << level;
}

struct Span {
  int low, high;  // both reached, nothing outside
};

// The keys of the two maps are the full set of kinds that may be drawn for that entry, because the
// test compares their number as well as each kind's range.
struct TierCase {
  int level;
  Span stars, maxEnemies, startingEnemies;
  std::map<K, Span> firstEntry;   // kind: its enemyMax
  std::map<K, Span> secondEntry;
};

// Keeps the extremes of the values it is given. `Is` compares both ends for equality, so a range
// that is never fully reached fails just like one that is exceeded.
class Observed {
 public:
  void Add(int value) {
    low_ = std::min(low_, value);
    high_ = std::max(high_, value);
  }
  bool Is(Span span) const { return low_ == span.low && high_ == span.high; }
  std::string Text() const { return std::to_string(low_) + ".." + std::to_string(high_); }

 private:
  // The bounds start crossed, far outside the values drawn here, so the first `Add` sets both of
  // them. An object that was given nothing matches none of the expected spans.
  int low_ = 1 << 30;
  int high_ = -(1 << 30);
};

TEST(LevelRulesTest, EachTierDrawsWithinItsOwnRanges) {
  const std::map<K, Span> tier0First = {{K::Soldior, {1, 2}}, {K::Sniper, {1, 1}}, {K::CanibalTree, {1, 1}}, {K::Robot, {1, 1}}};
  const std::map<K, Span> tier0Second = {{K::Assult, {1, 2}}, {K::AirPlane, {1, 1}}, {K::Big, {1, 1}}};
  // Tiers 0 and 3 appear with two levels each, to show that the ranges depend on the tier and not
  // on the level number itself.
  const TierCase cases[] = {
      {0, {5, 10}, {5, 11}, {4, 7}, tier0First, tier0Second},
      {69, {5, 10}, {5, 11}, {4, 7}, tier0First, tier0Second},
      {70, {5, 12}, {6, 11}, {4, 8},
       {{K::Soldior, {1, 2}}, {K::Sniper, {1, 2}}, {K::CanibalTree, {1, 2}}, {K::Robot, {1, 2}}},
       {{K::Assult, {1, 2}}, {K::AirPlane, {1, 2}}, {K::Big, {1, 2}}}},
      {209, {5, 14}, {7, 11}, {4, 9},
       {{K::Soldior, {1, 2}}, {K::Sniper, {1, 3}}, {K::CanibalTree, {1, 3}}, {K::Robot, {1, 3}}},
       {{K::Assult, {1, 2}}, {K::AirPlane, {1, 3}}, {K::Big, {1, 3}}}},
      {210, {5, 16}, {8, 11}, {4, 10},
       {{K::Soldior, {1, 2}}, {K::Sniper, {1, 4}}, {K::CanibalTree, {1, 4}}, {K::Robot, {1, 4}}},
       {{K::Assult, {1, 2}}, {K::AirPlane, {1, 4}}, {K::Big, {1, 4}}}},
      {900, {5, 16}, {8, 11}, {4, 10},
       {{K::Soldior, {1, 2}}, {K::Sniper, {1, 4}}, {K::CanibalTree, {1, 4}}, {K::Robot, {1, 4}}},
       {{K::Assult, {1, 2}}, {K::AirPlane, {1, 4}}, {K::Big, {1, 4}}}},
  };
  // Both ends of every range must turn up, so the count has to be generous. It also steadies the
  // share of inverted levels: at 0.8 over 3000 builds the standard deviation is about 0.007, well
  // inside the tolerance of 0.04.
  constexpr int kBuilds = 3000;
  for (const TierCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // A seed fixed by the level makes each run repeatable, while levels of the same tier still
    // start from different seeds.
    Random random(static_cast<uint64_t>(c.level) + 11);
    Observed stars, maxEnemies, starting;
    std::map<K, Observed> first, second;
    int inverted = 0;
    for (int i = 0; i < kBuilds; ++i) {
      const LevelClass level = BuildLevelByRule(c.level, random);
      EXPECT_EQ(level.waveCount, 5);
      stars.Add(level.startingStarCount);
      maxEnemies.Add(level.maxEnemyCount);
      starting.Add(level.startingEnemyCount);
      inverted += level.hasInvert ? 1 : 0;
      ASSERT_TRUE(level.enemies);
      ASSERT_EQ(level.enemies->size(), 10u);
      const LeveledEnemyClass& e0 = (*level.enemies)[0];
      const LeveledEnemyClass& e1 = (*level.enemies)[1];
      EXPECT_EQ(e0.spawnPriority, 9);
      EXPECT_EQ(e1.spawnPriority, 8);
      EXPECT_FALSE(e0.useOnce || e1.useOnce);
      // Indexing creates the kind's record the first time it is drawn, so after the loop the map's
      // keys are exactly the kinds seen.
      first[e0.enemyType].Add(e0.enemyMax);
      second[e1.enemyType].Add(e1.enemyMax);
    }
    EXPECT_TRUE(stars.Is(c.stars)) << "stars " << stars.Text();
    EXPECT_TRUE(maxEnemies.Is(c.maxEnemies)) << "at once " << maxEnemies.Text();
    EXPECT_TRUE(starting.Is(c.startingEnemies)) << "opening wave " << starting.Text();
    EXPECT_NEAR(static_cast<double>(inverted) / kBuilds, 0.8, 0.04) << "an inverted last wave in four of five";
    // The size is checked before the lookups because `first[kind]` would add a missing kind. With
    // equal sizes and every expected kind matching its span, no other kind can have been drawn.
    ASSERT_EQ(first.size(), c.firstEntry.size());
    for (const auto& [kind, span] : c.firstEntry)
      EXPECT_TRUE(first[kind].Is(span)) << "first entry kind " << static_cast<int>(kind) << " " << first[kind].Text();
    ASSERT_EQ(second.size(), c.secondEntry.size());
    for (const auto& [kind, span] : c.secondEntry)
      EXPECT_TRUE(second[kind].Is(span)) << "second entry kind " << static_cast<int>(kind) << " " << second[kind].Text();
  }
}

TEST(LevelRulesTest, EntriesTwoToNineAreTheSameForEveryBuiltLevel) {
  const std::vector<LeveledEnemyClass> fixed = {
      {K::Sniper, 1, 7, true},      {K::Big, 1, 7, true},        {K::Robot, 1, 7, true},
      {K::CanibalTree, 2, 6, true}, {K::VacuumTree, 2, 6, true}, {K::Cloud01, 2, 6, true},
      {K::AirPlane, 1, 2, true},    {K::Cloud01, 1, 3, true},
  };
  Random random(3);
  // One level from each tier, 0 to 3. The generator runs on between them, so the fixed entries are
  // also compared after different earlier draws.
  for (const int level : {0, 75, 150, 400}) {
    const LevelClass built = BuildLevelByRule(level, random);
    const std::vector<LeveledEnemyClass> rest(built.enemies->begin() + 2, built.enemies->end());
    EXPECT_EQ(rest, fixed) << "level " << level;
  }
}

// Played out, a built level serves its first entry, its second, one of the priority-7
// kinds, two of the priority-6 group, a cloud and last an aircraft.
TEST_F(LevelManagerTest, ABuiltLevelServesItsGroupsInPriorityOrder) {
  Random random(5);
  for (int round = 0; round < 6; ++round) {
    // The levels run from 0 to 100, which keeps to tiers 0 and 1. There the first entry brings at
    // most two trees, and two more may come from the priority-6 group: four, just within the limit
    // for a level. A higher tier could ask for a fifth, which would be refused and upset the
    // expected list.
    LevelClass built = BuildLevelByRule(round * 20, random);
    // At most 2 + 2 + 5 = 9 enemies come from the table here, so with 30 for both values the wave
    // ends because the table is spent and not because of a limit.
    built.maxEnemyCount = 30;
    built.startingEnemyCount = 30;
    // Copies, so that the expected list uses the counts from before play, when spawning counts
    // entries down.
    const LeveledEnemyClass e0 = (*built.enemies)[0];
    const LeveledEnemyClass e1 = (*built.enemies)[1];
    // The second level is needed because the last element of the table is replaced by a newly
    // built one. With it there, index 0 is played as prepared above.
    Play({built, Level(3, 1, 1, {})});
    Seconds(3.0 * 16);
    std::vector<std::vector<K>> expected;
    for (int i = 0; i < e0.enemyMax; ++i) expected.push_back({e0.enemyType});
    for (int i = 0; i < e1.enemyMax; ++i) expected.push_back({e1.enemyType});
    // Three `useOnce` entries with a count of 1 share this priority, so a single spawn spends them
    // all and they fill one place. The priority-6 entries have a count of 2 and fill two.
    expected.push_back({K::Sniper, K::Big, K::Robot});
    expected.push_back({K::CanibalTree, K::VacuumTree, K::Cloud01});
    expected.push_back({K::CanibalTree, K::VacuumTree, K::Cloud01});
    expected.push_back({K::Cloud01});
    expected.push_back({K::AirPlane});
    const std::vector<K> spawned = Spawned();
    ASSERT_EQ(spawned.size(), expected.size()) << "round " << round;
    for (size_t i = 0; i < spawned.size(); ++i)
      EXPECT_NE(std::find(expected[i].begin(), expected[i].end(), spawned[i]), expected[i].end())
          << "round " << round << " spawn " << i;
  }
}

struct SelectionCase {
  const char* name;
  int tableSize;
  int savedLevel;
  int levelSelector;
  bool built;
};

// The last designed level is already built by rule, and so is every level past it, each
// replacing the table's last element.
TEST_F(LevelManagerTest, LevelsFromTheLastDesignedOneOnAreBuiltByRule) {
  // The expected index is the saved level capped at the last element: level 40 in a table of five
  // gives 4. A level is built as soon as that last index is reached.
  const SelectionCase cases[] = {
      {"first of many", 5, 0, 0, false},
      {"one before the last", 5, 3, 3, false},
      {"the last designed one", 5, 4, 4, true},
      {"beyond the table", 5, 40, 4, true},
      {"a table of one", 1, 0, 0, true},
      {"a table of one, later", 1, 12, 0, true},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Levels repeat between cases, so old lines would mislead: the first case logs "Current Level:
    // 0", which the table of one, also at level 0, must not log.
    logLines.clear();
    const LevelClass designed = Level(2, 3, 1, {Entry(K::Soldior, 1, 9)});
    Play(std::vector<LevelClass>(static_cast<size_t>(c.tableSize), designed), c.savedLevel);
    EXPECT_EQ(levels->currentLevel, c.savedLevel);
    EXPECT_EQ(levels->levelSelector, c.levelSelector);
    EXPECT_EQ(levels->Levels.size(), static_cast<size_t>(c.tableSize));
    // Built levels have a `waveCount` of 5, so the designed level must use another value for this
    // to tell them apart.
    const bool isBuilt = levels->Levels[static_cast<size_t>(c.levelSelector)].waveCount == 5;
    EXPECT_EQ(isBuilt, c.built);
    EXPECT_TRUE(Logged("Current LeveL: " + std::to_string(c.savedLevel)));
    EXPECT_TRUE(Logged("Current Level: " + std::to_string(c.savedLevel) + " Level Selector: " +
                       std::to_string(c.levelSelector)));
    EXPECT_EQ(Logged("Making Procedural Level: " + std::to_string(c.savedLevel)), c.built);
    // `Logged` compares whole lines, so the longer line with the selector does not count as this
    // one.
    EXPECT_EQ(Logged("Current Level: " + std::to_string(c.savedLevel)), !c.built);
  }
}

TEST_F(LevelManagerTest, EveryLaterLevelReplacesTheBuiltOneAgain) {
  Play({Level(2, 3, 1, {Entry(K::Soldior, 1, 9)})});
  for (int level = 1; level <= 3; ++level) {
    levels->NextLevel();
    EXPECT_EQ(levels->currentLevel, level);
    EXPECT_EQ(levels->levelSelector, 0);
    EXPECT_EQ(levels->Levels.size(), 1u);
    EXPECT_EQ(levels->Levels[0].waveCount, 5);
    EXPECT_TRUE(Logged("Making Procedural Level: " + std::to_string(level)));
  }
}

// Candidates still waiting when the level is replaced by a new built one stay in the draw
// of the next request, as entries of the level they came from.
TEST_F(LevelManagerTest, CandidatesWaitingOverAReplacedLevelStayDrawable) {
  Play({Level(2, 3, 1, {Entry(K::Soldior, 1, 9)})});
  LevelClass& built = levels->Levels[0];
  // With the limit at the current count, the next request leaves its candidates waiting instead of
  // spawning one.
  built.maxEnemyCount = levels->enemiesInScene;  // the field is full
  levels->MakeEnemy();
  const size_t waiting = levels->draw.currentEnemeies.size();
  ASSERT_GT(waiting, 0u);
  std::vector<K> waitingKinds;
  // The waiting list holds pointers to table entries, so the kinds are copied out before
  // `NextLevel` replaces that level.
  for (const LeveledEnemyClass* entry : levels->draw.currentEnemeies) waitingKinds.push_back(entry->enemyType);
  const size_t before = Spawned().size();
  levels->NextLevel();
  EXPECT_TRUE(levels->draw.currentEnemeies.empty()) << "the new level's first request drew from them all";
  ASSERT_EQ(Spawned().size(), before + 1);
  const K drawn = Spawned().back();
  const bool fromOld = std::find(waitingKinds.begin(), waitingKinds.end(), drawn) != waitingKinds.end();
  const bool fromNew = levels->Levels[0].enemies->front().enemyType == drawn;  // its top group
  EXPECT_TRUE(fromOld || fromNew) << static_cast<int>(drawn);
}

}  // namespace
}  // namespace qm::testing
