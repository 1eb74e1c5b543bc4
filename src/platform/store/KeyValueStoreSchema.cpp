// KeyValueStoreSchema: creating the prefs table and checking an existing one.
#include "platform/store/KeyValueStoreSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/store/KeyValueStoreSql.h"

namespace qm::kvstore {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK "
    "(type IN ('int','float','string')), value NOT NULL)";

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

}  // namespace

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Verdict Check(sqlite3* db, std::string& reason) {
  int rc = SQLITE_OK;
  std::optional<std::string> integrity = IntegrityProblems(db, rc);
  if (integrity && !integrity->empty()) {
    reason = "integrity check failed: " + *integrity;
    return Verdict::Damaged;
  }
  if (integrity) {
    reason = PrefsTableProblem(db, rc);
    if (!reason.empty()) return Verdict::Damaged;
    if (rc == SQLITE_OK) return Verdict::Good;
  }
  reason = sqlite3_errmsg(db);
  return IsDamage(rc) ? Verdict::Damaged : Verdict::Unusable;
}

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

}  // namespace qm::kvstore
