// GameScenes: registers every scene of the game with the engine.
#pragma once

#include <string_view>
#include <vector>

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class Engine;

inline constexpr std::string_view kStartSceneName = "Start";

void RegisterGameScenes(Engine& engine, const LaunchSettings& settings);
// The scene names this build has, in the order players meet them.
std::vector<std::string_view> GameSceneNames();

}  // namespace qm
