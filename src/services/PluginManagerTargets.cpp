// PluginManager: which service fills which slot, per store target.
//
// | target            | adverts    | social                 | rating             | notifications       |
// | Appstore          | DaridEzer  | local game service     | Appstore           | -                   |
// | GooglePlay        | DaridEzer  | local game service     | GooglePlay         | -                   |
// | CafeBazaar        | empty      | empty                  | CafeBazaar         | -                   |
// | Amazon            | empty      | local game service     | empty              | -                   |
// | Charkhoone        | empty      | empty                  | Charkhoone         | -                   |
// | DaridEzer_iOS     | DaridEzer  | local game service     | empty              | -                   |
// | DaridEzer_Android | DaridEzer  | empty                  | - (never asked)    | local, started here |
//
// The house adverts of the DaridEzer network earn on the desktop builds too. Stores with no
// game service of their own get the empty one, which accepts every call.
#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "services/ads/DaridEzerAdsPlugin.h"
#include "services/ads/EmptyAdsPlugin.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "services/rating/StoreRatingPlugins.h"
#include "services/social/EmptySocialPlugin.h"
#include "services/social/GooglePlaySocialPlugin.h"

namespace qm {
namespace {

bool UsesDaridEzerAdverts(TargetAppstore target) {
  switch (target) {
    case TargetAppstore::Appstore:
    case TargetAppstore::GooglePlay:
    case TargetAppstore::DaridEzer_iOS:
    case TargetAppstore::DaridEzer_Android: return true;
    default: return false;
  }
}

bool HasGameService(TargetAppstore target) {
  switch (target) {
    case TargetAppstore::Appstore:
    case TargetAppstore::GooglePlay:
    case TargetAppstore::Amazon:
    case TargetAppstore::DaridEzer_iOS: return true;
    default: return false;
  }
}

// The start-up scene's local-notification object starts its schedule (a timed routine).
void StartLocalNotifications(Scene* scene) {
  GameObject* object = scene ? scene->Find("PushNotificationInitializer") : nullptr;
  if (auto* notifications = object ? object->GetComponent<PushNotificationInitializer>() : nullptr) {
    notifications->Invoke<&PushNotificationInitializer::InitializePushNotification>(0.0f);
    return;
  }
  Log::Warning("plugin manager: no PushNotificationInitializer in the start-up scene; local notifications not started");
}

}  // namespace

PluginManager::PluginManager(TargetAppstore target, Scene* scene) {
  targetAppStore = target;
  Log::Info("plugin manager started.");
  if (target == TargetAppstore::Appstore || target == TargetAppstore::GooglePlay) Log::Info("All plugins are ready...");
  if (HasGameService(target)) {
    socialPlugin = std::make_unique<GooglePlaySocialPlugin>(true);
  } else {
    socialPlugin = std::make_unique<EmptySocialPlugin>();
  }
  if (UsesDaridEzerAdverts(target)) {
    adsPlugin = std::make_unique<DaridEzerAdsPlugin>();
  } else {
    adsPlugin = std::make_unique<EmptyAdsPlugin>();
  }
  pushNotificationPlugin.reset();
  storeRatingPlugin = MakeStoreRating(target, StoreLinks::Load(StoreLinks::DefaultFile()), MakeStoreLinkLauncher());
  if (target == TargetAppstore::DaridEzer_Android) StartLocalNotifications(scene);
}

}  // namespace qm
