#include "scenes/GameScenes.h"

#include <string>

#include "platform/engine/Engine.h"
#include "scenes/ItemSelectionScene.h"
#include "scenes/LevelScene.h"
#include "scenes/StartScene.h"

namespace qm {

void RegisterGameScenes(Engine& engine, const LaunchSettings& settings) {
  engine.RegisterScene(std::string(kStartSceneName), [settings](Scene& scene) { BuildStartScene(scene, settings); });
  engine.RegisterScene(kLevelSceneName, [settings](Scene& scene) { BuildLevelScene(scene, settings); });
  engine.RegisterScene(kItemSelectionSceneName,
                       [settings](Scene& scene) { BuildItemSelectionScene(scene, settings); });
}

std::vector<std::string_view> GameSceneNames() { return {kStartSceneName, kLevelSceneName, kItemSelectionSceneName}; }

}  // namespace qm
