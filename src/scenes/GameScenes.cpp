/*
 * Ties each scene name to the function that builds it, so the engine can load scenes by name.
 * Nothing is built here: the builders are stored and run when their scene loads. Each one is
 * wrapped so that the load is written to the run report first.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/standins/RunReport.h"
#include "scenes/CatalogueScene.h"
#include "scenes/CreditsScene.h"
#include "scenes/DodgerScene.h"
#include "scenes/ItemSelectionScene.h"
#include "scenes/level/LevelScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SpinnerScene.h"
#include "scenes/startup/StartScene.h"
#include "scenes/startup/TGFInitScene.h"
#include "scenes/TutorialScene.h"

namespace qm {
namespace {

// Every scene that loads is named in the run report's "scenes", in order.
void Register(Engine& engine, std::string name, Engine::SceneBuilder build) {
  // The name is copied into the closure rather than moved, because the same call also passes it to
  // the engine. The report entry comes before the build, so a scene whose build fails is still
  // listed, and a scene loaded twice is listed twice.
  engine.RegisterScene(name, [name, build = std::move(build)](Scene& scene) {
    scene.engine().System<RunReport>().Append("scenes", name);
    build(scene);
  });
}

}  // namespace

// The closures copy the settings, because they run long after this call and must not depend on the
// caller's object. Later changes to that object therefore do not reach the scenes.
void RegisterGameScenes(Engine& engine, const LaunchSettings& settings) {
  Register(engine, std::string(kStartSceneName), [settings](Scene& scene) { BuildStartScene(scene, settings); });
  Register(engine, kLevelSceneName, [settings](Scene& scene) { BuildLevelScene(scene, settings); });
  Register(engine, std::string(kMainMenuSceneName), [settings](Scene& scene) { BuildMainMenuScene(scene, settings); });
  Register(engine, std::string(kTGFInitSceneName), [](Scene& scene) { BuildTGFInitScene(scene); });
  Register(engine, std::string(kCreditsSceneName), [](Scene& scene) { BuildCreditsScene(scene); });
  Register(engine, kTutorialSceneName, [settings](Scene& scene) { BuildTutorialScene(scene, settings); });
  Register(engine, kCatalogueSceneName, [settings](Scene& scene) { BuildCatalogueScene(scene, settings); });
  Register(engine, kDodgerSceneName, [settings](Scene& scene) { BuildDodgerScene(scene, settings); });
  Register(engine, kItemSelectionSceneName, [settings](Scene& scene) { BuildItemSelectionScene(scene, settings); });
  // The spinner, reached by the main menu's Spinner button.
  Register(engine, std::string(kSpinnerSceneName), [settings](Scene& scene) { BuildSpinnerScene(scene, settings); });
}

// Kept by hand beside the registrations above: a new scene needs an entry in both. The result
// holds views, not copies of the names.
std::vector<std::string_view> GameSceneNames() {
  return {kStartSceneName,   kMainMenuSceneName,  kLevelSceneName,  kCreditsSceneName,
          kTGFInitSceneName, kTutorialSceneName,  kCatalogueSceneName, kDodgerSceneName,
          kItemSelectionSceneName,
          kSpinnerSceneName};
}

}  // namespace qm
