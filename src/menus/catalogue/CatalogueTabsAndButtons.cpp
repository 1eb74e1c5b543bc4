#include "menus/catalogue/CatalogueTabsAndButtons.h"

#include "menus/music/MusicManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace qm {

void CatalogueTabsAndButtons::Update() {
  if (input().backKeyDown()) GoToScene("Main Menu");
}

void CatalogueTabsAndButtons::GoToScene(const std::string& sceneName) {
  if (myAudioSource && buttonSound) myAudioSource->PlayOneShot(buttonSound);
  // A second press while the curtain falls would load the scene twice.
  if (leaving_) return;
  leaving_ = true;
  StartCoroutine(LoadAfterCurtain(sceneName));
  // The menu music player outlives the catalogue; the menu turns it up again when it starts.
  MusicManager::Set(engine(), MainMenuMusicState::MuteMusic);
}

Routine CatalogueTabsAndButtons::LoadAfterCurtain(std::string sceneName) {
  if (loadingImage) {
    loadingImage->gameObject().SetActive(true);
    loadingImage->SetTrigger("show");
  }
  co_await Wait(kLeaveDelay);
  engine().LoadScene(sceneName);
}

const MethodTable* CatalogueTabsAndButtons::Methods() const {
  static const MethodTable table = MethodTable().Add("GoToScene", &CatalogueTabsAndButtons::GoToScene);
  return &table;
}

void CatalogueTabsAndButtons::RemapReferences(const CloneMap& map) { map.RemapAll(loadingImage, myAudioSource); }

}  // namespace qm
