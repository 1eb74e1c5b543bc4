#include "scenes/GameScenes.h"

#include <string>

#include "platform/engine/Engine.h"
#include "scenes/LevelScene.h"
#include "scenes/CatalogueScene.h"
#include "scenes/DodgerScene.h"
#include "scenes/StartScene.h"
#include "scenes/TutorialScene.h"

namespace qm {

void RegisterGameScenes(Engine& engine, const LaunchSettings& settings) {
  engine.RegisterScene(std::string(kStartSceneName), [settings](Scene& scene) { BuildStartScene(scene, settings); });
  engine.RegisterScene(kLevelSceneName, [settings](Scene& scene) { BuildLevelScene(scene, settings); });
  engine.RegisterScene(kTutorialSceneName, [settings](Scene& scene) { BuildTutorialScene(scene, settings); });
  engine.RegisterScene(kCatalogueSceneName, [settings](Scene& scene) { BuildCatalogueScene(scene, settings); });
  engine.RegisterScene(kDodgerSceneName, [settings](Scene& scene) { BuildDodgerScene(scene, settings); });
}

std::vector<std::string_view> GameSceneNames() { return {kStartSceneName, kLevelSceneName, kTutorialSceneName, kCatalogueSceneName, kDodgerSceneName}; }

}  // namespace qm
