// NotificationSchedule: the scheduled notifications and their channels, in two tables of
// their own in the saved-state database (beside the prefs table, on a connection of its own):
//   notification_channels(id TEXT PRIMARY KEY, name TEXT NOT NULL, importance INTEGER NOT NULL,
//                         description TEXT NOT NULL)
//   notification_schedule(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, title TEXT NOT NULL,
//                         body TEXT NOT NULL, fire_at INTEGER NOT NULL, repeat_seconds INTEGER NOT NULL,
//                         large_icon TEXT NOT NULL, small_icon TEXT NOT NULL)
// fire_at is in seconds since 1970 UTC. Every write is one statement, bound parameters only.
// A row that cannot be read (a value of the wrong kind or out of range) is reported and
// skipped, never deleted; the other rows are read as usual.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotification.h"

struct sqlite3;

namespace qm {

class NotificationSchedule {
 public:
  // The tables in `file` (created if missing); an empty path keeps them in memory. A file
  // that cannot be opened leaves the schedule in memory for the run, with the reason in
  // the log; nothing in the file is touched.
  static std::unique_ptr<NotificationSchedule> Open(const std::filesystem::path& file);
  ~NotificationSchedule();
  NotificationSchedule(const NotificationSchedule&) = delete;
  NotificationSchedule& operator=(const NotificationSchedule&) = delete;

  bool SaveChannel(const NotificationChannel& channel);
  std::optional<NotificationChannel> FindChannel(const std::string& id) const;

  // Adds or replaces the notification with this id.
  bool Save(const LocalNotification& notification);
  // True when a row was removed.
  bool Remove(std::int32_t id);
  // Moves the notification from `expectedFireAt` to `nextFireAt`, or removes it when
  // `nextFireAt` is empty, only if it is still due at `expectedFireAt`: of two processes
  // that find it due, only one claims it.
  bool Claim(std::int32_t id, std::int64_t expectedFireAt, std::optional<std::int64_t> nextFireAt);

  // Every readable notification, soonest first. Rows that cannot be read are described in
  // `problems` (one line each) when it is given.
  std::vector<LocalNotification> All(std::vector<std::string>* problems = nullptr) const;
  std::optional<LocalNotification> Find(std::int32_t id, std::string* problem = nullptr) const;

 private:
  explicit NotificationSchedule(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace qm
