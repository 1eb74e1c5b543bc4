// KeyValueStore: opening the save (falling back on a temporary store when it cannot be
// used), typed reads and writes, and the process-wide Prefs store.
#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "platform/store/KeyValueStoreFiles.h"
#include "platform/store/KeyValueStoreLock.h"
#include "platform/store/KeyValueStoreMemory.h"
#include "platform/store/KeyValueStoreSchema.h"
#include "platform/store/KeyValueStoreSql.h"
#include "platform/store/KeyValueStoreStatements.h"
#include "platform/base/Log.h"

namespace qm {
namespace fs = std::filesystem;
using namespace kvstore;

// Takes over the connection and the lock. An empty path marks a store in memory. The statements'
// name is built from file_, since the parameter has been moved from, so file_ must be declared
// before statements_ in the class.
KeyValueStore::KeyValueStore(sqlite3* db, fs::path file, std::unique_ptr<kvstore::SaveLock> lock)
    : db_(db),
      file_(std::move(file)),
      lock_(std::move(lock)),
      statements_(std::make_unique<Statements>(db, file_.empty() ? "the in-memory store" : file_.string())) {}

KeyValueStore::~KeyValueStore() {
  // Statements go before the connection: sqlite3_close_v2 succeeds with unfinalized ones but keeps
  // the connection, and so the file, open behind the lock's release.
  statements_.reset();
  if (db_ && sqlite3_close_v2(db_) != SQLITE_OK)
    Log::Error("prefs: closing ", file_.string(), " failed: ", sqlite3_errmsg(db_));
  lock_.reset();  // only once the file is closed
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(OpenMemoryDatabase(), {}));
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
  const std::string name = file.string();
  using Saving = SaveStatus::Saving;
  auto temporary = [&](const std::string& why, Saving saving) {
    Log::Error("prefs: ", why, "; the game runs on a temporary store and progress will not be saved");
    std::unique_ptr<KeyValueStore> store = OpenInMemory();
    store->status_.saving = saving;
    return store;
  };
  // A sound save that cannot be written: play on a copy of it.
  auto fromCopy = [&](sqlite3* copy, const std::string& why, Saving saving) {
    Log::Error("prefs: cannot write the save file ", name, " (", why,
               "); its values are loaded, but progress will not be saved");
    // The empty path makes this a store in memory. It owns the copy from here on, so the caller
    // must not close it.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(copy, {}));
    store->status_.saving = saving;
    return store;
  };

  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);  // a failure shows at open

  // Another game on this save: this one reads it but writes nothing, so neither loses the
  // other's changes.
  std::unique_ptr<SaveLock> lock;
  std::string holder;
  // The lock comes before any look at the file, because the steps below may open or move a save
  // that another game is using. Held is the one result that stops here; others go on to open the
  // file.
  if (SaveLock::Take(file, lock, holder) == SaveLock::Result::Held) {
    const std::string why = "the save file " + name + " is in use by " + holder +
                            "; close the other game to save progress";
    if (sqlite3* copy = CopyOfSaveInUse(file)) return fromCopy(copy, why, Saving::NotWhileInUse);
    return temporary(why, Saving::NotWhileInUse);
  }

  std::string reason;
  if (PathExists(file)) {
    std::error_code sizeError;
    // SQLite would take a file of zero length for a new database, so one with journal files beside
    // it is caught before opening and moved aside with a reason. An empty file with nothing beside
    // it goes on to OpenExisting.
    if (fs::is_regular_file(file, sizeError) && fs::file_size(file, sizeError) == 0 && AnySideFile(file)) {
      reason = "an empty database file with journal files beside it";
    } else {
      sqlite3* db = nullptr;
      switch (OpenExisting(file, db, reason)) {
        case Verdict::Good: {
          std::string error;
          // On success the store takes over both the connection and the lock. Otherwise the lock
          // stays local and is released when this call returns.
          if (Prepare(db, false, error)) return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file, std::move(lock)));
          // Copied before the close, since the copy is read through this connection.
          sqlite3* copy = CopyIntoMemory(db);
          sqlite3_close_v2(db);
          return fromCopy(copy, error, Saving::CannotWrite);
        }
        case Verdict::Unusable: {
          // A full disk, an I/O error, a lock: the file may be whole. It stays where it is.
          const std::string why = "cannot open the save file " + name + " (" + reason + "); it is left as it is";
          // If the values can still be read, the game gets them and the status is CannotWrite;
          // without a copy the store is empty and the status is CannotRead.
          if (sqlite3* copy = ReadOnlyCopy(file))
            return fromCopy(copy, reason + "; the file is left as it is", Saving::CannotWrite);
          return temporary(why, Saving::CannotRead);
        }
        // A non-empty reason is what sends the file to MoveAside below, so OpenExisting must fill
        // it in for this verdict.
        case Verdict::Damaged:
          break;
      }
    }
  } else if (AnySideFile(file)) {
    // Handled like a damaged save, so that the fresh database does not start beside journals that
    // are not its own.
    reason = "journal files without their database";
  }

  if (!reason.empty()) {
    std::string error;
    // The old file has to be out of the way first, as the open further down would otherwise use it
    // again. If it cannot be moved, no fresh store is created at this path.
    std::optional<fs::path> movedTo = MoveAside(file, error);
    if (!movedTo) {
      if (sqlite3* copy = ReadOnlyCopy(file)) return fromCopy(copy, reason, Saving::CannotWrite);
      return temporary("the save file " + name + " is damaged or not a save (" + reason +
                           ") and cannot be moved aside (" + error + "); it is left as it is",
                       Saving::CannotRead);
    }
    Log::Error("prefs: the save file ", name, " is damaged or not a save (", reason, "); it was moved to ",
               movedTo->string(), " and a fresh store was started");
  }

  sqlite3* db = nullptr;
  std::string error;
  // Reached when nothing is left at the path, either from the start or after the move.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      !Prepare(db, false, error)) {
    // The message belongs to the connection, so it is copied before the close. SQLite leaves the
    // handle null when it has no memory for it.
    if (error.empty()) error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return temporary("cannot create the save file " + name + " (" + error + ")", Saving::CannotWrite);
  }
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file, std::move(lock)));
}

