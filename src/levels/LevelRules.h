// LevelRules: the levels built by rule once the designed ones are used up. The level
// number sets a tier (0 up to level 69, 1 up to 139, 2 up to 209, 3 from 210 on) that
// raises the stars, the enemies at once and the hardest kinds of the first two entries;
// the rest of the spawn table is the same for every built level. The numbers designers tune
// come from assets/levels/level_rules.json (documented in the README there).
#pragma once

#include <filesystem>

#include "levels/LevelClass.h"

namespace qm {

class Random;

inline constexpr int kLevelsPerTier = 70;
inline constexpr int kTopTier = 3;

struct LevelRulesTunables {
  int waveCount = 5;
  float noInvertChance = 0.2f;  // a built level's last wave is inverted unless a draw falls below this
  int firstEntryPriority = 9;   // the spawn table's first two entries, drawn before the fixed ones
  int secondEntryPriority = 8;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Whole("waveCount", waveCount, 0, 1000);
    keys.Number("noInvertChance", noInvertChance, 0.0f, 1.0f);
    keys.Whole("firstEntryPriority", firstEntryPriority, -1000, 1000);
    keys.Whole("secondEntryPriority", secondEntryPriority, -1000, 1000);
  }

  static LevelRulesTunables Load(const std::filesystem::path& file);
  static const LevelRulesTunables& Game();  // the shipped file, read on first use
  static std::filesystem::path DefaultFile();
};

int LevelTier(int currentLevel);

// The draws come in a fixed order, so one seed builds one level.
LevelClass BuildLevelByRule(int currentLevel, Random& random,
                            const LevelRulesTunables& rules = LevelRulesTunables::Game());

}  // namespace qm
