// LeveledEnemyClass: one entry of a level's spawn table - which enemy kind it gives, how
// many more spawns it may still give and the priority group it is drawn in.
#pragma once

#include <cstdint>

#include "core/Enumerations.h"

namespace qm {

// The number of enemy kinds; their values index the level manager's enemy templates.
inline constexpr int kEnemyTypeCount = 12;
static_assert(static_cast<int>(EnemyTypes::Cloud03) == kEnemyTypeCount - 1);

struct LeveledEnemyClass {
  using EnemyTypes = qm::EnemyTypes;  // the kinds belong to the entry in the game's data

  EnemyTypes enemyType = EnemyTypes::Soldior;
  // Spawns this entry may still give in the level; 0 and below mean spent. Play counts it down.
  std::int32_t enemyMax = 0;
  // Entries of equal priority form a group; only the highest eligible group is drawn from.
  std::int32_t spawnPriority = 0;
  // Set: every spawn of the entry's group counts against it, not only its own.
  bool useOnce = false;

  friend bool operator==(const LeveledEnemyClass&, const LeveledEnemyClass&) = default;
};

// True for the values that name an enemy kind (0 to 11).
constexpr bool IsEnemyType(std::int64_t value) { return value >= 0 && value < kEnemyTypeCount; }

}  // namespace qm
