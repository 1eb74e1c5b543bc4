// KeyValueStore: the persistent store of saved state, a SQLite database with one table
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)
// Every write is its own transaction (WAL, synchronous=FULL) so a commit survives a crash;
// writes that belong together go through one KeyValueStore::Transaction.
// Reads never fail: an absent key, or a key holding another type, reads as the default.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/SaveStatus.h"

struct sqlite3;

namespace qm {
namespace kvstore {
class SaveLock;
}

class KeyValueStore {
 public:
  // Opens (or creates) the store in `file`. Only a file that SQLite calls corrupt or not a
  // database (or that holds no store of ours) is moved aside to "<name>.corrupt-<date>",
  // and a fresh store is started; the move is reported in the log. Any other failure (a
  // full disk, an I/O error, a save in use by another game) leaves the file where it is
  // and gives a store that saves nothing, with its values loaded where they can be read.
  // Never overwrites a file it could not read.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  // A store that lives only as long as this object (tests, --fresh demos).
  static std::unique_ptr<KeyValueStore> OpenInMemory();

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  std::string GetString(std::string_view key, std::string_view defaultValue = "");
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes that belong together (a first-launch seeding, a round's settlement, a purchase)
  // land together or not at all. The outermost Transaction takes the save's write lock
  // when it starts and commits when it ends; nested ones join it. If any read or write
  // inside fails, or an exception is unwinding, the whole transaction is rolled back (and
  // logged), so no later step acts on a half-written save.
  class Transaction {
   public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    KeyValueStore& store_;
    int uncaught_;
  };
  // Whether a Transaction is open on this store.
  bool InTransaction() const { return transactionDepth_ > 0; }

  // The file behind the store; empty for an in-memory store.
  const std::filesystem::path& file() const { return file_; }
  // What opening the save found that the player must be told (see SaveStatus).
  SaveStatus& status() { return status_; }

 private:
  struct Statements;  // the prepared statements of the store (KeyValueStoreStatements.h)
  KeyValueStore(sqlite3* db, std::filesystem::path file, std::unique_ptr<kvstore::SaveLock> lock = nullptr);
  sqlite3* db_;
  std::filesystem::path file_;
  std::unique_ptr<kvstore::SaveLock> lock_;  // held while the file is open
  std::unique_ptr<Statements> statements_;
  int transactionDepth_ = 0;
  bool transactionBegun_ = false;  // false when BEGIN failed: the writes then land one by one
  SaveStatus status_;
};

// Prefs: the process-wide store the game's saved state goes through. The executable
// installs the store of the data folder; tests install an in-memory one.
class Prefs {
 public:
  static void Install(std::unique_ptr<KeyValueStore> store);
  // The installed store; an in-memory one is created on first use when none was installed.
  static KeyValueStore& Store();
};

}  // namespace qm
