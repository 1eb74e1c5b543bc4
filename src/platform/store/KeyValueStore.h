// KeyValueStore: the persistent store of saved state, a SQLite database with one table
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)
// Every write is its own transaction (WAL, synchronous=FULL) so a commit survives a crash.
// Reads never fail: an absent key, or a key holding another type, reads as the default.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace qm {

class KeyValueStore {
 public:
  // Opens (or creates) the store in `file`. A file that cannot be opened or fails its
  // integrity check is moved aside to "<name>.corrupt-<date>" and a fresh store is started;
  // the move is reported in the log. Never overwrites a file it could not read.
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

  // The file behind the store; empty for an in-memory store.
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Statements;  // the prepared statements of the store (KeyValueStoreStatements.h)
  KeyValueStore(sqlite3* db, std::filesystem::path file);
  sqlite3* db_;
  std::filesystem::path file_;
  std::unique_ptr<Statements> statements_;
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
