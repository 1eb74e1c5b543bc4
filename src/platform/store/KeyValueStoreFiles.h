// KeyValueStoreFiles: the save file on disk and the files SQLite keeps beside it. Opens an
// existing save without writing to it, and moves a damaged one aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/KeyValueStoreSchema.h"

struct sqlite3;

namespace qm::kvstore {

// True for anything at `path`, even a dangling link.
bool PathExists(const std::filesystem::path& path);
// Whether any of SQLite's journal files sits next to `file`.
bool AnySideFile(const std::filesystem::path& file);

// Opens an existing file and checks it without writing to it. On Good, `db` is the open
// connection; otherwise it is closed and `reason` says why.
Verdict OpenExisting(const std::filesystem::path& file, sqlite3*& db, std::string& reason);

// Renames `file` and its side files to "<file>.<label>-YYYYMMDD-HHMMSS[-N]" (never over an
// existing name); the label is "corrupt" for a damaged save, "replaced" for one a restore
// put aside. Returns the new name of the database file, or nullopt with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error,
                                               std::string_view label = "corrupt");
// Renames `from` and its side files to `to` (whose own must not exist).
bool MoveWithSideFiles(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

}  // namespace qm::kvstore
