/*
 * Implements the remote-notification interface with empty bodies, so scheduling, cancelling and
 * subscribing have no effect and report nothing to the caller. Only the player's answer to the
 * permission prompt leaves a trace, in the log.
 */
#include "services/notifications/OneSignalPushNotificationPlugin.h"

#include "platform/base/Log.h"

namespace qm {

void OneSignalPushNotificationPlugin::ScheduleNotification(const std::string& /*message*/, LocalTime /*scheduleTime*/) {}
void OneSignalPushNotificationPlugin::CancelNotifications() {}
void OneSignalPushNotificationPlugin::SetSubscription(bool /*subscription*/) {}
void OneSignalPushNotificationPlugin::PromptForUserResponse() {}

void OneSignalPushNotificationPlugin::OneSignal_promptForPushNotificationsReponse(bool accepted) {
  Log::Info("OneSignal_promptForPushNotificationsReponse: ", accepted ? "True" : "False");
}

}  // namespace qm
