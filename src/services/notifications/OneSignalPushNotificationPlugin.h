// OneSignalPushNotificationPlugin: the one remote-notification service there is. Every
// operation does nothing; nothing creates one, so the registry's slot stays empty.
#pragma once

#include "core/IPushNotificationPlugin.h"

namespace qm {

class OneSignalPushNotificationPlugin : public IPushNotificationPlugin {
 public:
  void ScheduleNotification(const std::string& message, LocalTime scheduleTime) override;
  void CancelNotifications() override;
  void SetSubscription(bool subscription) override;
  void PromptForUserResponse();
  void OneSignal_promptForPushNotificationsReponse(bool accepted);
};

}  // namespace qm
