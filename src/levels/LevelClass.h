// LevelClass: what one level of a round holds - the stars to collect, the enemies asked
// for at its start and at most at once, the inverted last wave and the spawn table.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "levels/LeveledEnemyClass.h"

namespace qm {

struct LevelClass {
  std::int32_t waveCount = 0;  // kept and saved; play does not read it
  std::int32_t startingStarCount = 0;
  std::int32_t maxEnemyCount = 0;
  std::int32_t startingEnemyCount = 1;
  bool hasInvert = false;
  // No value: the level has no spawn table yet (a placeholder the designers still fill);
  // an empty table is a different thing, a level whose every request spawns nothing.
  std::optional<std::vector<LeveledEnemyClass>> enemies;

  friend bool operator==(const LevelClass&, const LevelClass&) = default;
};

}  // namespace qm
