// LocalNotification: a notification scheduled on this device, and the channel it is posted
// to. Times are seconds since 1970-01-01 UTC; a repeating notification comes back at the
// same local wall-clock time every `repeatSeconds` (whole days keep the hour across a
// daylight-saving change).
#pragma once

#include <cstdint>
#include <string>

namespace qm {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;

  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  std::int32_t id = 0;  // a later post with the same id replaces this one
  std::string channel;
  std::string title;
  std::string text;
  std::int64_t fireAt = 0;         // seconds since 1970 UTC
  std::int64_t repeatSeconds = 0;  // 0: shown once
  std::string largeIcon;           // icon names; the display finds their files
  std::string smallIcon;

  bool operator==(const LocalNotification&) const = default;
};

inline constexpr std::int64_t kSecondsPerDay = 86'400;
// The last second a schedule can name (9999-12-31 23:59:59 UTC).
inline constexpr std::int64_t kLastFireSecond = 253'402'300'799;

}  // namespace qm
