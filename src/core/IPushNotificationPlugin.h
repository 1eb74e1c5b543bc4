// IPushNotificationPlugin: a remote-notification service. Local reminders do not go
// through it; they are scheduled on the device directly.
#pragma once

#include <string>

#include "core/LocalTime.h"

namespace qm {

class IPushNotificationPlugin {
 public:
  virtual ~IPushNotificationPlugin() = default;
  virtual void ScheduleNotification(const std::string& message, LocalTime scheduleTime) = 0;
  virtual void CancelNotifications() = 0;
  virtual void SetSubscription(bool subscription) = 0;
};

}  // namespace qm
