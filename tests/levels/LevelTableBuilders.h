// Short builders for the level tables the level-manager tests write.
#pragma once

#include <utility>
#include <vector>

#include "levels/LevelClass.h"

namespace qm::testing {

// The braces fill LeveledEnemyClass in member order, so its members must stay in this order.
inline LeveledEnemyClass Entry(EnemyTypes kind, int enemyMax, int priority, bool useOnce = false) {
  return {kind, enemyMax, priority, useOnce};
}

// Fields are set by name, and the table is moved in, not copied again. waveCount is fixed at 1.
inline LevelClass Level(int stars, int maxEnemies, int startingEnemies, std::vector<LeveledEnemyClass> table,
                        bool hasInvert = false) {
  LevelClass level;
  level.waveCount = 1;
  level.startingStarCount = stars;
  level.maxEnemyCount = maxEnemies;
  level.startingEnemyCount = startingEnemies;
  level.hasInvert = hasInvert;
  level.enemies = std::move(table);
  return level;
}

}  // namespace qm::testing
