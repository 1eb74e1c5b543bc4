// PluginManager: which service fills which slot, per store target. Targets without an
// advert network or game service get the empty ones, so every caller has a service.
#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "services/EmptyAdsPlugin.h"
#include "services/EmptySocialPlugin.h"
#include "services/StoreRatingPlugins.h"

namespace qm {

PluginManager::PluginManager(TargetAppstore target) {
  targetAppStore = target;
  Log::Info("plugin manager started.");
  switch (target) {
    case TargetAppstore::Appstore:
    case TargetAppstore::GooglePlay: Log::Info("All plugins are ready..."); break;
    case TargetAppstore::DaridEzer_Android:
      // The DaridEzer house-advert service and the local-notification start-up are not
      // in this build yet.
      Log::Warning("DaridEzer advert service not available; adverts use the empty service");
      break;
    default: break;
  }
  socialPlugin = std::make_unique<EmptySocialPlugin>();
  adsPlugin = std::make_unique<EmptyAdsPlugin>();
  storeRatingPlugin = MakeStoreRating(target, StoreLinks::Load(StoreLinks::DefaultFile()), MakeStoreLinkLauncher());
}

}  // namespace qm
