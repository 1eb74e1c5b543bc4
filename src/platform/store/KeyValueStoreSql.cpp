// KeyValueStoreSql: SQLite helpers of the key-value store.
#include "platform/store/KeyValueStoreSql.h"

namespace qm::kvstore {

// The text is bound without a copy, so the caller's buffer must stay alive and unchanged until the
// statement is reset or bound again.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

// The view points into SQLite's own memory and lasts only until the statement is next stepped,
// reset or finalised.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return std::nullopt;
  std::optional<std::string> result;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    // Copied into a string because finalising the statement below frees the row's text.
    result = std::string(ColumnText(statement, 0));
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    // A query that yields no row counts as success with an empty string; only an SQLite error
    // gives nullopt.
    result = std::string();
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return result;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = sqlite3_errmsg(db);
  return false;
}

}  // namespace qm::kvstore
