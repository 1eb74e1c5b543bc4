// PluginManager: the process-wide registry of the build's target and its outside
// services. Start-up constructs it once for the target; everyone else reads the static
// fields. The construction per target lives with the services (services/), so this
// layer does not depend on them.
#pragma once

#include <memory>

#include "core/Enumerations.h"
#include "core/IAdsPlugin.h"
#include "core/IPushNotificationPlugin.h"
#include "core/ISocialPlugin.h"
#include "core/IStoreRating.h"
#include "platform/engine/Object.h"

namespace qm {

class Animator;
class Scene;
class WarningPopup;

class PluginManager {
 public:
  // Records the target and fills the service slots it uses. `scene` is the start-up
  // scene, where the local-notification start-up object is found on the targets that use it.
  explicit PluginManager(TargetAppstore target, Scene* scene = nullptr);

  static inline TargetAppstore targetAppStore = TargetAppstore::Appstore;
  static inline std::unique_ptr<IAdsPlugin> adsPlugin;
  static inline std::unique_ptr<IPushNotificationPlugin> pushNotificationPlugin;
  static inline std::unique_ptr<ISocialPlugin> socialPlugin;
  static inline std::unique_ptr<IStoreRating> storeRatingPlugin;
  // Registered by the settings or store screen in front; read as null once its scene
  // has gone.
  static inline Ref<Animator> pleaseWaitAnimator;
  static inline Ref<WarningPopup> warningPopup;
};

}  // namespace qm
