// NotificationSchedule: the schedule's rows, read and written with bound parameters only.
#include "platform/notifications/NotificationSchedule.h"

#include <sqlite3.h>

#include <climits>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStoreSql.h"
#include "platform/store/SideTables.h"

namespace qm {
namespace {

using kvstore::BindText;
using kvstore::ColumnText;

// Runs on opening, so IF NOT EXISTS keeps existing tables, but it also means that a column changed
// here does not reach a file that already has them. SQLite's declared types only steer conversion
// and do not forbid other kinds of value, which is why ReadRow checks each one.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS notification_channels(id TEXT PRIMARY KEY, name TEXT NOT NULL, "
    "importance INTEGER NOT NULL, description TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS notification_schedule(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, "
    "title TEXT NOT NULL, body TEXT NOT NULL, fire_at INTEGER NOT NULL, repeat_seconds INTEGER NOT NULL, "
    "large_icon TEXT NOT NULL, small_icon TEXT NOT NULL);";

// Save's placeholders ?1 to ?8 and ReadRow's column numbers 0 to 7 both follow this order; change
// all three together.
constexpr const char* kColumns = "id, channel, title, body, fire_at, repeat_seconds, large_icon, small_icon";
// Ten years: anything longer is no repeat a player would ever see.
constexpr std::int64_t kLongestRepeat = 3650 * kSecondsPerDay;

constexpr const char* kWho = "notifications";

struct Statement : kvstore::Statement {
  Statement(sqlite3* db, std::string_view sql) : kvstore::Statement(db, sql, kWho) {}
};

sqlite3* OpenDatabase(const std::filesystem::path& file) { return kvstore::OpenSideTables(file, kSchema, kWho); }

// What a column holds, for a message about a value that is not what it should be.
std::string Shown(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL: return "nothing";
    case SQLITE_BLOB: return "binary data";
    case SQLITE_FLOAT: return "the number " + std::to_string(sqlite3_column_double(row, column));
    default: {
      std::string text(ColumnText(row, column));
      if (text.size() > 40) text = text.substr(0, 40) + "...";
      return "\"" + text + "\"";
    }
  }
}

// One row in the order of kColumns; a problem names the row and the value at fault.
std::optional<LocalNotification> ReadRow(sqlite3_stmt* row, std::string& problem) {
  // Built before any check, so that a message can name the row even when its id is the value at
  // fault.
  const std::string which = "schedule row " + Shown(row, 0);
  auto integer = [&](int column, std::int64_t low, std::int64_t high, const char* what) -> std::optional<std::int64_t> {
    // The type is tested before the value is fetched, because SQLite would convert silently: the
    // text "abc" would read as 0 and pass as a fire time.
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) {
      problem = which + ": the " + what + " is " + Shown(row, column) + ", not a whole number";
      return std::nullopt;
    }
    const std::int64_t value = sqlite3_column_int64(row, column);
    if (value < low || value > high) {
      problem = which + ": the " + what + " " + std::to_string(value) + " is out of range";
      return std::nullopt;
    }
    return value;
  };
  auto text = [&](int column, const char* what) -> std::optional<std::string> {
    if (sqlite3_column_type(row, column) != SQLITE_TEXT) {
      problem = which + ": the " + what + " is " + Shown(row, column) + ", not a text";
      return std::nullopt;
    }
    return std::string(ColumnText(row, column));
  };
  // SQLite keeps a 64-bit integer key, so the range check is what makes the narrowing cast below
  // lossless.
  const auto id = integer(0, INT32_MIN, INT32_MAX, "id");
  if (!id) return std::nullopt;
  LocalNotification n;
  n.id = static_cast<std::int32_t>(*id);
  // Each read runs only if the one before it succeeded, so the problem text describes the first
  // bad column and is not overwritten by a later one. The last value is therefore set only when
  // all the columns passed.
  const auto channel = text(1, "channel");
  const auto title = channel ? text(2, "title") : std::nullopt;
  const auto body = title ? text(3, "text") : std::nullopt;
  const auto fireAt = body ? integer(4, 0, kLastFireSecond, "fire time") : std::nullopt;
  const auto repeat = fireAt ? integer(5, 0, kLongestRepeat, "repeat interval") : std::nullopt;
  const auto large = repeat ? text(6, "large icon") : std::nullopt;
  const auto small = large ? text(7, "small icon") : std::nullopt;
  if (!small) return std::nullopt;
  n.channel = *channel;
  n.title = *title;
  n.text = *body;
  n.fireAt = *fireAt;
  n.repeatSeconds = *repeat;
  n.largeIcon = *large;
  n.smallIcon = *small;
  return n;
}

// Fits only statements that return no rows, since a SELECT would stop at SQLITE_ROW and count as
// failed. The error text is taken at once because the next call on the connection may replace it.
bool Done(sqlite3* db, sqlite3_stmt* statement, const char* what) {
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  Log::Error("notifications: ", what, " failed: ", sqlite3_errmsg(db));
  return false;
}

}  // namespace

std::unique_ptr<NotificationSchedule> NotificationSchedule::Open(const std::filesystem::path& file) {
  sqlite3* db = OpenDatabase(file);
  // An empty path already meant memory, so only a real file gets the second attempt. Null comes
  // back when memory fails as well, and the service then posts and shows nothing.
  if (!db && !file.empty()) {
    Log::Error("notifications: the schedule is kept in memory for this run; ", file.string(), " is left as it is");
    db = OpenDatabase({});
  }
  if (!db) return nullptr;
  return std::unique_ptr<NotificationSchedule>(new NotificationSchedule(db));
}

