// KeyValueStoreFiles: opening an existing save read-only and moving a damaged one aside.
#include "platform/store/KeyValueStoreFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>
#include <system_error>

#include "platform/store/KeyValueStoreSql.h"

namespace qm::kvstore {
namespace fs = std::filesystem;

namespace {

// The files SQLite keeps next to a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

}  // namespace

bool PathExists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool AnySideFile(const fs::path& file) {
  return std::any_of(kSideSuffixes.begin(), kSideSuffixes.end(),
                     [&](const char* suffix) { return PathExists(WithSuffix(file, suffix)); });
}

Verdict OpenExisting(const fs::path& file, sqlite3*& db, std::string& reason) {
  std::array<bool, kSideSuffixes.size()> sideExisted{};
  for (size_t i = 0; i < kSideSuffixes.size(); ++i) sideExisted[i] = PathExists(WithSuffix(file, kSideSuffixes[i]));
  db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Verdict verdict = Verdict::Unusable;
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
    if (IsDamage(rc)) verdict = Verdict::Damaged;
  }
  sqlite3_close_v2(db);
  db = nullptr;
  // Opening a WAL database makes empty -wal and -shm files: those are ours to remove, so
  // only what was there before moves aside with the file.
  if (verdict == Verdict::Damaged) {
    for (size_t i = 0; i < kSideSuffixes.size(); ++i) {
      std::error_code ec;
      if (!sideExisted[i]) fs::remove(WithSuffix(file, kSideSuffixes[i]), ec);
    }
  }
  return verdict;
}

bool MoveWithSideFiles(const fs::path& from, const fs::path& to, std::string& error) {
  // Side files first: a database file left without its journal is still whole, while a
  // stray journal next to a fresh database would be replayed or deleted by SQLite.
  std::error_code ec;
  for (const char* suffix : kSideSuffixes) {
    fs::path side = WithSuffix(from, suffix);
    if (!PathExists(side)) continue;
    fs::rename(side, WithSuffix(to, suffix), ec);
    if (ec) {
      error = "cannot rename " + side.string() + ": " + ec.message();
      return false;
    }
  }
  if (PathExists(from)) {
    fs::rename(from, to, ec);
    if (ec) {
      error = "cannot rename " + from.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error, std::string_view label) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (int n = 1; n < 1000; ++n) {
    fs::path target =
        WithSuffix(file, "." + std::string(label) + "-" + stamp + (n > 1 ? "-" + std::to_string(n) : ""));
    if (PathExists(target) || AnySideFile(target)) continue;
    if (!MoveWithSideFiles(file, target, error)) return std::nullopt;
    return target;
  }
  error = "no free name to move it to";
  return std::nullopt;
}

}  // namespace qm::kvstore
