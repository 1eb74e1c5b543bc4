#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <ctime>
#include <optional>
#include <set>
#include <utility>

#include "platform/Log.h"

namespace qm {
namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK "
    "(type IN ('int','float','string')), value NOT NULL)";
// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 1000;
// The files SQLite keeps next to a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

enum class ValueType { Int, Float, String };

const char* TypeName(ValueType type) {
  switch (type) {
    case ValueType::Int: return "int";
    case ValueType::Float: return "float";
    case ValueType::String: return "string";
  }
  return "";
}

// A string_view may hold a null pointer when empty; SQLite would bind that as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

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
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return std::nullopt;
  std::optional<std::string> result;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    result = std::string(ColumnText(statement, 0));
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    result = std::string();
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return result;
}

// Runs PRAGMA integrity_check: "" when the file is sound, else its first findings;
// nullopt when the check itself fails (`rc` says why).
std::optional<std::string> IntegrityProblems(sqlite3* db, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(3)", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return std::nullopt;
  std::string problems;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string row(ColumnText(statement, 0));
    if (row == "ok") continue;
    // The findings may come as one row of lines under a "*** in database main ***" banner.
    constexpr std::string_view kBanner = "*** in database main ***\n";
    if (row.starts_with(kBanner)) row.erase(0, kBanner.size());
    for (size_t at = row.find('\n'); at != std::string::npos; at = row.find('\n', at)) row.replace(at, 1, "; ");
    problems += (problems.empty() ? "" : "; ") + (row.empty() ? std::string("unknown damage") : row);
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return std::nullopt;
  rc = SQLITE_OK;
  return problems;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = sqlite3_errmsg(db);
  return false;
}

// Lower case, no white space, no identifier quotes: "CHECK ( \"type\" IN" -> "check(typein".
std::string Normalized(std::string_view sql) {
  std::string out;
  for (char c : sql) {
    auto u = static_cast<unsigned char>(c);
    if (std::isspace(u) || c == '"' || c == '`' || c == '[' || c == ']') continue;
    out += static_cast<char>(std::tolower(u));
  }
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Checks an existing prefs table against the one the store needs. Empty when it fits
// (or does not exist yet), else what is wrong with it. A failing query sets `rc` instead.
std::string PrefsTableProblem(sqlite3* db, int& rc) {
  sqlite3_stmt* statement = nullptr;
  // Tables, views and indexes share one namespace (case-insensitive); triggers have their own.
  rc = sqlite3_prepare_v2(
      db, "SELECT type, sql FROM sqlite_master WHERE type <> 'trigger' AND name = 'prefs' COLLATE NOCASE", -1,
      &statement, nullptr);
  if (rc != SQLITE_OK) return {};
  std::string problem;
  bool hasTypeCheck = false;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    std::string_view kind = ColumnText(statement, 0);
    if (kind != "table")
      problem = "\"prefs\" is " + std::string(kind == "index" ? "an " : "a ") + std::string(kind) + ", not a table";
    hasTypeCheck = Normalized(ColumnText(statement, 1)).find("check(typein('int','float','string'))") !=
                   std::string::npos;
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
    sqlite3_finalize(statement);
    return {};  // no prefs table yet: it is created
  }
  sqlite3_finalize(statement);
  if (!problem.empty() || rc != SQLITE_OK) return problem;

  struct Column {
    const char* name;
    const char* type;
    bool notNull;
    int pk;
  };
  static constexpr Column kColumns[] = {{"key", "TEXT", false, 1}, {"type", "TEXT", true, 0}, {"value", "", true, 0}};
  rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return {};
  size_t count = 0;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    // columns of table_info: cid, name, type, notnull, dflt_value, pk
    if (count < std::size(kColumns)) {
      const Column& want = kColumns[count];
      bool fits = SameName(ColumnText(statement, 1), want.name) && SameName(ColumnText(statement, 2), want.type) &&
                  (!want.notNull || sqlite3_column_int(statement, 3) != 0) &&
                  sqlite3_column_int(statement, 5) == want.pk;
      if (!fits && problem.empty())
        problem = "the prefs table has an unexpected column \"" + std::string(ColumnText(statement, 1)) + "\"";
    }
    ++count;
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return {};
  rc = SQLITE_OK;
  if (problem.empty() && count != std::size(kColumns))
    problem = "the prefs table has " + std::to_string(count) + " columns instead of 3";
  if (problem.empty() && !hasTypeCheck) problem = "the prefs table lacks the type check";
  return problem;
}

