/*
 * Fills the start-up scene with an inactive curtain and an Initialize component, which receives
 * the launch settings field by field and the curtain, so the curtain has to be created first.
 */
#include "scenes/StartScene.h"

#include "platform/engine/Scene.h"
#include "round/Initialize.h"

namespace qm {

void BuildStartScene(Scene& scene, const LaunchSettings& settings) {
  GameObject& curtain = scene.CreateObject("Loading Curtain");
  curtain.SetActive(false);

  auto& init = scene.CreateObject("Initialize").AddComponent<Initialize>();
  init.targetAppStore = settings.target;
  init.isFreshGame = settings.freshGame;
  init.isGodMode = settings.godMode;
  init.isUnlimited = settings.unlimited;
  init.forceShowAds = settings.forceShowAds;
  init.debugBuild = settings.debugBuild;
  init.loadingImage = curtain;
}

}  // namespace qm
