// LocalNotificationService: notifications scheduled on this device. Channels are
// registered by id; a notification is posted to a registered channel with an explicit id
// (a later post with the same id replaces it), cancelled by id, and may repeat. The
// schedule is kept in the saved-state database (NotificationSchedule), so it survives a
// restart. While the game runs, due notifications are shown through the display; the
// timers, where there are any, show them while it is closed. A missing display or timers
// is logged once and the schedule is kept as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationBackends.h"
#include "platform/notifications/NotificationSchedule.h"

namespace qm {

class LocalNotificationService {
 public:
  using Clock = std::function<std::int64_t()>;  // now, in seconds since 1970 UTC

  // A notification found due more than this late was missed (the game and the desktop's
  // timers were both away): it is passed over rather than shown late.
  static constexpr std::int64_t kMissedAfterSeconds = 10 * 60;

  // The process's service: a schedule in memory, no display and no timers until the
  // executable attaches the save's schedule and the desktop's backends.
  static LocalNotificationService& Shared();

  explicit LocalNotificationService(std::unique_ptr<NotificationSchedule> schedule);
  void Attach(std::unique_ptr<NotificationSchedule> schedule);
  void SetDisplay(std::unique_ptr<NotificationDisplay> display);
  void SetTimers(std::unique_ptr<NotificationTimers> timers);
  // An empty clock restores the system clock.
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  std::int64_t Now() const;

  void RegisterChannel(const NotificationChannel& channel);
  // False when the channel was never registered or the schedule cannot keep it (logged).
  bool Post(const LocalNotification& notification);
  // False when nothing with this id was scheduled.
  bool Cancel(std::int32_t id);
  std::vector<LocalNotification> Scheduled(std::vector<std::string>* problems = nullptr) const;

  // Shows every notification that is due now and not missed, moving repeats on to their
  // next time and dropping the others; missed ones are moved on or dropped unshown.
  // Without a display nothing is touched. Returns how many were shown.
  int ShowDue();
  // The timers' call for one notification: shown as ShowDue would. False when it was not
  // due, already taken by another process, or could not be shown.
  bool Fire(std::int32_t id);
  // Hands every scheduled notification to the timers (the desktop may have lost them).
  void ArmAll();

  // The first time after `after` that the notification fires: its own fire time, or for a
  // repeat the next one at the same local wall-clock time (for whole days).
  static std::int64_t NextFireAfter(const LocalNotification& notification, std::int64_t after);

 private:
  enum class Outcome { NotDue, Shown, Missed, Failed };
  Outcome Deliver(const LocalNotification& notification, std::int64_t now);
  void Arm(const LocalNotification& notification);

  std::unique_ptr<NotificationSchedule> schedule_;
  std::unique_ptr<NotificationDisplay> display_;
  std::unique_ptr<NotificationTimers> timers_;
  Clock clock_;
  bool displayWarned_ = false;
  bool timersWarned_ = false;
};

}  // namespace qm
