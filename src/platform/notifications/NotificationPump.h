// NotificationPump: while the game runs, shows the local notifications that fall due. It
// looks once a second of real time (the game's own clock may stand still behind a pause).
#pragma once

#include "platform/engine/EngineSystem.h"

namespace qm {

class LocalNotificationService;

class NotificationPump : public EngineSystem {
 public:
  static constexpr double kCheckEverySeconds = 1.0;

  explicit NotificationPump(Engine& engine);

  LocalNotificationService* service;  // the shared service unless a test names another

  void Animate(float dt) override;

 private:
  double sinceCheck_ = 0.0;
};

}  // namespace qm
