/*
 * Logs each reminder request and does nothing else: no notification is posted, so there is nothing
 * for a cancel to remove. The fire date and the notification type are ignored, which is why those
 * parameters have no names.
 */
#include "services/PushNotificationInitializer.h"

#include "platform/base/Log.h"

namespace qm {

// Until the desktop scheduler is in, the calls are only logged.
void PushNotificationInitializer::GenerateDailyRewardNotification() {
  Log::Info("notifications: daily reward reminder asked for (no scheduler yet)");
}

void PushNotificationInitializer::GenerateSpinnerNotification(LocalTime) {
  Log::Info("notifications: spinner reminder asked for (no scheduler yet)");
}

void PushNotificationInitializer::CancelNotificationsOfType(std::int32_t) {
  Log::Info("notifications: cancel asked for (no scheduler yet)");
}

void PushNotificationInitializer::GenerateTestNotification() {
  Log::Info("notifications: test notification asked for (no scheduler yet)");
}

}  // namespace qm
