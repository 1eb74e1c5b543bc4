// SideTables: what the game's other tables in the save's database file (the game service's,
// the reminders') are written with: their own connection, opened with their schema, and
// statements that finalise themselves.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string_view>

namespace qm::kvstore {

// One prepared statement, finalised when the scope ends. `who` names the tables in the log.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql, const char* who);
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return statement_; }
  explicit operator bool() const { return statement_ != nullptr; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// A connection to `file` (in memory when empty) with every write synced and `schema` made;
// null, with the reason in the log, when it cannot be opened.
sqlite3* OpenSideTables(const std::filesystem::path& file, const char* schema, const char* who);

}  // namespace qm::kvstore
