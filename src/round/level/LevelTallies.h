// LevelTallies: what the level manager did this round, for the run report: stars taken,
// levels completed, enemies spawned in all and by kind ("spawned_Soldior" ...).
#pragma once

#include <array>
#include <cstddef>

#include "levels/LeveledEnemyClass.h"

namespace qm {

class RunReport;

class LevelTallies {
 public:
  int starsCollected() const { return starsCollected_; }
  int levelsCompleted() const { return levelsCompleted_; }
  int enemiesSpawned() const { return enemiesSpawned_; }
  int enemiesSpawned(EnemyTypes kind) const { return spawnedByKind_[static_cast<std::size_t>(kind)]; }

  void CountStar() { starsCollected_ += 1; }
  void CountLevel() { levelsCompleted_ += 1; }
  void CountSpawn(EnemyTypes kind);
  void Report(RunReport& report) const;

 private:
  int starsCollected_ = 0;
  int levelsCompleted_ = 0;
  int enemiesSpawned_ = 0;
  std::array<int, kEnemyTypeCount> spawnedByKind_{};
};

}  // namespace qm
