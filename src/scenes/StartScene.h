// The start-up scene: runs once per process before the main menu.
#pragma once

#include "scenes/LaunchSettings.h"

namespace qm {

class Scene;

void BuildStartScene(Scene& scene, const LaunchSettings& settings);

}  // namespace qm
