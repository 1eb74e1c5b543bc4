// LevelRules: the tier and the draws of a level built by rule.
#include "levels/LevelRules.h"

#include "platform/base/Random.h"

namespace qm {
namespace {

using Kind = EnemyTypes;

constexpr int kBuiltWaveCount = 5;
constexpr float kNoInvertChance = 0.2f;
constexpr int kFirstEntryPriority = 9;
constexpr int kSecondEntryPriority = 8;

// Entries 2 to 9: one of the three priority-7 kinds, two of the priority-6 group, then a
// cloud and an aircraft.
const LeveledEnemyClass kFixedEntries[] = {
    {Kind::Sniper, 1, 7, true},      {Kind::Big, 1, 7, true},        {Kind::Robot, 1, 7, true},
    {Kind::CanibalTree, 2, 6, true}, {Kind::VacuumTree, 2, 6, true}, {Kind::Cloud01, 2, 6, true},
    {Kind::AirPlane, 1, 2, true},    {Kind::Cloud01, 1, 3, true},
};

LeveledEnemyClass FirstEntry(int tier, Random& random) {
  static constexpr Kind kKinds[] = {Kind::Soldior, Kind::Sniper, Kind::CanibalTree, Kind::Robot};
  const Kind kind = kKinds[random.Range(0, 4)];
  const int enemyMax = kind == Kind::Soldior ? random.Range(1, 3) : random.Range(1, tier + 2);
  return {kind, enemyMax, kFirstEntryPriority, false};
}

LeveledEnemyClass SecondEntry(int tier, Random& random) {
  const int d = random.Range(0, tier + 3);
  if (d == 0) return {Kind::Assult, random.Range(1, 3), kSecondEntryPriority, false};
  const Kind kind = d == 1 ? Kind::AirPlane : Kind::Big;
  return {kind, random.Range(1, tier + 2), kSecondEntryPriority, false};
}

}  // namespace

int LevelTier(int currentLevel) { return currentLevel < kLevelsPerTier * (kTopTier + 1) ? currentLevel / kLevelsPerTier : kTopTier; }

LevelClass BuildLevelByRule(int currentLevel, Random& random) {
  const int tier = LevelTier(currentLevel);
  LevelClass level;
  level.waveCount = kBuiltWaveCount;
  level.startingStarCount = random.Range(5, 11 + 2 * tier);
  level.maxEnemyCount = random.Range(tier + 5, 12);
  level.startingEnemyCount = random.Range(4, tier + 8);
  level.hasInvert = random.value() > kNoInvertChance;
  std::vector<LeveledEnemyClass> table;
  table.push_back(FirstEntry(tier, random));
  table.push_back(SecondEntry(tier, random));
  table.insert(table.end(), std::begin(kFixedEntries), std::end(kFixedEntries));
  level.enemies = std::move(table);
  return level;
}

}  // namespace qm
