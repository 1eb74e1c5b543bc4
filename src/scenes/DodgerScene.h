// The scene "Dodger": a development field for trying out control schemes on the dodger's
// bird, with a firing range, the scheme button, the damping slider and the hit counter.
#pragma once

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class Scene;
enum class ControlType;

inline constexpr const char* kDodgerSceneName = "Dodger";

void BuildDodgerScene(Scene& scene, const LaunchSettings& settings);
void BuildDodgerScene(Scene& scene, ControlType startWith);

}  // namespace qm
