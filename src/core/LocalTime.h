// LocalTime: a moment as the player's device shows it, on the wall clock of the local
// time zone (the C library's rules, so TZ is honoured). It is held as an instant, in the
// 100 ns ticks since 0001-01-01 that saved times use, so differences are real elapsed
// time even across a daylight-saving change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qm {

// Wall-clock fields of a local time. month 1-12, day 1-31, dayOfYear 1-366.
struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int subSecondTicks = 0;  // 0 to 9'999'999
  int dayOfYear = 1;       // filled in on output, ignored on input

  bool operator==(const CalendarTime&) const = default;
};

class LocalTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
  // 9999-12-31 23:59:59.9999999, the last moment a saved time can name.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00, the start of the C library's clock.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // The source of "now" as UTC ticks; tests replace it to stand on a chosen day.
  using Clock = std::function<std::int64_t()>;
  static Clock SetClock(Clock clock);  // an empty clock restores the system clock

  static LocalTime Now();
  static LocalTime FromUtcTicks(std::int64_t utcTicks);
  // The instant a local wall-clock reading names. A reading the clock shows twice (when
  // it is put back) or skips (when it jumps forward) resolves as the C library's mktime
  // does: to the later of the two instants it could mean. Empty when a field is out of
  // range or the year is outside 1 to 9999.
  static std::optional<LocalTime> FromCalendar(const CalendarTime& wall);
  // The same for a wall-clock reading given as ticks since 0001-01-01.
  static std::optional<LocalTime> FromLocalTicks(std::int64_t localTicks);

  std::int64_t UtcTicks() const { return utcTicks_; }
  std::int64_t LocalTicks() const;
  CalendarTime Calendar() const;
  // "YYYY-MM-DD hh:mm:ss" on the wall clock, for logs and listings.
  std::string Text() const;
  int DayOfYear() const { return Calendar().dayOfYear; }

  LocalTime AddSeconds(double seconds) const;
  LocalTime AddHours(int hours) const;
  // Elapsed seconds from `earlier` to this moment; negative when `earlier` is later.
  double SecondsSince(LocalTime earlier) const;

  bool operator==(const LocalTime&) const = default;

 private:
  explicit LocalTime(std::int64_t utcTicks) : utcTicks_(utcTicks) {}
  std::int64_t utcTicks_;
};

}  // namespace qm
