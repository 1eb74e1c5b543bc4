// KeyValueStore::Statements: preparing, finalising and running the store's statements.
#include "platform/store/KeyValueStoreStatements.h"

#include <utility>

namespace qm {

const char* kvstore::TypeName(ValueType type) {
  switch (type) {
    case ValueType::Int: return "int";
    case ValueType::Float: return "float";
    case ValueType::String: return "string";
  }
  return "";
}

KeyValueStore::Statements::Statements(sqlite3* database, std::string location)
    : db(database), where(std::move(location)) {
  // Without a connection every statement stays null, and each later read or write ends in Fail
  // instead of reaching SQLite.
  if (!db) return;
  Compile(get, "SELECT type, value FROM prefs WHERE key = ?1");
  // A key already in the table has its type replaced along with its value, so writing a string
  // over an int leaves one string row.
  Compile(upsert,
          "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  Compile(has, "SELECT 1 FROM prefs WHERE key = ?1");
  Compile(remove, "DELETE FROM prefs WHERE key = ?1");
  Compile(removeAll, "DELETE FROM prefs");
}

KeyValueStore::Statements::~Statements() {
  for (sqlite3_stmt* statement : {get, upsert, has, remove, removeAll}) sqlite3_finalize(statement);
}

void KeyValueStore::Statements::Compile(sqlite3_stmt*& statement, const char* sql) {
  // A failed prepare leaves the pointer null, which is what Read, Write and Run test before using
  // it.
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    Log::Error("prefs: cannot prepare a statement on ", where, ": ", sqlite3_errmsg(db));
}

// Sets the flag as well as logging; nothing here clears it, so one failure marks everything that
// follows until it is reset from outside.
void KeyValueStore::Statements::Fail(std::string_view verb, std::optional<std::string_view> key) {
  failed = true;
  Log::Error("prefs: cannot ", verb, key ? " key \"" : "", key.value_or(""), key ? "\"" : "", " in ", where, ": ",
             db ? sqlite3_errmsg(db) : "the store is not open");
}

void KeyValueStore::Statements::Run(sqlite3_stmt* statement, std::string_view verb,
                                    std::optional<std::string_view> key) {
  if (!statement) return Fail(verb, key);
  kvstore::ResetOnExit reset(statement);
  // Deleting an absent key also ends in SQLITE_DONE, so it is no failure. Fail runs before `reset`
  // leaves scope, so the message it reads is still that of the failed bind or step.
  if ((key && kvstore::BindText(statement, 1, *key) != SQLITE_OK) || sqlite3_step(statement) != SQLITE_DONE)
    Fail(verb, key);
}

}  // namespace qm
