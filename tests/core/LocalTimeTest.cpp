// LocalTime: wall-clock readings in the TZ zone, the day of the year, and elapsed time
// across a daylight-saving change.
#include <gtest/gtest.h>

#include "CoreFixtures.h"

namespace qm::test {
namespace {

// A wall-clock reading in a zone and the day of the year it must come back with.
struct CalendarCase {
  const char* zone;
  CalendarTime wall;
  int dayOfYear;
};

TEST(CoreLocalTime, CalendarReadingsComeBackWithTheirDayOfYear) {
  // 1 March 2024 is day 31 + 29 + 1 = 61. The first and last years are paired with a zone behind
  // UTC and one ahead of it, so their UTC moments stay inside the years 1 to 9999.
  const CalendarCase cases[] = {
      {"UTC", {2026, 1, 1, 0, 0, 0}, 1},
      {"UTC", {2026, 12, 31, 23, 59, 59, 9'999'999}, 365},
      {"Europe/Berlin", {2024, 12, 31, 12, 0, 0}, 366},
      {"Europe/Berlin", {2024, 3, 1, 0, 0, 0}, 61},
      {"Asia/Tehran", {2000, 2, 29, 23, 30, 0}, 60},
      {"Pacific/Kiritimati", {2026, 6, 30, 5, 6, 7, 89}, 181},
      {"America/Los_Angeles", {1, 1, 1, 0, 0, 0}, 1},
      {"Asia/Tokyo", {9999, 12, 31, 23, 59, 59, 9'999'999}, 365},
  };
  for (const CalendarCase& c : cases) {
    ScopedTimeZone zone(c.zone);
    const std::optional<LocalTime> time = LocalTime::FromCalendar(c.wall);
    ASSERT_TRUE(time) << c.zone << " " << c.wall.year;
    CalendarTime expected = c.wall;
    // The table's readings do not give this field, but the comparison includes it.
    expected.dayOfYear = c.dayOfYear;
    EXPECT_EQ(time->Calendar(), expected) << c.zone << " " << c.wall.year;
  }
}

TEST(CoreLocalTime, ReadingsThatNameNoDayAreRefused) {
  // Each row has one field just out of range. Such a reading must be refused, not carried over
  // into the next unit as mktime would do.
  const CalendarTime invalid[] = {
      {2026, 2, 29, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},  {2026, 4, 31, 0, 0, 0},
      {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, 60, 0},  {2026, 1, 1, 0, 0, 60},
      {0, 12, 31, 0, 0, 0},   {10000, 1, 1, 0, 0, 0},  {2026, 1, 1, 0, 0, 0, 10'000'000},
      {2026, 0, 1, 0, 0, 0},  {2026, 1, 0, 0, 0, 0},   {2026, 1, 1, 0, 0, 0, -1},
  };
  for (const CalendarTime& wall : invalid)
    EXPECT_FALSE(LocalTime::FromCalendar(wall))
        << wall.year << "-" << wall.month << "-" << wall.day << " " << wall.hour << ":"
        << wall.minute << ":" << wall.second << "." << wall.subSecondTicks;
}

// The spinner's three-hour wait is real time, even on the night the clocks change.
TEST(CoreLocalTime, ElapsedTimeIsRealAcrossADaylightSavingChange) {
  ScopedTimeZone zone("Europe/Berlin");
  const LocalTime beforeSpring = Local(2026, 3, 29, 1, 0, 0);
  // 01:00 is 00:00 UTC and 04:00 is already summer time, 02:00 UTC, so two hours pass. In autumn
  // the same readings are 23:00 and 03:00 UTC, four hours apart.
  EXPECT_DOUBLE_EQ(Local(2026, 3, 29, 4, 0, 0).SecondsSince(beforeSpring), 2 * 3600.0);
  const LocalTime beforeAutumn = Local(2026, 10, 25, 1, 0, 0);
  EXPECT_DOUBLE_EQ(Local(2026, 10, 25, 4, 0, 0).SecondsSince(beforeAutumn), 4 * 3600.0);
  // AddHours adds real hours: 23:00 UTC plus three is 02:00 UTC, which is 03:00 in winter time.
  EXPECT_EQ(beforeAutumn.AddHours(3).Calendar().hour, 3);
  EXPECT_DOUBLE_EQ(beforeSpring.SecondsSince(beforeSpring.AddSeconds(1.5)), -1.5);
}

TEST(CoreLocalTime, NowFollowsTheClockAndTheZone) {
  // Only a starting value, replaced inside the block, where the UTC zone is in force.
  LocalTime start = LocalTime::FromUtcTicks(0);
  {
    ScopedTimeZone zone("UTC");
    start = Local(2026, 12, 31, 23, 30, 0);
  }
  ScopedClock clock(start);
  {
    ScopedTimeZone zone("UTC");
    EXPECT_EQ(LocalTime::Now().Calendar().day, 31);
  }
  ScopedTimeZone zone("Asia/Tehran");
  const CalendarTime tehran = LocalTime::Now().Calendar();
  EXPECT_EQ(tehran.year, 2027);
  // 23:30 UTC plus Tehran's 3:30 is 03:00 on the next day, and so in the next year.
  EXPECT_EQ(tehran.hour, 3);
  EXPECT_EQ(tehran.dayOfYear, 1);
}

TEST(CoreLocalTime, SystemClockIsBackWhenTheTestClockIsRemoved) {
  const LocalTime before = LocalTime::Now();
  { ScopedClock clock(LocalTime::FromUtcTicks(0)); }
  EXPECT_GE(LocalTime::Now().UtcTicks(), before.UtcTicks());
  // Tick 0 lies in year 1, so a test clock left in place would fail here.
  EXPECT_GT(LocalTime::Now().Calendar().year, 2000);
}

}  // namespace
}  // namespace qm::test
