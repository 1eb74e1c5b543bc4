// The local-notification service through recording backends: channels, posting and
// cancelling by id, due notifications shown once, repeats kept on the local wall clock
// across a daylight-saving change, missed ones passed over, and a desktop without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/notifications/RecordingNotificationBackends.h"

namespace qm {
namespace {

// Puts the whole process on Berlin time while it lives, then restores the earlier TZ, or removes
// it if there was none. tzset makes the C library take up each change.
class BerlinTime {
 public:
  BerlinTime() {
    // Copied at once, because setenv may invalidate the pointer from getenv.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  ~BerlinTime() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

// Seconds since 1970 of a Berlin wall-clock reading.
std::int64_t Berlin(int year, int month, int day, int hour, int minute) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  // Lets mktime work out whether summer time applies on that date; a fixed 0 would put summer
  // readings an hour off.
  fields.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&fields));
}

// A whole number of days, so repeats by it follow the wall clock and not a fixed count of seconds.
constexpr std::int64_t kWeek = 7 * kSecondsPerDay;

class LocalNotificationServiceTest : public ::testing::Test {
 protected:
  LocalNotificationServiceTest() : service(NotificationSchedule::Open({})) {
    Log::SetQuiet(true);
    // The service reads the time through this, so a test moves the clock by changing `now`.
    service.SetClock([this] { return now; });
    service.SetDisplay(std::make_unique<test::RecordingDisplay>(shown, displayFails));
    service.SetTimers(std::make_unique<test::RecordingTimers>(timerCalls));
    service.RegisterChannel({"channel_id", "Default Channel", NotificationImportance::High, "Generic notifications"});
  }
  ~LocalNotificationServiceTest() override { Log::SetQuiet(false); }

  // A reminder for the channel registered above; a repeat of 0 makes it a single one.
  LocalNotification Reminder(std::int32_t id, std::int64_t fireAt, std::int64_t repeat = 0) {
    return {id, "channel_id", "Quillmere: Inkbolt", "text " + std::to_string(id), fireAt, repeat, "large", "small"};
  }

  // Member order matters: the zone must be set before Berlin() computes `now`. The service comes
  // last, so it is destroyed before the records its display and timers write to.
  BerlinTime zone;
  std::int64_t now = Berlin(2027, 3, 20, 12, 0);
  std::vector<test::RecordingDisplay::Shown> shown;
  bool displayFails = false;
  std::vector<test::RecordingTimers::Call> timerCalls;
  LocalNotificationService service;
};

TEST_F(LocalNotificationServiceTest, PostsGoToARegisteredChannelAndReachTheTimersByTheirId) {
  // Refused for its unknown channel and not passed to the timers: the first two recorded calls are
  // those of the two good posts.
  EXPECT_FALSE(service.Post({7, "nobody's channel", "T", "x", now + 60, 0, "", ""}));
  EXPECT_TRUE(service.Post(Reminder(2001, now + 60)));
  EXPECT_TRUE(service.Post(Reminder(2001, now + 120)));  // replaces
  EXPECT_TRUE(service.Cancel(2001));
  EXPECT_FALSE(service.Cancel(2001));
  EXPECT_TRUE(service.Scheduled().empty());
  ASSERT_EQ(timerCalls.size(), 4u);
  EXPECT_TRUE(timerCalls[0].arm);
  EXPECT_EQ(timerCalls[1].fireAt, now + 120);
  EXPECT_FALSE(timerCalls[2].arm);
  EXPECT_EQ(timerCalls[2].id, 2001);
}

TEST_F(LocalNotificationServiceTest, ADueNotificationIsShownOnceWithItsChannelAndARepeatMovesOn) {
  service.Post(Reminder(2001, now + 30));
  service.Post(Reminder(1001, now + 10, kWeek));
  EXPECT_EQ(service.ShowDue(), 0);  // nothing due yet
  now += 31;
  EXPECT_EQ(service.ShowDue(), 2);
  EXPECT_EQ(service.ShowDue(), 0);  // shown once
  ASSERT_EQ(shown.size(), 2u);
  // Posted second but due first, at +10 s against +30 s, so it is shown first.
  EXPECT_EQ(shown[0].notification.id, 1001);
  EXPECT_EQ(shown[1].notification.text, "text 2001");
  EXPECT_EQ(shown[1].channel.importance, NotificationImportance::High);
  const std::vector<LocalNotification> left = service.Scheduled();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].id, 1001);
  // The clock stands 31 s after the start, so now - 21 is the old fire time, start + 10. The
  // repeat counts from there and not from the moment of showing.
  EXPECT_EQ(left[0].fireAt, now - 21 + kWeek);  // 2027-03-27 12:00:10, before the clocks go forward
}

