/*
 * Both components decide by PluginManager's static target, so it has to be set before Start or
 * showAdsSuite reads it.
 */
#include "services/PlatformControls.h"

#include "core/PluginManager.h"
#include "platform/engine/GameObject.h"

namespace qm {

void DisableInPlatform::Start() {
  if (platformToDisable == PluginManager::targetAppStore) gameObject().SetActive(false);
}

void AdsManager::showAdsSuite() {
  const TargetAppstore target = PluginManager::targetAppStore;
  if (target != TargetAppstore::Appstore && target != TargetAppstore::GooglePlay) return;
  // The slot stays empty until a PluginManager has been constructed.
  if (PluginManager::adsPlugin) PluginManager::adsPlugin->ShowTestingSuite();
}

const MethodTable* AdsManager::Methods() const {
  // Built on the first call and shared by all AdsManager objects, so the returned pointer stays
  // valid.
  static const MethodTable table =
      MethodTable().Add("showAdsSuite", &AdsManager::showAdsSuite).Add("testTapsell", &AdsManager::testTapsell);
  return &table;
}

}  // namespace qm
