/*
 * Keeps plain running counts and writes them out by name; each spawn raises the total and its own
 * kind's count together, so the per-kind figures in the report add up to enemies_spawned.
 */
#include "round/level/LevelTallies.h"

#include <string>

#include "core/NameTables.h"
#include "platform/standins/RunReport.h"

namespace qm {

void LevelTallies::CountSpawn(EnemyTypes kind) {
  enemiesSpawned_ += 1;
  // The kind's number is the index, so it must stay below kEnemyTypeCount.
  spawnedByKind_[static_cast<size_t>(kind)] += 1;
}

void LevelTallies::Report(RunReport& report) const {
  report.Set("stars", starsCollected_);
  report.Set("levels_completed", levelsCompleted_);
  report.Set("enemies_spawned", enemiesSpawned_);
  for (int kind = 0; kind < kEnemyTypeCount; ++kind)
    report.Set("spawned_" + EnumName(static_cast<EnemyTypes>(kind)), spawnedByKind_[static_cast<size_t>(kind)]);
}

}  // namespace qm
