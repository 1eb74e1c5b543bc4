// CatalogueTabsAndButtons: the catalogue scene's way out. Its tabs leave for the scene they
// name behind the curtain; the back key leaves for the main menu.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace qm {

class Animator;
class AudioSource;

class CatalogueTabsAndButtons : public ComponentOf<CatalogueTabsAndButtons> {
 public:
  static constexpr float kLeaveDelay = 0.5f;

  Ref<Animator> loadingImage;
  Ref<AudioSource> myAudioSource;
  ClipPtr buttonSound;

  void GoToScene(const std::string& sceneName);

  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine LoadAfterCurtain(std::string sceneName);
  bool leaving_ = false;
};

}  // namespace qm
