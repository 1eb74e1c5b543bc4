/*
 * Handles the buttons for the credits, the store rating and the notification switch, which are
 * reachable by name through the method table. The notification state lives in DataStorage, and the
 * label is refreshed from there at start and after each toggle.
 */
#include "menus/SettingsMoreItems.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "menus/MusicManager.h"
#include "platform/app/Haptics.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MethodTable.h"
#include "platform/localisation/LocalizedText.h"

namespace qm {

void SettingsMoreItems::Start() { ShowNotifications(); }

void SettingsMoreItems::OpenCredits() {
  // Checked before the music is touched, so a missing scene leaves the menu sounding as it did.
  if (!engine().HasScene(kCreditsScene)) {
    Log::Info("settings: this build has no \"", kCreditsScene, "\" scene yet");
    return;
  }
  if (MusicManager* music = MusicManager::Find(engine())) music->SetMusicState(MainMenuMusicState::LowPass);
  engine().LoadScene(kCreditsScene);
}

void SettingsMoreItems::RateUs() {
  // Where no rating plugin is set, the tap still gives its haptic feedback.
  if (PluginManager::storeRatingPlugin) PluginManager::storeRatingPlugin->RequestStoreReview();
  engine().System<Haptics>().Impact(HapticImpact::Medium);
}

void SettingsMoreItems::ToggleNotifications() {
  // Saved before the label is refreshed, because ShowNotifications reads the stored value back.
  DataStorage::SaveNotificationStatus(!DataStorage::LoadNotificationStatus());
  ShowNotifications();
  engine().System<Haptics>().Impact(HapticImpact::Medium);
}

void SettingsMoreItems::ShowNotifications() {
  if (notificationsState)
    notificationsState->Show(DataStorage::LoadNotificationStatus() ? "Main Menu/Settings/On" : "Main Menu/Settings/Off");
}

const MethodTable* SettingsMoreItems::Methods() const {
  // Built once, on the first call. Calls by name have to match these strings, so they must stay
  // put if a method is renamed.
  static const MethodTable table = MethodTable()
                                       .Add("OpenCredits", &SettingsMoreItems::OpenCredits)
                                       .Add("RateUs", &SettingsMoreItems::RateUs)
                                       .Add("ToggleNotifications", &SettingsMoreItems::ToggleNotifications);
  return &table;
}

void SettingsMoreItems::RemapReferences(const CloneMap& map) { map.RemapAll(notificationsState); }

}  // namespace qm
