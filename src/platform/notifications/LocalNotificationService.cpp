/*
 * Decides when a stored notification goes out and moves its row on afterwards. Post saves a row
 * and then arms a timer for it; later ShowDue, which walks the due rows, or Fire, which looks up
 * one id, passes the row to Deliver. Deliver claims the row in the schedule before showing it and
 * saves it back if the display refuses. The schedule, display and timers can each be null, and a
 * backend's failure is logged once until that backend is replaced.
 */
#include "platform/notifications/LocalNotificationService.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "platform/base/Log.h"

namespace qm {
namespace {

std::int64_t SystemNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The same local wall-clock time `days` calendar days later (the C library's zone rules).
std::int64_t AddLocalDays(std::int64_t moment, std::int64_t days) {
  const std::time_t start = static_cast<std::time_t>(moment);
  std::tm fields{};
  if (localtime_r(&start, &fields) == nullptr) return moment + days * kSecondsPerDay;
  // mktime normalises a day past the month's end: 31 January plus 1 gives day 32, which becomes 1
  // February.
  fields.tm_mday += static_cast<int>(days);
  // Lets mktime work out daylight saving for the new date; keeping the start date's flag would
  // shift the hour across a change.
  fields.tm_isdst = -1;
  const std::time_t later = std::mktime(&fields);
  if (later == static_cast<std::time_t>(-1)) return moment + days * kSecondsPerDay;
  return static_cast<std::int64_t>(later);
}

std::int64_t Step(const LocalNotification& n, std::int64_t steps) {
  if (n.repeatSeconds % kSecondsPerDay == 0) return AddLocalDays(n.fireAt, steps * (n.repeatSeconds / kSecondsPerDay));
  return n.fireAt + steps * n.repeatSeconds;
}

}  // namespace

LocalNotificationService& LocalNotificationService::Shared() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static LocalNotificationService* shared = new LocalNotificationService(NotificationSchedule::Open({}));
  return *shared;
}

LocalNotificationService::LocalNotificationService(std::unique_ptr<NotificationSchedule> schedule)
    : schedule_(std::move(schedule)) {}

// Channels and rows of the previous schedule are not carried over.
void LocalNotificationService::Attach(std::unique_ptr<NotificationSchedule> schedule) {
  schedule_ = std::move(schedule);
}

void LocalNotificationService::SetDisplay(std::unique_ptr<NotificationDisplay> display) {
  display_ = std::move(display);
  displayWarned_ = false;
}

void LocalNotificationService::SetTimers(std::unique_ptr<NotificationTimers> timers) {
  timers_ = std::move(timers);
  timersWarned_ = false;
}

std::int64_t LocalNotificationService::Now() const { return clock_ ? clock_() : SystemNow(); }

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  if (schedule_) schedule_->SaveChannel(channel);
}

bool LocalNotificationService::Post(const LocalNotification& notification) {
  if (!schedule_) return false;
  if (!schedule_->FindChannel(notification.channel)) {
    // Builds that never start the reminders register no channel: a normal case, not a fault.
    Log::Info("notifications: notification ", notification.id, " not posted: channel \"", notification.channel,
                 "\" is not registered");
    return false;
  }
  if (notification.fireAt < 0 || notification.fireAt > kLastFireSecond || notification.repeatSeconds < 0) {
    Log::Warning("notifications: notification ", notification.id, " not posted: its time is out of range");
    return false;
  }
  if (!schedule_->Save(notification)) return false;
  // Armed only after the save, since Fire looks the row up by id. A timer failure does not change
  // the result.
  Arm(notification);
  return true;
}

bool LocalNotificationService::Cancel(std::int32_t id) {
  const bool removed = schedule_ && schedule_->Remove(id);
  std::string why;
  // Runs even when no row was removed, so a timer left behind for this id is dropped too.
  if (timers_ && !timers_->Disarm(id, why) && !timersWarned_) {
    timersWarned_ = true;
    Log::Warning("notifications: the desktop's timers cannot drop notification ", id, ": ", why);
  }
  return removed;
}

std::vector<LocalNotification> LocalNotificationService::Scheduled(std::vector<std::string>* problems) const {
  if (!schedule_) return {};
  return schedule_->All(problems);
}