bool PathExists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

bool AnySideFile(const fs::path& file) {
  return std::any_of(kSideSuffixes.begin(), kSideSuffixes.end(),
                     [&](const char* suffix) { return PathExists(WithSuffix(file, suffix)); });
}

// Locked by someone else or out of memory: the file may be fine, so it stays where it is.
bool IsTransient(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

enum class Verdict { Good, Unreadable, InUse };

// Checks that an open connection holds a sound store, reading only.
Verdict Check(sqlite3* db, std::string& reason) {
  int rc = SQLITE_OK;
  std::optional<std::string> integrity = IntegrityProblems(db, rc);
  if (integrity && !integrity->empty()) {
    reason = "integrity check failed: " + *integrity;
    return Verdict::Unreadable;
  }
  if (integrity) {
    reason = PrefsTableProblem(db, rc);
    if (!reason.empty()) return Verdict::Unreadable;
    if (rc == SQLITE_OK) return Verdict::Good;
  }
  reason = sqlite3_errmsg(db);
  return IsTransient(rc) ? Verdict::InUse : Verdict::Unreadable;
}

// Opens an existing file and checks it without writing to it. On Good, `db` is the open
// connection; otherwise it is closed and `reason` says why.
Verdict OpenExisting(const fs::path& file, sqlite3*& db, std::string& reason) {
  std::array<bool, kSideSuffixes.size()> sideExisted{};
  for (size_t i = 0; i < kSideSuffixes.size(); ++i) sideExisted[i] = PathExists(WithSuffix(file, kSideSuffixes[i]));
  db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Verdict verdict = Verdict::Unreadable;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing must leave a WAL file alone: a checkpoint would write into the file under test.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    verdict = Check(db, reason);
    if (verdict == Verdict::Good) {
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      return verdict;
    }
  } else {
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (IsTransient(rc)) verdict = Verdict::InUse;
  }
  sqlite3_close_v2(db);
  db = nullptr;
  // Opening a WAL database makes empty -wal and -shm files: those are ours to remove, so
  // only what was there before moves aside with the file.
  if (verdict == Verdict::Unreadable) {
    for (size_t i = 0; i < kSideSuffixes.size(); ++i) {
      std::error_code ec;
      if (!sideExisted[i]) fs::remove(WithSuffix(file, kSideSuffixes[i]), ec);
    }
  }
  return verdict;
}

// Makes an open connection ready for the store: WAL, FULL sync, the table.
bool Prepare(sqlite3* db, bool inMemory, std::string& error) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (!inMemory) {
    int rc = SQLITE_OK;
    std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL", rc);
    if (!mode) {
      error = sqlite3_errmsg(db);
      return false;
    }
    if (*mode != "wal") {
      error = "cannot switch to WAL journal mode (still " + *mode + ")";
      return false;
    }
    if (!Exec(db, "PRAGMA synchronous=FULL", error)) return false;
  }
  if (!Exec(db, kCreateTable, error)) return false;
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = "the file is read-only";
    return false;
  }
  return true;
}

// Renames `file` and its side files to "<file>.corrupt-YYYYMMDD-HHMMSS[-N]" (never over an
// existing name). Returns the new name of the database file, or nullopt with `error` set.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (int n = 1; n < 1000; ++n) {
    fs::path target = WithSuffix(file, std::string(".corrupt-") + stamp + (n > 1 ? "-" + std::to_string(n) : ""));
    if (PathExists(target) || AnySideFile(target)) continue;
    // Side files first: a database file left without its journal is still whole, while a
    // stray journal next to a fresh database would be replayed or deleted by SQLite.
    std::error_code ec;
    for (const char* suffix : kSideSuffixes) {
      fs::path side = WithSuffix(file, suffix);
      if (!PathExists(side)) continue;
      fs::rename(side, WithSuffix(target, suffix), ec);
      if (ec) {
        error = "cannot rename " + side.string() + ": " + ec.message();
        return std::nullopt;
      }
    }
    if (PathExists(file)) {
      fs::rename(file, target, ec);
      if (ec) {
        error = "cannot rename it: " + ec.message();
        return std::nullopt;
      }
    }
    return target;
  }
  error = "no free name to move it to";
  return std::nullopt;
}

