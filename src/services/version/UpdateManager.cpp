/*
 * Decides whether the player is told of a newer version, and carries out the answer. CheckVersion
 * takes the latest version text for the current store, drops out if the player has skipped it, and
 * otherwise compares it with currentVersion. SkipThisVersion and UpdateToNewVersion are the
 * player's replies, and both choose by the same PluginManager::targetAppStore as the check, so
 * that value must be set before any of them runs.
 */
#include "services/version/UpdateManager.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "services/rating/StoreRatingPlugins.h"
#include "services/version/VersionNumber.h"

namespace qm {

bool UpdateManager::CheckVersion() {
  Log::Info("Checking game version...");
  const std::string latest = GetLastVersion();
  if (DataStorage::IsSkippedThisVersion(latest)) return false;
  // Three outcomes: no value when a text does not parse, false for the same or an older version,
  // true for a newer one.
  const std::optional<bool> newer = IsNewerVersion(latest, currentVersion);
  Log::Info("currentVersion: ", currentVersion, " - Latest version: ", latest);
  if (!newer) {
    // A text the feed or the build got wrong must never keep a player from the game.
    Log::Error("version check: cannot compare \"", currentVersion, "\" with \"", latest,
               "\" (two to four dot-separated numbers expected); no update notice");
    return false;
  }
  if (!*newer) return false;
  if (GameObject* notice = updateNoticePanel.get()) notice->SetActive(true);
  return true;
}

std::string UpdateManager::GetLastVersion() const {
  switch (PluginManager::targetAppStore) {
    case TargetAppstore::Appstore: return latest_iOSVersion;
    case TargetAppstore::GooglePlay: return latest_AndroidVersion;
    case TargetAppstore::DaridEzer_iOS: return latest_iOSChinaVersion;
    case TargetAppstore::DaridEzer_Android: return latest_AndroidChinaVersion;
    case TargetAppstore::CafeBazaar: return latest_AndroidCafebazaarVersion;
    default: return kFixedLatestVersion;
  }
}

// Saves the latest version, not the player's own, because that is the text CheckVersion asks
// about.
void UpdateManager::SkipThisVersion() { DataStorage::SkipThisVersion(GetLastVersion()); }

std::string UpdateManager::PageForTarget() const {
  switch (PluginManager::targetAppStore) {
    case TargetAppstore::Appstore: return appStorePage;
    case TargetAppstore::GooglePlay: return googlePlayPage;
    case TargetAppstore::DaridEzer_iOS: return iOSChinaPage;
    default: return {};
  }
}

void UpdateManager::UpdateToNewVersion() {
  const std::string page = PageForTarget();
  if (page.empty()) return;  // this store has no page to update from
  // A launcher set beforehand is used as it is; otherwise one is made on the first update and kept
  // for later ones.
  if (!launcher) launcher = MakeStoreLinkLauncher();
  OpenStorePage(*launcher, page);
}

const MethodTable* UpdateManager::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("SkipThisVersion", &UpdateManager::SkipThisVersion)
                                       .Add("UpdateToNewVersion", &UpdateManager::UpdateToNewVersion);
  return &table;
}

void UpdateManager::RemapReferences(const CloneMap& map) { map.Remap(updateNoticePanel); }

}  // namespace qm
