// PushNotificationInitializer: the game's local reminders (the first week's daily-login
// reminders, the daily reward for the next afternoon, the spinner ready again). The
// statics are what the spinner, the daily reward and the settings call.
#pragma once

#include <cstdint>

#include "core/LocalTime.h"
#include "platform/engine/Component.h"

namespace qm {

class PushNotificationInitializer : public ComponentOf<PushNotificationInitializer> {
 public:
  static constexpr std::int32_t NOTIFICATION_TYPE_DAILY_LOGIN = 1001;  // 1001 to 1004
  static constexpr std::int32_t NOTIFICATION_TYPE_DAILY_REWARD = 2001;
  static constexpr std::int32_t NOTIFICATION_TYPE_SPINNER = 3001;

  static void GenerateDailyRewardNotification();
  static void GenerateSpinnerNotification(LocalTime fireDate);
  static void CancelNotificationsOfType(std::int32_t notificationID);
  static void GenerateTestNotification();
};

}  // namespace qm
