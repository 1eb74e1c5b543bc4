/*
 * Adds up unscaled frame time and asks the service for due notifications once a second has
 * gathered, then restarts the count from zero.
 */
#include "platform/notifications/NotificationPump.h"

#include "platform/engine/Engine.h"
#include "platform/notifications/LocalNotificationService.h"

namespace qm {

NotificationPump::NotificationPump(Engine& engine) : EngineSystem(engine), service(&LocalNotificationService::Shared()) {}

void NotificationPump::Animate(float /*dt*/) {
  sinceCheck_ += engine().time.unscaledDeltaTime;
  if (sinceCheck_ < kCheckEverySeconds || !service) return;
  sinceCheck_ = 0.0;
  service->ShowDue();
}

}  // namespace qm
