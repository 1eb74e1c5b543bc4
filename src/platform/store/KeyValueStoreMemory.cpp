// KeyValueStoreMemory: in-memory stores, fresh or copied from a save.
#include "platform/store/KeyValueStoreMemory.h"

#include <sqlite3.h>

#include <cctype>
#include <string>

#include "platform/store/KeyValueStoreSchema.h"
#include "platform/store/KeyValueStoreSql.h"
#include "platform/base/Log.h"

namespace qm::kvstore {
namespace fs = std::filesystem;

namespace {

// "file:" URI of a path, for URI-only open options.
std::string FileUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (char c : file.string()) {
    // A plain char may be negative, which isalnum does not accept and which would index kHex out
    // of range.
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      // Escaped because a bare '?', '#' or '%' has a meaning of its own in a URI: "a b?.db"
      // becomes "file:a%20b%3F.db".
      uri += '%';
      uri += kHex[u >> 4];
      uri += kHex[u & 15];
    }
  }
  return uri;
}

}  // namespace

sqlite3* OpenMemoryDatabase() {
  sqlite3* db = nullptr;
  std::string error;
  // Passing true for inMemory skips the WAL and synchronous settings, leaving the prefs table to
  // be created.
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      !Prepare(db, true, error)) {
    Log::Error("prefs: cannot create an in-memory store: ", db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

sqlite3* CopyIntoMemory(sqlite3* source) {
  sqlite3* memory = OpenMemoryDatabase();
  if (!memory) return nullptr;
  // The backup replaces the whole content of `memory`, including the empty prefs table made just
  // before.
  sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
  if (backup) sqlite3_backup_step(backup, -1);
  // Finishing also frees the backup object, and errors of the backup are kept on the destination
  // connection, hence the message from `memory`.
  if (!backup || sqlite3_backup_finish(backup) != SQLITE_OK) {
    Log::Error("prefs: cannot copy the save into memory: ", sqlite3_errmsg(memory));
    sqlite3_close_v2(memory);
    // A partly filled copy is dropped for a fresh store, so a non-null result may hold none of the
    // source's keys.
    return OpenMemoryDatabase();
  }
  return memory;
}

sqlite3* ReadOnlyCopy(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3* copy = nullptr;
  std::string reason;
  // The immutable option makes SQLite skip locking and change detection, so it suits only a file
  // that nobody writes meanwhile; it is read only because SQLITE_OPEN_URI is set.
  if (sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK &&
      Check(db, reason) == Verdict::Good)
    copy = CopyIntoMemory(db);
  sqlite3_close_v2(db);
  return copy;
}

sqlite3* CopyOfSaveInUse(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3* copy = nullptr;
  std::string reason;
  // An ordinary open, unlike ReadOnlyCopy, so SQLite's locks and the WAL are respected while the
  // other game keeps writing.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (Check(db, reason) == Verdict::Good) copy = CopyIntoMemory(db);
  }
  // The copy has its own connection and outlives this one; closing a null handle does nothing.
  sqlite3_close_v2(db);
  return copy;
}

}  // namespace qm::kvstore
