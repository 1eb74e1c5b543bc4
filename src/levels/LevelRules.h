// LevelRules: the levels built by rule once the designed ones are used up. The level
// number sets a tier (0 up to level 69, 1 up to 139, 2 up to 209, 3 from 210 on) that
// raises the stars, the enemies at once and the hardest kinds of the first two entries;
// the rest of the spawn table is the same for every built level.
#pragma once

#include "levels/LevelClass.h"

namespace qm {

class Random;

inline constexpr int kLevelsPerTier = 70;
inline constexpr int kTopTier = 3;

int LevelTier(int currentLevel);

// The draws come in a fixed order, so one seed builds one level.
LevelClass BuildLevelByRule(int currentLevel, Random& random);

}  // namespace qm
