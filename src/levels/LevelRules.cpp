// LevelRules: the tier and the draws of a level built by rule.
#include "levels/LevelRules.h"

#include "platform/base/Random.h"
#include "platform/base/TunableFile.h"

namespace qm {
namespace {

using Kind = EnemyTypes;

// Entries 2 to 9: one of the three priority-7 kinds, two of the priority-6 group, then a
// cloud and an aircraft.
const LeveledEnemyClass kFixedEntries[] = {
    {Kind::Sniper, 1, 7, true},      {Kind::Big, 1, 7, true},        {Kind::Robot, 1, 7, true},
    {Kind::CanibalTree, 2, 6, true}, {Kind::VacuumTree, 2, 6, true}, {Kind::Cloud01, 2, 6, true},
    {Kind::AirPlane, 1, 2, true},    {Kind::Cloud01, 1, 3, true},
};

// Random::Range on integers excludes its upper bound, so the four kinds are drawn from 0 to 3. A
// Soldior gets a maximum of 1 or 2 at any tier; the others get 1 to tier + 1, which at tier 0 is
// 1.
LeveledEnemyClass FirstEntry(int tier, int priority, Random& random) {
  static constexpr Kind kKinds[] = {Kind::Soldior, Kind::Sniper, Kind::CanibalTree, Kind::Robot};
  const Kind kind = kKinds[random.Range(0, 4)];
  const int enemyMax = kind == Kind::Soldior ? random.Range(1, 3) : random.Range(1, tier + 2);
  return {kind, enemyMax, priority, false};
}

LeveledEnemyClass SecondEntry(int tier, int priority, Random& random) {
  // Draws 0 to tier + 2. At tier 0 that is one value each for Assult, AirPlane and Big; at tier 1
  // there are four values and Big takes two of them, so it grows more likely as the tier rises.
  const int d = random.Range(0, tier + 3);
  if (d == 0) return {Kind::Assult, random.Range(1, 3), priority, false};
  const Kind kind = d == 1 ? Kind::AirPlane : Kind::Big;
  return {kind, random.Range(1, tier + 2), priority, false};
}

}  // namespace

LevelRulesTunables LevelRulesTunables::Load(const std::filesystem::path& file) {
  return LoadTunableFile<LevelRulesTunables>(file);
}

const LevelRulesTunables& LevelRulesTunables::Game() {
  // Read on the first call and kept for the rest of the run, so later edits to the file have no
  // effect until a restart.
  static const LevelRulesTunables rules = Load(DefaultFile());
  return rules;
}

std::filesystem::path LevelRulesTunables::DefaultFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "levels" / "level_rules.json";
}

// Integer division gives the tier; levels past the end of the top tier's span stay at kTopTier.
int LevelTier(int currentLevel) { return currentLevel < kLevelsPerTier * (kTopTier + 1) ? currentLevel / kLevelsPerTier : kTopTier; }

// All draws come from the one random source in a fixed order. Adding, removing or moving a draw
// shifts those after it, so the same random sequence would build a different level.
LevelClass BuildLevelByRule(int currentLevel, Random& random, const LevelRulesTunables& rules) {
  const int tier = LevelTier(currentLevel);
  LevelClass level;
  level.waveCount = rules.waveCount;
  // Tier 0 gives 5 to 10 stars, tier 1 gives 5 to 12.
  level.startingStarCount = random.Range(5, 11 + 2 * tier);
  // The lower end rises with the tier while the top stays at 11: 5 to 11 at tier 0, 6 to 11 at
  // tier 1. The range needs a tier below 7 to hold any value.
  level.maxEnemyCount = random.Range(tier + 5, 12);
  level.startingEnemyCount = random.Range(4, tier + 8);
  // A higher noInvertChance makes inverted levels rarer; a draw equal to it counts as not
  // inverted.
  level.hasInvert = random.value() > rules.noInvertChance;
  std::vector<LeveledEnemyClass> table;
  table.push_back(FirstEntry(tier, rules.firstEntryPriority, random));
  table.push_back(SecondEntry(tier, rules.secondEntryPriority, random));
  // Brings the table to ten entries. The two drawn ones come first and may be used repeatedly; the
  // eight fixed ones are marked useOnce.
  table.insert(table.end(), std::begin(kFixedEntries), std::end(kFixedEntries));
  level.enemies = std::move(table);
  return level;
}

}  // namespace qm
