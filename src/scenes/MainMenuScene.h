// The main menu scene "Main Menu": a small paper set of upright cut-out cards standing at
// depths, seen through the menu camera; its buttons are cards with colliders pressed by a
// ray from the pointer. Panels (quit, settings, rating, daily reward, warning) open over
// it on the screen.
#pragma once

#include <string_view>

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class Scene;

inline constexpr std::string_view kMainMenuSceneName = "Main Menu";

void BuildMainMenuScene(Scene& scene, const LaunchSettings& settings);

}  // namespace qm
