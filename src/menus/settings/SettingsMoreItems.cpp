/*
 * Handles two buttons: one opens the credits scene if the build contains it, the other asks the
 * store plugin for a review.
 */
#include "menus/settings/SettingsMoreItems.h"

#include "core/PluginManager.h"
#include "menus/music/MusicManager.h"
#include "platform/app/Haptics.h"
#include "platform/base/Log.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace qm {

void SettingsMoreItems::OpenCredits() {
  if (!engine().HasScene(kCreditsScene)) {
    Log::Info("settings: this build has no \"", kCreditsScene, "\" scene yet");
    return;
  }
  // Done only once the scene is known to exist, so a build without credits stays on the menu with
  // its music unchanged.
  MusicManager::Set(engine(), MainMenuMusicState::LowPass);
  engine().LoadScene(kCreditsScene);
}

void SettingsMoreItems::RateUs() {
  if (PluginManager::storeRatingPlugin) PluginManager::storeRatingPlugin->RequestStoreReview();
  // The haptic confirms the press even when there is no rating plugin.
  engine().System<Haptics>().Impact(HapticImpact::Medium);
}

const MethodTable* SettingsMoreItems::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("OpenCredits", &SettingsMoreItems::OpenCredits)
                                       .Add("RateUs", &SettingsMoreItems::RateUs);
  return &table;
}

}  // namespace qm
