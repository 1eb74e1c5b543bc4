/*
 * Hashes the rows of the prefs table, in key order, into one 64-bit value and returns it as hex
 * text. The rows come through a read-only connection opened and closed within the call, and each
 * column is mixed in separately. A missing file returns the untouched starting hash, the same
 * result as a table with no rows.
 */
#include "platform/store/SaveFingerprint.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace qm {
namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void Mix(uint64_t& hash, std::string_view bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * kFnvPrime;
  hash = (hash ^ 0xffu) * kFnvPrime;  // a separator, so "ab"+"c" and "a"+"bc" differ
}

std::string Hex(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string_view Column(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // A NULL column reads as empty text, so NULL and "" hash alike.
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string_view();
}

}  // namespace

std::optional<std::string> SaveFingerprint(const std::filesystem::path& file, std::string* error) {
  uint64_t hash = kFnvOffset;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return Hex(hash);
  sqlite3* db = nullptr;
  const auto fail = [&](const std::string& why) -> std::optional<std::string> {
    // `why` already owns a copy of SQLite's message, so closing the connection cannot spoil it. A
    // failed open may still leave a handle to close.
    if (error) *error = file.string() + ": " + why;
    sqlite3_close(db);
    return std::nullopt;
  };
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    return fail(db ? sqlite3_errmsg(db) : "cannot open");
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &rows, nullptr) != SQLITE_OK)
    return fail(sqlite3_errmsg(db));
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW)
    for (int column = 0; column < 3; ++column) Mix(hash, Column(rows, column));
  // Finalised before either close below, since sqlite3_close refuses a connection that still has
  // statements.
  sqlite3_finalize(rows);
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  sqlite3_close(db);
  return Hex(hash);
}

}  // namespace qm
