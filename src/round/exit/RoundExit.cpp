/*
 * Covers the screen, waits, then asks the engine for the next scene, and undoes the cover if that
 * scene does not exist. The wait runs as a routine of the round's component but uses this object's
 * wiring, so this object must outlive it.
 */
#include "round/exit/RoundExit.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "round/hud/ReplayEntrance.h"

namespace qm {

void RoundExit::Wire(Wiring wiring, float sceneChangeDelay) {
  wiring_ = std::move(wiring);
  sceneChangeDelay_ = sceneChangeDelay;
}

void RoundExit::RemapReferences(const CloneMap& map) { map.RemapAll(wiring_.loadingImage); }

void RoundExit::Uncover() {
  if (wiring_.loadingImage) ReplayEntrance(wiring_.loadingImage->gameObject());
}

void RoundExit::Leave(Component& round, std::string sceneName) {
  if (Animator* curtain = wiring_.loadingImage.get()) {
    curtain->gameObject().SetActive(true);
    curtain->SetTrigger("show");
  }
  round.StartCoroutine(LoadSceneAfter(round.engine(), std::move(sceneName), sceneChangeDelay_));
}

// The name is taken by value so that it survives the wait.
Routine RoundExit::LoadSceneAfter(Engine& engine, std::string sceneName, float seconds) {
  co_await Wait(seconds);
  if (engine.HasScene(sceneName)) {
    engine.LoadScene(sceneName);
    co_return;
  }
  // The engine reports the missing scene.
  engine.LoadScene(sceneName);
  // Allows another scene change to be started.
  isRestarting = false;
  if (Animator* curtain = wiring_.loadingImage.get()) {
    curtain->gameObject().SetActive(true);
    // Switching the animator off and on replays its entrance, which opens the curtain again.
    curtain->SetEnabled(false);
    curtain->SetEnabled(true);
  }
}

}  // namespace qm
