// The scene "Tutorial": a round without levels, one star, and the prompts that teach the
// touch controls before the first real round.
#pragma once

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class Scene;
struct LevelSceneTunables;

inline constexpr const char* kTutorialSceneName = "Tutorial";

void BuildTutorialScene(Scene& scene, const LaunchSettings& settings);
void BuildTutorialScene(Scene& scene, const LevelSceneTunables& tunables);

}  // namespace qm
