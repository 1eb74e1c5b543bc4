// KeyValueStoreSql: the small SQLite helpers the key-value store is written with: binding
// and reading text, resetting a statement after use, one-off queries.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace qm::kvstore {

// How long a statement waits for another connection's lock before it fails.
inline constexpr int kBusyTimeoutMs = 1000;

// A string_view may hold a null pointer when empty; SQLite would bind that as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string_view ColumnText(sqlite3_stmt* statement, int column);

// Resets a statement and drops its bindings when the scope ends, whatever happened.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Runs a statement without parameters and returns the first column of its first row.
// Returns nullopt on failure, with `rc` holding sqlite's result code.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc);

// Runs `sql`; on failure `error` holds sqlite's message.
bool Exec(sqlite3* db, const char* sql, std::string& error);

}  // namespace qm::kvstore