TEST_F(LocalNotificationServiceTest, AWeeklyReminderKeepsItsWallClockHourAcrossDaylightSavingChanges) {
  // Across the spring change, a week on the wall clock lasts 167 hours, and across the autumn one
  // 169; adding 604800 seconds would give 19:45 and 17:45. In the year-on case the 52nd repeat
  // falls on 30 December 2027 at 18:45, 15 minutes before `after`, so the next is 6 January. A
  // time equal to `after` counts as past, and a first time still ahead is returned as it is.
  const struct {
    const char* name;
    std::int64_t first;
    std::int64_t after;
    std::int64_t expected;
  } cases[] = {
      {"spring forward", Berlin(2027, 3, 24, 18, 45), Berlin(2027, 3, 24, 19, 0), Berlin(2027, 3, 31, 18, 45)},
      {"fall back", Berlin(2026, 10, 21, 18, 45), Berlin(2026, 10, 22, 0, 0), Berlin(2026, 10, 28, 18, 45)},
      {"month and year end", Berlin(2026, 12, 27, 18, 45), Berlin(2026, 12, 28, 0, 0), Berlin(2027, 1, 3, 18, 45)},
      {"clock set a year on", Berlin(2026, 12, 31, 18, 45), Berlin(2027, 12, 30, 19, 0), Berlin(2028, 1, 6, 18, 45)},
      {"exactly on time", Berlin(2027, 3, 24, 18, 45), Berlin(2027, 3, 24, 18, 45), Berlin(2027, 3, 31, 18, 45)},
      {"not due yet", Berlin(2027, 3, 24, 18, 45), Berlin(2027, 3, 20, 0, 0), Berlin(2027, 3, 24, 18, 45)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalNotificationService::NextFireAfter(Reminder(1001, c.first, kWeek), c.after), c.expected) << c.name;
  // An interval that is no whole day counts real seconds.
  EXPECT_EQ(LocalNotificationService::NextFireAfter(Reminder(1, 1000, 3600), 1000 + 2 * 3600 + 5), 1000 + 3 * 3600);
}

TEST_F(LocalNotificationServiceTest, AClockSetForwardPassesOverMissedRemindersAndABackwardOneWaits) {
  service.Post(Reminder(3001, now + 3 * 3600));
  service.Post(Reminder(1001, now + 60, kWeek));
  // The single reminder is now 45 hours late and is dropped unshown, while 31 seconds late in the
  // test above was still shown. The weekly one moves to its next date.
  now += 2 * kSecondsPerDay;  // the player set the clock two days on
  EXPECT_EQ(service.ShowDue(), 0);
  EXPECT_TRUE(shown.empty());
  std::vector<LocalNotification> left = service.Scheduled();
  ASSERT_EQ(left.size(), 1u);  // the spinner's single reminder is gone, the weekly one waits for its day
  EXPECT_EQ(left[0].id, 1001);
  EXPECT_GT(left[0].fireAt, now);

  // One day before the start. The weekly reminder's date is still ahead, so the last ShowDue
  // counts only the new one.
  now -= 3 * kSecondsPerDay;  // and back again, to before it was posted
  service.Post(Reminder(2001, now + 600));
  EXPECT_EQ(service.ShowDue(), 0);
  now += 600;
  EXPECT_EQ(service.ShowDue(), 1);
}

TEST_F(LocalNotificationServiceTest, WithoutAWorkingDisplayTheScheduleIsKeptAndTheFailureLoggedOnce) {
  int warnings = 0;
  // The listener holds a reference to the local counter, so the earlier one must be put back
  // before the test returns. An ASSERT in between could leave early and skip that.
  const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning && line.find("cannot show") != std::string_view::npos) ++warnings;
  });
  displayFails = true;
  // A fire time equal to the clock already counts as due.
  service.Post(Reminder(2001, now));
  service.Post(Reminder(3001, now));
  EXPECT_EQ(service.ShowDue(), 0);
  EXPECT_EQ(service.ShowDue(), 0);
  // A notification that could not be shown stays scheduled, which is why both still appear once
  // the display works again.
  EXPECT_EQ(service.Scheduled().size(), 2u);
  EXPECT_EQ(warnings, 1);
  displayFails = false;  // the daemon came back
  EXPECT_EQ(service.ShowDue(), 2);
  Log::SetListener(previous);

  // With no display at all, due notifications are kept just as with a failing one.
  service.SetDisplay(nullptr);
  service.Post(Reminder(2001, now));
  EXPECT_EQ(service.ShowDue(), 0);
  EXPECT_EQ(service.Scheduled().size(), 1u);
}

TEST_F(LocalNotificationServiceTest, TheTimersFireShowsOnlyWhatIsDueAndNotTakenYet) {
  service.Post(Reminder(2001, now + 60));
  EXPECT_FALSE(service.Fire(2001));  // a timer that runs early shows nothing
  EXPECT_FALSE(service.Fire(4242));  // nor one for a cancelled reminder
  now += 60;
  // Fire shows the reminder and takes it off the schedule in one go, so the second call finds
  // nothing and `shown` stays at one.
  EXPECT_TRUE(service.Fire(2001));
  EXPECT_FALSE(service.Fire(2001));  // the game (or a second timer) finds it taken
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace qm
