#include "scenes/StartScene.h"

#include "platform/Scene.h"

namespace qm {

void BuildStartScene(Scene& scene, const LaunchSettings& /*settings*/) {
  // The start-up component that seeds the first launch and opens the main menu
  // arrives with the start-up flow; until then the scene holds only its camera rig.
  scene.CreateObject("Start");
}

}  // namespace qm