// sqlite3_close refuses while a statement is unfinalised, so no Statement may outlive the method
// that made it.
NotificationSchedule::~NotificationSchedule() { sqlite3_close(db_); }

bool NotificationSchedule::SaveChannel(const NotificationChannel& channel) {
  Statement s(db_, "INSERT OR REPLACE INTO notification_channels(id, name, importance, description) "
                   "VALUES(?1, ?2, ?3, ?4)");
  if (!s) return false;
  BindText(s.get(), 1, channel.id);
  BindText(s.get(), 2, channel.name);
  sqlite3_bind_int(s.get(), 3, static_cast<int>(channel.importance));
  BindText(s.get(), 4, channel.description);
  return Done(db_, s.get(), "registering a channel");
}

std::optional<NotificationChannel> NotificationSchedule::FindChannel(const std::string& id) const {
  Statement s(db_, "SELECT name, importance, description FROM notification_channels WHERE id = ?1");
  if (!s) return std::nullopt;
  BindText(s.get(), 1, id);
  // A failed read and an absent row look the same to the caller, so Post reports both as an
  // unregistered channel.
  if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  const int importance = sqlite3_column_int(s.get(), 1);
  NotificationChannel channel{id, std::string(ColumnText(s.get(), 0)), NotificationImportance::Default,
                              std::string(ColumnText(s.get(), 2))};
  // A stored number outside 0 to 4, such as 7, leaves the importance at Default instead of being
  // cast to a value the enum does not name.
  if (importance >= 0 && importance <= static_cast<int>(NotificationImportance::High))
    channel.importance = static_cast<NotificationImportance>(importance);
  return channel;
}

bool NotificationSchedule::Save(const LocalNotification& n) {
  Statement s(db_, std::string("INSERT OR REPLACE INTO notification_schedule(") + kColumns +
                       ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  if (!s) return false;
  sqlite3_bind_int(s.get(), 1, n.id);
  BindText(s.get(), 2, n.channel);
  BindText(s.get(), 3, n.title);
  BindText(s.get(), 4, n.text);
  sqlite3_bind_int64(s.get(), 5, n.fireAt);
  sqlite3_bind_int64(s.get(), 6, n.repeatSeconds);
  BindText(s.get(), 7, n.largeIcon);
  BindText(s.get(), 8, n.smallIcon);
  return Done(db_, s.get(), "scheduling a notification");
}

bool NotificationSchedule::Remove(std::int32_t id) {
  Statement s(db_, "DELETE FROM notification_schedule WHERE id = ?1");
  if (!s) return false;
  sqlite3_bind_int(s.get(), 1, id);
  // A DELETE that matches nothing still ends in SQLITE_DONE, so the change count decides the
  // result. It must be read before another write on this connection resets it.
  return Done(db_, s.get(), "cancelling a notification") && sqlite3_changes(db_) > 0;
}

bool NotificationSchedule::Claim(std::int32_t id, std::int64_t expectedFireAt, std::optional<std::int64_t> nextFireAt) {
  // The comparison and the change are one statement, so no other process can get in between. If
  // two find a row due at 1000 with its next time at 4600, the first UPDATE changes one row; the
  // second no longer finds fire_at 1000, changes none and returns false.
  Statement s(db_, nextFireAt ? "UPDATE notification_schedule SET fire_at = ?3 WHERE id = ?1 AND fire_at = ?2"
                              : "DELETE FROM notification_schedule WHERE id = ?1 AND fire_at = ?2");
  if (!s) return false;
  sqlite3_bind_int(s.get(), 1, id);
  sqlite3_bind_int64(s.get(), 2, expectedFireAt);
  // The DELETE form has no third parameter to bind.
  if (nextFireAt) sqlite3_bind_int64(s.get(), 3, *nextFireAt);
  return Done(db_, s.get(), "taking a due notification") && sqlite3_changes(db_) > 0;
}

std::vector<LocalNotification> NotificationSchedule::All(std::vector<std::string>* problems) const {
  std::vector<LocalNotification> all;
  // Unreadable fire times sort last; the order among readable ones is what matters.
  Statement s(db_, std::string("SELECT ") + kColumns + " FROM notification_schedule ORDER BY fire_at, id");
  if (!s) {
    if (problems) problems->push_back(std::string("the schedule cannot be read: ") + sqlite3_errmsg(db_));
    return all;
  }
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    std::string problem;
    if (auto n = ReadRow(s.get(), problem))
      all.push_back(std::move(*n));
    else if (problems)
      problems->push_back(problem);
  }
  // The loop also ends on a read error; the rows gathered so far are still returned, and only
  // `problems` tells the caller that the list may be incomplete.
  if (rc != SQLITE_DONE && problems) problems->push_back(std::string("the schedule cannot be read: ") + sqlite3_errmsg(db_));
  return all;
}

// An absent row leaves `problem` untouched while an unreadable one fills it, which is how Fire
// knows when to log a warning.
std::optional<LocalNotification> NotificationSchedule::Find(std::int32_t id, std::string* problem) const {
  Statement s(db_, std::string("SELECT ") + kColumns + " FROM notification_schedule WHERE id = ?1");
  if (!s) return std::nullopt;
  sqlite3_bind_int(s.get(), 1, id);
  if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  std::string why;
  auto n = ReadRow(s.get(), why);
  if (!n && problem) *problem = why;
  return n;
}

}  // namespace qm
