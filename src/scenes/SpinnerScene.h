// The scene "Spinner": the slot machine with its strip of twenty prizes, the character who
// pulls its lever, the lever panel with the countdown and the video skip, the reward panel.
#pragma once

#include <string_view>

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class Scene;

inline constexpr std::string_view kSpinnerSceneName = "Spinner";

void BuildSpinnerScene(Scene& scene, const LaunchSettings& settings);

}  // namespace qm