// With fireAt 1000, a repeat of 3600 and after 9000, the guess is 8000 / 3600 + 1 = 3 steps,
// giving 11800. The first loop corrects a guess that is too late, the second one that is too
// early. A one-off returns its own time even when that has passed.
std::int64_t LocalNotificationService::NextFireAfter(const LocalNotification& n, std::int64_t after) {
  if (n.repeatSeconds <= 0 || n.fireAt > after) return n.fireAt;
  // A first guess from the elapsed time, then the calendar decides (a day may be 23 or 25 hours).
  std::int64_t steps = (after - n.fireAt) / n.repeatSeconds + 1;
  while (steps > 1 && Step(n, steps - 1) > after) --steps;
  std::int64_t next = Step(n, steps);
  while (next <= after) next = Step(n, ++steps);
  return next;
}

// Callers must have checked schedule_. The row is a snapshot, so a failed claim means it changed
// since it was read.
LocalNotificationService::Outcome LocalNotificationService::Deliver(const LocalNotification& n, std::int64_t now) {
  if (n.fireAt > now) return Outcome::NotDue;
  std::optional<std::int64_t> next;
  if (n.repeatSeconds > 0) {
    next = NextFireAfter(n, now);
    if (*next > kLastFireSecond) next.reset();
  }
  // Exactly 600 s late is still shown, 601 s is missed. This comes before the display check, so
  // Fire settles a missed row even without a display.
  if (now - n.fireAt > kMissedAfterSeconds) {
    if (!schedule_->Claim(n.id, n.fireAt, next)) return Outcome::NotDue;
    Log::Info("notifications: notification ", n.id, " was due ", now - n.fireAt, " s ago and is passed over",
              next ? " until its next time" : "");
    return Outcome::Missed;
  }
  if (!display_) return Outcome::Failed;
  // Taken first, so that of the game and the desktop's timer only one shows it.
  if (!schedule_->Claim(n.id, n.fireAt, next)) return Outcome::NotDue;
  const NotificationChannel channel =
      schedule_->FindChannel(n.channel).value_or(NotificationChannel{n.channel, n.channel, {}, ""});
  std::string why;
  if (display_->Show(n, channel, why)) {
    Log::Info("notifications: showed notification ", n.id, ": ", n.text);
    return Outcome::Shown;
  }
  // Restores the old fireAt, so the lateness keeps growing until the row counts as missed.
  schedule_->Save(n);  // put back as it was: it is shown when a display is there
  if (!displayWarned_) {
    displayWarned_ = true;
    Log::Warning("notifications: cannot show notifications on this desktop (", why, "); the schedule is kept");
  }
  return Outcome::Failed;
}

int LocalNotificationService::ShowDue() {
  if (!schedule_ || !display_) return 0;
  const std::int64_t now = Now();
  int shown = 0;
  // All() returns a copy, so Deliver may change or remove rows during the loop.
  for (const LocalNotification& n : schedule_->All()) {
    if (n.fireAt > now) break;  // soonest first
    const Outcome outcome = Deliver(n, now);
    if (outcome == Outcome::Shown) ++shown;
    // The display is down: the others would only be taken and put back again; they wait
    // for the next look.
    if (outcome == Outcome::Failed) break;
  }
  return shown;
}

bool LocalNotificationService::Fire(std::int32_t id) {
  if (!schedule_) return false;
  std::string problem;
  const std::optional<LocalNotification> n = schedule_->Find(id, &problem);
  if (!n) {
    if (!problem.empty()) Log::Warning("notifications: ", problem);
    return false;
  }
  return Deliver(*n, Now()) == Outcome::Shown;
}

void LocalNotificationService::ArmAll() {
  if (!timers_ || !schedule_) return;
  for (const LocalNotification& n : schedule_->All()) Arm(n);
}

// The warning flag is shared with Cancel, so whichever fails first logs and silences the other.
void LocalNotificationService::Arm(const LocalNotification& notification) {
  if (!timers_) return;
  std::string why;
  if (timers_->Arm(notification, why) || timersWarned_) return;
  timersWarned_ = true;
  Log::Warning("notifications: reminders will not appear while the game is closed (", why, "); the schedule is kept");
}

}  // namespace qm