// The connection of a fresh in-memory store, or null if even that fails.
sqlite3* OpenMemoryDatabase() {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      !Prepare(db, true, error)) {
    Log::Error("prefs: cannot create an in-memory store: ", db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

// A fresh in-memory database holding a copy of `source`, or null.
sqlite3* CopyIntoMemory(sqlite3* source) {
  sqlite3* memory = OpenMemoryDatabase();
  if (!memory) return nullptr;
  sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
  if (backup) sqlite3_backup_step(backup, -1);
  if (!backup || sqlite3_backup_finish(backup) != SQLITE_OK) {
    Log::Error("prefs: cannot copy the save into memory: ", sqlite3_errmsg(memory));
    sqlite3_close_v2(memory);
    return OpenMemoryDatabase();
  }
  return memory;
}

// "file:" URI of a path, for URI-only open options.
std::string FileUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (char c : file.string()) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[u >> 4];
      uri += kHex[u & 15];
    }
  }
  return uri;
}

// Reads a store that cannot be opened the usual way (in a read-only folder a WAL database
// cannot make its -shm file) as an unchanging file, and copies it into memory when sound.
sqlite3* ReadOnlyCopy(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3* copy = nullptr;
  std::string reason;
  if (sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK &&
      Check(db, reason) == Verdict::Good)
    copy = CopyIntoMemory(db);
  sqlite3_close_v2(db);
  return copy;
}

}  // namespace

struct KeyValueStore::Statements {
  sqlite3* db = nullptr;
  std::string where;  // for log lines: the file, or "the in-memory store"
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::set<std::string, std::less<>> warnedKeys;

