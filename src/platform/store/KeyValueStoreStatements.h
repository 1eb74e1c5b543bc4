// KeyValueStore::Statements: the prepared statements of an open store, and the reading and
// writing of one typed value through them. Failures are logged, naming the store.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"
#include "platform/store/KeyValueStoreSql.h"
#include "platform/base/Log.h"

namespace qm {

namespace kvstore {
enum class ValueType { Int, Float, String };
// The name kept in the table's type column.
const char* TypeName(ValueType type);
}  // namespace kvstore

struct KeyValueStore::Statements {
  sqlite3* db = nullptr;
  std::string where;  // for log lines: the file, or "the in-memory store"
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::set<std::string, std::less<>> warnedKeys;
  bool failed = false;  // a statement failed since the open transaction began

  Statements(sqlite3* database, std::string location);
  ~Statements();
  Statements(const Statements&) = delete;
  Statements& operator=(const Statements&) = delete;

  void Compile(sqlite3_stmt*& statement, const char* sql);

  // Logs sqlite's message for a failed "<verb> key "<key>"" (or "<verb>" for no key).
  void Fail(std::string_view verb, std::optional<std::string_view> key);

  // Looks `key` up and, when it holds a `wanted` value, hands the row to `take` (which
  // returns false if the stored value is unusable). Anything else reads as the default.
  template <typename Take>
  void Read(std::string_view key, kvstore::ValueType wanted, Take take) {
    using kvstore::TypeName;
    if (!get) return Fail("read", key);
    kvstore::ResetOnExit reset(get);
    if (kvstore::BindText(get, 1, key) != SQLITE_OK) return Fail("read", key);
    int rc = sqlite3_step(get);
    if (rc == SQLITE_DONE) return;
    if (rc != SQLITE_ROW) return Fail("read", key);
    std::string_view stored = kvstore::ColumnText(get, 0);
    if (stored == TypeName(wanted) && take(get)) return;
    auto found = warnedKeys.find(key);
    if (found != warnedKeys.end()) return;
    warnedKeys.emplace(key);
    if (stored == TypeName(wanted))
      Log::Warning("prefs: key \"", key, "\" of type ", stored, " holds an unusable value; read as the default");
    else
      Log::Warning("prefs: key \"", key, "\" holds a ", stored, ", not a ", TypeName(wanted),
                   "; read as the default");
  }

  template <typename BindValue>
  void Write(std::string_view key, kvstore::ValueType type, BindValue bindValue) {
    if (!upsert) return Fail("write", key);
    kvstore::ResetOnExit reset(upsert);
    if (kvstore::BindText(upsert, 1, key) != SQLITE_OK ||
        kvstore::BindText(upsert, 2, kvstore::TypeName(type)) != SQLITE_OK || bindValue(upsert) != SQLITE_OK ||
        sqlite3_step(upsert) != SQLITE_DONE)
      Fail("write", key);
  }

  // Runs a statement that returns no rows, bound to `key` when there is one.
  void Run(sqlite3_stmt* statement, std::string_view verb, std::optional<std::string_view> key);
};

}  // namespace qm
