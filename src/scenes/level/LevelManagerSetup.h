// LevelManagerSetup: what the scene "Level" gives its level manager: the enemy templates
// (one per kind, indexed by the kind's value), the star and its off-screen arrow, the
// cloud and tree spawn points, and the designed level table from assets/levels.
#pragma once

#include <filesystem>
#include <vector>

#include "levels/LevelClass.h"
#include "platform/engine/GameObject.h"

namespace qm {

class GameManager;
class LevelManager;
class Scene;
struct RoundPacingDef;
struct ScoringDef;

struct LevelContent {
  std::vector<Ref<GameObject>> enemyPrefabs;  // kEnemyTypeCount templates, by kind
  Ref<GameObject> starPrefab;
  Ref<GameObject> pointIndicator;
  std::vector<Ref<GameObject>> cloudSpawnPoints;
  std::vector<Ref<GameObject>> treeSpawnPoints;
  std::vector<LevelClass> levels;
};

// The game's designed table.
std::filesystem::path DesignedLevelsFile();

// The table in `file`. A missing or malformed file is reported with its name and gives a
// table of one level without a spawn table, so every level is then built by rule.
std::vector<LevelClass> LoadDesignedLevels(const std::filesystem::path& file);

// Registers the templates with the scene, creates the spawn points and the arrow, and
// reads the table.
LevelContent BuildLevelContent(Scene& scene, const std::filesystem::path& designedLevels);

// Everything above handed to the level manager in one wiring, with the round's pacing and
// scoring, its level banner, the god-mode skip button and the controls of the round's
// rating panel (each answer but "rate now" resumes the round and goes on to the next level;
// so does the done button after rating).
void SetUpLevelManager(Scene& scene, LevelManager& levels, GameManager& round, GameObject* rateReviewPanel,
                       const std::filesystem::path& designedLevels, const RoundPacingDef& pacing,
                       const ScoringDef& scoring);

}  // namespace qm