  Statements(sqlite3* database, std::string location) : db(database), where(std::move(location)) {
    if (!db) return;
    Compile(get, "SELECT type, value FROM prefs WHERE key = ?1");
    Compile(upsert,
            "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Compile(has, "SELECT 1 FROM prefs WHERE key = ?1");
    Compile(remove, "DELETE FROM prefs WHERE key = ?1");
    Compile(removeAll, "DELETE FROM prefs");
  }
  ~Statements() {
    for (sqlite3_stmt* statement : {get, upsert, has, remove, removeAll}) sqlite3_finalize(statement);
  }
  Statements(const Statements&) = delete;
  Statements& operator=(const Statements&) = delete;

  void Compile(sqlite3_stmt*& statement, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
      Log::Error("prefs: cannot prepare a statement on ", where, ": ", sqlite3_errmsg(db));
  }

  // Logs sqlite's message for a failed "<verb> key "<key>"" (or "<verb>" for no key).
  void Fail(std::string_view verb, std::optional<std::string_view> key) {
    Log::Error("prefs: cannot ", verb, key ? " key \"" : "", key.value_or(""), key ? "\"" : "", " in ", where, ": ",
               db ? sqlite3_errmsg(db) : "the store is not open");
  }

  // Looks `key` up and, when it holds a `wanted` value, hands the row to `take` (which
  // returns false if the stored value is unusable). Anything else reads as the default.
  template <typename Take>
  void Read(std::string_view key, ValueType wanted, Take take) {
    if (!get) return Fail("read", key);
    ResetOnExit reset(get);
    if (BindText(get, 1, key) != SQLITE_OK) return Fail("read", key);
    int rc = sqlite3_step(get);
    if (rc == SQLITE_DONE) return;
    if (rc != SQLITE_ROW) return Fail("read", key);
    std::string_view stored = ColumnText(get, 0);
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
  void Write(std::string_view key, ValueType type, BindValue bindValue) {
    if (!upsert) return Fail("write", key);
    ResetOnExit reset(upsert);
    if (BindText(upsert, 1, key) != SQLITE_OK || BindText(upsert, 2, TypeName(type)) != SQLITE_OK ||
        bindValue(upsert) != SQLITE_OK || sqlite3_step(upsert) != SQLITE_DONE)
      Fail("write", key);
  }

  void Run(sqlite3_stmt* statement, std::string_view verb, std::optional<std::string_view> key) {
    if (!statement) return Fail(verb, key);
    ResetOnExit reset(statement);
    if ((key && BindText(statement, 1, *key) != SQLITE_OK) || sqlite3_step(statement) != SQLITE_DONE)
      Fail(verb, key);
  }
};

KeyValueStore::KeyValueStore(sqlite3* db, fs::path file)
    : db_(db),
      file_(std::move(file)),
      statements_(std::make_unique<Statements>(db, file_.empty() ? "the in-memory store" : file_.string())) {}

KeyValueStore::~KeyValueStore() {
  statements_.reset();
  if (db_ && sqlite3_close_v2(db_) != SQLITE_OK)
    Log::Error("prefs: closing ", file_.string(), " failed: ", sqlite3_errmsg(db_));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(OpenMemoryDatabase(), {}));
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
  const std::string name = file.string();
  auto temporary = [&](const std::string& why) {
    Log::Error("prefs: ", why, "; the game runs on a temporary store and progress will not be saved");
    return OpenInMemory();
  };
  // A sound save that cannot be written: play on a copy of it.
  auto fromCopy = [&](sqlite3* copy, const std::string& why) {
    Log::Error("prefs: cannot write the save file ", name, " (", why,
               "); its values are loaded, but progress will not be saved");
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(copy, {}));
  };

  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);  // a failure shows at open

  std::string reason;
  if (PathExists(file)) {
    std::error_code sizeError;
    if (fs::is_regular_file(file, sizeError) && fs::file_size(file, sizeError) == 0 && AnySideFile(file)) {
      reason = "an empty database file with journal files beside it";
    } else {
      sqlite3* db = nullptr;
      switch (OpenExisting(file, db, reason)) {
        case Verdict::Good: {
          std::string error;
          if (Prepare(db, false, error)) return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file));
          sqlite3* copy = CopyIntoMemory(db);
          sqlite3_close_v2(db);
          return fromCopy(copy, error);
        }
        case Verdict::InUse:
          return temporary("cannot open the save file " + name + " (" + reason + "); it is left as it is");
        case Verdict::Unreadable:
          break;
      }
    }
  } else if (AnySideFile(file)) {
    reason = "journal files without their database";
  }

  if (!reason.empty()) {
    std::string error;
    std::optional<fs::path> movedTo = MoveAside(file, error);
    if (!movedTo) {
      if (sqlite3* copy = ReadOnlyCopy(file)) return fromCopy(copy, reason);
      return temporary("the save file " + name + " is damaged or not a save (" + reason +
                       ") and cannot be moved aside (" + error + "); it is left as it is");
    }
    Log::Error("prefs: the save file ", name, " is damaged or not a save (", reason, "); it was moved to ",
               movedTo->string(), " and a fresh store was started");
  }

  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      !Prepare(db, false, error)) {
    if (error.empty()) error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return temporary("cannot create the save file " + name + " (" + error + ")");
  }
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file));
}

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
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
    result = static_cast<float>(sqlite3_column_double(row, 1));
    return true;
  });
  return result;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
  std::string result(defaultValue);
  statements_->Read(key, ValueType::String, [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return false;
    result = ColumnText(row, 1);
    return true;
  });
  return result;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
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
  ResetOnExit reset(s.has);
  int rc = BindText(s.has, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(s.has);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) s.Fail("look up", key);
  return false;
}

void KeyValueStore::DeleteKey(std::string_view key) { statements_->Run(statements_->remove, "delete", key); }

void KeyValueStore::DeleteAll() {
  statements_->Run(statements_->removeAll, "delete all keys", std::nullopt);
  statements_->warnedKeys.clear();
}

namespace {
std::unique_ptr<KeyValueStore>& InstalledStore() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}
}  // namespace

void Prefs::Install(std::unique_ptr<KeyValueStore> store) { InstalledStore() = std::move(store); }

KeyValueStore& Prefs::Store() {
  std::unique_ptr<KeyValueStore>& store = InstalledStore();
  if (!store) store = KeyValueStore::OpenInMemory();
  return *store;
}

}  // namespace qm
