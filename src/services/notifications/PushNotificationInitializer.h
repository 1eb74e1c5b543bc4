// PushNotificationInitializer: the game's local reminders (the first week's daily-login
// reminders, the daily reward for the next afternoon, the spinner ready again). The
// statics are what the spinner, the daily reward and the settings call; they post through
// the platform's local-notification service, to the channel that Init registers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/LocalTime.h"
#include "platform/engine/Component.h"
#include "platform/notifications/LocalNotification.h"

namespace qm {

class Engine;
class LocalNotificationService;

class PushNotificationInitializer : public ComponentOf<PushNotificationInitializer> {
 public:
  static constexpr std::int32_t NOTIFICATION_TYPE_DAILY_LOGIN = 1001;  // 1001 to 1004
  static constexpr std::int32_t NOTIFICATION_TYPE_DAILY_REWARD = 2001;
  static constexpr std::int32_t NOTIFICATION_TYPE_SPINNER = 3001;
  static constexpr std::int32_t TEST_NOTIFICATION_ID = 1111;
  static constexpr int DAILY_LOGIN_COUNT = 4;
  static constexpr const char* CHANNEL_ID = "channel_id";
  static constexpr const char* LARGE_ICON = "quillmere_notification_large";
  static constexpr const char* SMALL_ICON = "quillmere_notification_small";
  static constexpr double INIT_DELAY_SECONDS = 1.5;

  // The channel every notification is posted to, once Init has registered it.
  static inline std::optional<NotificationChannel> notificationChannel;

  // The engine whose translations and seeded generator the statics use (the game's one;
  // a test's own). Components attach their engine when they wake.
  static void UseEngine(Engine* engine);
  // The service the statics post to (the process's shared one unless a test names another).
  static void UseService(LocalNotificationService* service);
  // "Now" for the notification service, in its seconds, from the game's clock (LocalTime),
  // so an injected clock moves the reminders too.
  static std::int64_t NowSeconds();
  static std::int64_t SecondsOf(LocalTime time);

  // The start-up routine: registers the channel and, once per installation, makes the
  // first-run schedule.
  Routine Init();
  void InitializePushNotification();

  static void GenerateDailyLoginNotification(const std::string& bodyText, LocalTime fireDate, int index);
  static void GenerateDailyRewardNotification();
  static void GenerateSpinnerNotification(LocalTime fireDate);
  static void CancelNotificationsOfType(std::int32_t notificationID);
  static void CancelNotificationsOfType(const std::string& notificationType);  // does nothing
  static void GenerateTestNotification();

  // A local wall-clock time `days` calendar days after today's date (0 = today).
  static LocalTime OnDay(LocalTime now, int days, int hour, int minute);

  void Awake() override;
  void OnDestroy() override;
  const MethodTable* Methods() const override;

 private:
  static void ScheduleFirstRun();
};

}  // namespace qm
