// LevelJson: the level table as JSON, the designers' readable form of it.
//   {"levels":[{"waveCount":5,"startingStarCount":7,"maxEnemyCount":9,"startingEnemyCount":4,
//     "hasInvert":true,"enemies":[{"enemyType":0,"enemyMax":2,"spawnPriority":9,"useOnce":false}]}]}
// "enemies" is null for a level without a spawn table; "enemyType" is the kind's number
// (0 Soldior, 1 Assult, 2 Sniper, 3 Big, 4 Robot, 5 CanibalTree, 6 VacuumTree, 7 AirPlane,
// 8 wind, 9 Cloud01, 10 Cloud02, 11 Cloud03). Every key is required, no other key is allowed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelClass.h"

namespace qm {

// On one line, exactly as above (no trailing newline).
std::string LevelsToJson(const std::vector<LevelClass>& levels);

// The same document laid out for people editing it: one level per line and one spawn
// table entry per line below it; ends with a newline.
std::string LevelsToReadableJson(const std::vector<LevelClass>& levels);

// Reads either layout. On failure returns one line saying what is wrong and where (for
// example "levels[3].enemies[0].enemyType: 12 is not an enemy kind (0 to 11)"), and
// leaves `out` unchanged.
std::optional<std::string> LevelsFromJson(std::string_view text, std::vector<LevelClass>& out);

}  // namespace qm
