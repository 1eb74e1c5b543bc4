// The start-up scene "Start": the title card on paper while Initialize prepares the
// process, the version step with its update notice, and the curtain before "Main Menu".
#pragma once

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class Engine;
class Scene;

void BuildStartScene(Scene& scene, const LaunchSettings& settings);
// For a run that starts in another scene (--scene): the registry, the switches and the
// first-launch seeding, exactly as start-up does them.
void PrepareProcessLikeStartUp(Engine& engine, const LaunchSettings& settings);

}  // namespace qm
