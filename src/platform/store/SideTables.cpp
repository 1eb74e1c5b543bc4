/*
 * Opens a separate SQLite connection for extra tables and prepares statements on it, logging
 * failures under the caller's `who`. The caller owns the returned connection and must let its
 * statements finalise before closing it.
 */
#include "platform/store/SideTables.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStoreSql.h"

namespace qm::kvstore {

Statement::Statement(sqlite3* db, std::string_view sql, const char* who) {
  // The length is passed because a string_view need not end in a null.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    Log::Error(who, ": ", sqlite3_errmsg(db));
    statement_ = nullptr;
  }
}

sqlite3* OpenSideTables(const std::filesystem::path& file, const char* schema, const char* who) {
  sqlite3* db = nullptr;
  const std::string name = file.empty() ? std::string(":memory:") : file.string();
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Log::Error(who, ": cannot open ", name, " (", db ? sqlite3_errmsg(db) : "out of memory", ")");
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string error;
  // The schema runs on every open, so it must accept tables that already exist.
  if (!Exec(db, "PRAGMA synchronous=FULL", error) || !Exec(db, schema, error)) {
    Log::Error(who, ": ", name, ": ", error);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace qm::kvstore
