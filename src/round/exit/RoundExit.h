// RoundExit: leaving the round. The loading curtain closes, and half a second later (the
// pacing file's sceneChangeDelay) the next scene loads; a scene that cannot load gives the
// player the round back rather than a closed curtain.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "round/tuning/RoundPacingDef.h"

namespace qm {

class Animator;
class Component;
class Engine;

class RoundExit {
 public:
  static constexpr const char* kMainMenuScene = "Main Menu";

  struct Wiring {
    Ref<Animator> loadingImage;  // the full-screen curtain; trigger "show" covers the screen
  };

  void Wire(Wiring wiring, float sceneChangeDelay);
  void RemapReferences(const CloneMap& map);

  bool isRestarting = false;  // a scene change has been started

  // The curtain's own animation uncovers the screen as the round starts.
  void Uncover();
  // The load waits on `round`'s timed routines.
  void Leave(Component& round, std::string sceneName);

  const Ref<Animator>& loadingImage() const { return wiring_.loadingImage; }

 private:
  Routine LoadSceneAfter(Engine& engine, std::string sceneName, float seconds);

  Wiring wiring_;
  float sceneChangeDelay_ = RoundPacingDef{}.sceneChangeDelay;
};

}  // namespace qm