// The default stands unless the callback accepts the row; returning false refuses the value. A
// stored 3000000000 is out of range and gives the default, not a wrapped number.
int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
  int result = defaultValue;
  statements_->Read(key, ValueType::Int, [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return false;
    sqlite3_int64 value = sqlite3_column_int64(row, 1);
    if (value < INT_MIN || value > INT_MAX) return false;
    result = static_cast<int>(value);
    return true;
  });
  return result;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
  float result = defaultValue;
  statements_->Read(key, ValueType::Float, [&](sqlite3_stmt* row) {
    int type = sqlite3_column_type(row, 1);
    // Integers are accepted too, so a stored 2 reads as 2.0. The type is tested first because
    // SQLite would turn unfitting text into 0 without complaint.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
    result = static_cast<float>(sqlite3_column_double(row, 1));
    return true;
  });
  return result;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
  std::string result(defaultValue);
  statements_->Read(key, ValueType::String, [&](sqlite3_stmt* row) {
    // Without this test SQLite would convert a stored number to text and return it as if it were a
    // string.
    if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return false;
    result = ColumnText(row, 1);
    return true;
  });
  return result;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  // The callback binds just the value, parameter 3; the key and type are handed to Write. The
  // other setters work the same way.
  statements_->Write(key, ValueType::Int, [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite stores NaN as NULL, which the table refuses.
    Log::Warning("prefs: key \"", key, "\" was given NaN, which cannot be stored; the key is left unchanged");
    return;
  }
  statements_->Write(key, ValueType::Float,
                     [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  statements_->Write(key, ValueType::String, [&](sqlite3_stmt* s) { return BindText(s, 3, value); });
}

bool KeyValueStore::HasKey(std::string_view key) {
  Statements& s = *statements_;
  if (!s.has) {
    s.Fail("look up", key);
    return false;
  }
  // The statement is kept and used again by later calls, so it must be reset on each way out; left
  // on a row, it would hold its read open.
  ResetOnExit reset(s.has);
  int rc = BindText(s.has, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(s.has);
  if (rc == SQLITE_ROW) return true;
  // A row means yes and SQLITE_DONE means no; anything else is reported as a failure and answered
  // with false.
  if (rc != SQLITE_DONE) s.Fail("look up", key);
  return false;
}

void KeyValueStore::DeleteKey(std::string_view key) { statements_->Run(statements_->remove, "delete", key); }

void KeyValueStore::DeleteAll() {
  statements_->Run(statements_->removeAll, "delete all keys", std::nullopt);
  // With the keys gone, the record of keys already warned about starts over too.
  statements_->warnedKeys.clear();
}

// Transactions nest by counting, and just the outermost one begins and ends the SQL transaction:
// with one inside another the depth goes 1, 2, 1, 0, and the commit comes at 0. The count of
// exceptions in flight is kept for the destructor to compare with.
KeyValueStore::Transaction::Transaction(KeyValueStore& store)
    : store_(store), uncaught_(std::uncaught_exceptions()) {
  if (store_.transactionDepth_++ > 0) return;
  // A failure from before this group must not keep it from being committed.
  store_.statements_->failed = false;
  std::string error;
  // IMMEDIATE: the write lock is taken now, so a read-modify-write inside cannot lose a
  // race with another connection between its read and its write.
  store_.transactionBegun_ = store_.db_ && Exec(store_.db_, "BEGIN IMMEDIATE", error);
  if (!store_.transactionBegun_)
    Log::Error("prefs: cannot begin a transaction on ", store_.statements_->where, ": ",
               store_.db_ ? error : "the store is not open", "; its writes land one by one");
}

// Commits the group if each step went well, else undoes it. Inner transactions, and an outermost
// one that never began, leave here at once.
KeyValueStore::Transaction::~Transaction() {
  if (--store_.transactionDepth_ > 0 || !store_.transactionBegun_) return;
  store_.transactionBegun_ = false;
  Statements& s = *store_.statements_;
  std::string error;
  // Comparing with the count at the start, and not with zero, lets a transaction begun during the
  // cleanup after an exception still commit.
  const bool unwinding = std::uncaught_exceptions() > uncaught_;
  if (!s.failed && !unwinding && Exec(store_.db_, "COMMIT", error)) return;
  if (error.empty()) error = unwinding ? "an error interrupted it" : "a step inside it failed";
  Log::Error("prefs: a group of changes to ", s.where, " was not saved (", error, "); the save keeps its state from before");
  std::string rollbackError;
  // SQLite ends the transaction by itself after some errors, such as a full disk. Autocommit is
  // then on again and a ROLLBACK would only fail, so it is sent only while a transaction is open.
  if (sqlite3_get_autocommit(store_.db_) == 0 && !Exec(store_.db_, "ROLLBACK", rollbackError))
    Log::Error("prefs: cannot roll back on ", s.where, ": ", rollbackError);
  s.failed = false;
}

namespace {
std::unique_ptr<KeyValueStore>& InstalledStore() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}
}  // namespace

// Destroys the store installed before, so references that Prefs::Store gave out earlier must not
// be used afterwards. After installing null, the next Store call opens one in memory.
void Prefs::Install(std::unique_ptr<KeyValueStore> store) { InstalledStore() = std::move(store); }

KeyValueStore& Prefs::Store() {
  std::unique_ptr<KeyValueStore>& store = InstalledStore();
  // Prefs used before Install land in this temporary store, and nothing carries them over to the
  // one installed later.
  if (!store) store = KeyValueStore::OpenInMemory();
  return *store;
}

}  // namespace qm
