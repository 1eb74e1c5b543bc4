// The scene "Level": one round. The round controller and everything it is wired to: the
// head and follower templates, the hearts, the level manager, the follow camera, the
// world-space and screen canvases with their panels, and the round's audio.
#pragma once

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class GameManager;
class Scene;
struct LevelSceneTunables;

inline constexpr const char* kLevelSceneName = "Level";

// Reads assets/round/round.json. A round started directly (without the start-up scene)
// first gets the services registry for the launch's store target.
void BuildLevelScene(Scene& scene, const LaunchSettings& settings);
void BuildLevelScene(Scene& scene, const LevelSceneTunables& tunables);
// The round and its screens, wired in one go; the tutorial's round has no level manager.
// Reads assets/round/scoring.json and pacing.json.
GameManager& BuildRound(Scene& scene, const LevelSceneTunables& tunables, bool tutorial);

}  // namespace qm
