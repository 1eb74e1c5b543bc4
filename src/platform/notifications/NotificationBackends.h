// NotificationBackends: what the local-notification service hands notifications to. The
// desktop has two: a display that shows a notification now (the session's notification
// daemon) and timers that show it later, while the game is closed (the user's service
// manager). Tests put recording ones in their place.
#pragma once

#include <cstdint>
#include <string>

#include "platform/notifications/LocalNotification.h"

namespace qm {

class NotificationDisplay {
 public:
  virtual ~NotificationDisplay() = default;
  // Shows the notification now. False, with the reason in `why`, when nothing can show it.
  virtual bool Show(const LocalNotification& notification, const NotificationChannel& channel, std::string& why) = 0;
};

class NotificationTimers {
 public:
  virtual ~NotificationTimers() = default;
  // Has the notification shown at its fire time even with the game closed; an earlier one
  // with the same id is replaced. A repeating one is handed over once: the timers repeat it
  // themselves. False, with the reason in `why`, when it cannot.
  virtual bool Arm(const LocalNotification& notification, std::string& why) = 0;
  // Drops the one with this id, if any.
  virtual bool Disarm(std::int32_t id, std::string& why) = 0;
};

}  // namespace qm
