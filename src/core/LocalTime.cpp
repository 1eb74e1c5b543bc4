// LocalTime: the wall clock of the device's time zone. Only the zone's offset from UTC
// comes from the C library (localtime_r); the calendar arithmetic is done here so that
// every year from 1 to 9999 works the same.
#include "core/LocalTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

namespace qm {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Rounds down where C++ division rounds towards zero, so times before 1970 fall in the right
// second and day: FloorDiv(-1, 86400) is -1, which leaves second 86399 of the previous day instead
// of a negative second of day 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  if (value % divisor != 0 && (value < 0) != (divisor < 0)) --quotient;
  return quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // is always the last day of its year.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const int shiftedMonth = month > 2 ? month - 3 : month + 9;
  // The fraction gives the days before a month in a March-based year: April (1) gives 31, May (2)
  // gives 61.
  const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // A 400-year era has 146,097 days, and 719,468 days separate 0000-03-01 from 1970-01-01. For
  // 1970-01-01 itself the era is 4 and dayOfEra 135,080, so the result is 584,388 + 135,080 -
  // 719,468 = 0.
  return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of DaysFromCivil. It sets only year, month and day; the caller fills in the rest.
void CivilFromDays(std::int64_t days, CalendarTime& out) {
  days += 719'468;
  const std::int64_t era = FloorDiv(days, 146'097);
  const std::int64_t dayOfEra = days - era * 146'097;
  // Leap days are taken out before dividing by 365, or the last day of a leap year would count as
  // the next year: day 1460 gives 1459 / 365 = 3, not 4.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, because it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The month is tested before DaysInMonth uses it, and && stops at the first failure. A leap second
// (60) is refused, and dayOfYear is not looked at.
bool IsValid(const CalendarTime& wall) {
  return wall.year >= 1 && wall.year <= 9999 && wall.month >= 1 && wall.month <= 12 &&
         wall.day >= 1 && wall.day <= DaysInMonth(wall.year, wall.month) && wall.hour >= 0 &&
         wall.hour <= 23 && wall.minute >= 0 && wall.minute <= 59 && wall.second >= 0 &&
         wall.second <= 59 && wall.subSecondTicks >= 0 &&
         wall.subSecondTicks < LocalTime::kTicksPerSecond;
}

// Seconds the local zone is ahead of UTC at a moment given in seconds since 1970.
std::int64_t LocalOffsetAt(std::int64_t unixSeconds) {
  const std::time_t moment = static_cast<std::time_t>(unixSeconds);
  std::tm fields{};
  // When the C library cannot convert the moment, local time is taken to equal UTC.
  if (localtime_r(&moment, &fields) == nullptr) return 0;
  return fields.tm_gmtoff;
}

// The moment (seconds since 1970) at which the local clock reads `wallSeconds`. Around an
// offset change there are two candidates, one per offset; when both or neither show that
// reading, the later one is taken, as glibc's mktime does.
std::int64_t ResolveWallSeconds(std::int64_t wallSeconds) {
  // The reading is used here as if it were UTC. Zone offsets are smaller than a day, so sampling
  // one day either side gives the offsets in force before and after a nearby change.
  const std::int64_t before = LocalOffsetAt(wallSeconds - kSecondsPerDay);
  const std::int64_t after = LocalOffsetAt(wallSeconds + kSecondsPerDay);
  // The larger offset gives the earlier moment. When clocks go back from +2 h to +1 h at 01:00
  // UTC, a reading of 02:30 yields 00:30 and 01:30 UTC; both show 02:30, so the later one is
  // returned.
  const std::int64_t early = wallSeconds - std::max(before, after);
  const std::int64_t late = wallSeconds - std::min(before, after);
  auto shows = [wallSeconds](std::int64_t moment) {
    return moment + LocalOffsetAt(moment) == wallSeconds;
  };
  return shows(early) && !shows(late) ? early : late;
}

// The one override shared by SetClock and Now, created on first use. While it is empty, Now reads
// the system clock.
LocalTime::Clock& ClockOverride() {
  static LocalTime::Clock clock;
  return clock;
}

std::int64_t SystemUtcTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, LocalTime::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The system clock counts from 1970, so the epoch's ticks are added to count from year 1.
  return std::chrono::duration_cast<Ticks>(sinceEpoch).count() + LocalTime::kUnixEpochTicks;
}

}  // namespace

// Hands back the clock that was in place, so a caller can restore it afterwards.
LocalTime::Clock LocalTime::SetClock(Clock clock) {
  return std::exchange(ClockOverride(), std::move(clock));
}

LocalTime LocalTime::Now() {
  const Clock& clock = ClockOverride();
  return LocalTime(clock ? clock() : SystemUtcTicks());
}

// Accepts any tick count without a range check, unlike the two factories below.
LocalTime LocalTime::FromUtcTicks(std::int64_t utcTicks) { return LocalTime(utcTicks); }

std::optional<LocalTime> LocalTime::FromCalendar(const CalendarTime& wall) {
  if (!IsValid(wall)) return std::nullopt;
  const std::int64_t wallSeconds = DaysFromCivil(wall.year, wall.month, wall.day) * kSecondsPerDay +
                                   wall.hour * 3600 + wall.minute * 60 + wall.second;
  const std::int64_t unixSeconds = ResolveWallSeconds(wallSeconds);
  // The zone is resolved in whole seconds, so the sub-second part is added back afterwards.
  return LocalTime(unixSeconds * kTicksPerSecond + kUnixEpochTicks + wall.subSecondTicks);
}

std::optional<LocalTime> LocalTime::FromLocalTicks(std::int64_t localTicks) {
  // The limits apply to the local reading, not to the resulting instant: east of Greenwich, a
  // reading at the very start of year 1 gives negative UTC ticks.
  if (localTicks < 0 || localTicks > kMaxTicks) return std::nullopt;
  const std::int64_t sinceEpoch = localTicks - kUnixEpochTicks;
  const std::int64_t wallSeconds = FloorDiv(sinceEpoch, kTicksPerSecond);
  // Because wallSeconds was rounded down, this remainder is 0 to 9,999,999 even before 1970.
  const std::int64_t subSecond = sinceEpoch - wallSeconds * kTicksPerSecond;
  const std::int64_t unixSeconds = ResolveWallSeconds(wallSeconds);
  return LocalTime(unixSeconds * kTicksPerSecond + kUnixEpochTicks + subSecond);
}

std::int64_t LocalTime::LocalTicks() const {
  // The offset is looked up from the UTC moment, which is unambiguous even when the wall clock
  // repeats an hour.
  const std::int64_t unixSeconds = FloorDiv(utcTicks_ - kUnixEpochTicks, kTicksPerSecond);
  return utcTicks_ + LocalOffsetAt(unixSeconds) * kTicksPerSecond;
}

std::string LocalTime::Text() const {
  const CalendarTime c = Calendar();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return text;
}

CalendarTime LocalTime::Calendar() const {
  // The offset is already included here, so plain day and second arithmetic yields wall-clock
  // fields.
  const std::int64_t sinceEpoch = LocalTicks() - kUnixEpochTicks;
  const std::int64_t wallSeconds = FloorDiv(sinceEpoch, kTicksPerSecond);
  const std::int64_t days = FloorDiv(wallSeconds, kSecondsPerDay);
  const std::int64_t secondOfDay = wallSeconds - days * kSecondsPerDay;
  CalendarTime out;
  CivilFromDays(days, out);
  out.hour = static_cast<int>(secondOfDay / 3600);
  out.minute = static_cast<int>(secondOfDay / 60 % 60);
  out.second = static_cast<int>(secondOfDay % 60);
  out.subSecondTicks = static_cast<int>(sinceEpoch - wallSeconds * kTicksPerSecond);
  // Needs the year CivilFromDays has just set; the 1 is added because 1 January is day 1.
  out.dayOfYear = static_cast<int>(days - DaysFromCivil(out.year, 1, 1) + 1);
  return out;
}

LocalTime LocalTime::AddSeconds(double seconds) const {
  // Rounds to the nearest tick; a negative value moves back in time.
  return LocalTime(utcTicks_ + std::llround(seconds * kTicksPerSecond));
}

LocalTime LocalTime::AddHours(int hours) const {
  // Widened to 64 bits first, so that hours * 3600 is not computed in int. These are elapsed
  // hours: across an offset change the wall clock moves by a different amount.
  return LocalTime(utcTicks_ + std::int64_t{hours} * 3600 * kTicksPerSecond);
}

double LocalTime::SecondsSince(LocalTime earlier) const {
  // Subtracting as integers first keeps the difference exact; present-day tick counts are too
  // large for a double to hold every one.
  return static_cast<double>(utcTicks_ - earlier.utcTicks_) / kTicksPerSecond;
}

}  // namespace qm
