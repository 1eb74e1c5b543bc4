/*
 * Checks, lists and puts back the saves that were moved aside next to a save file. List finds them
 * by name in the save's folder and runs Check on each, SoundOnesMovedAsDamaged filters that list,
 * and Restore runs Check again before it moves anything. No state is kept between calls, so an
 * answer describes the disk at that moment. Restore keeps a fixed order: check, lock, move the
 * current save away, rename the chosen one into its place.
 */
#include "platform/store/KeyValueStoreAside.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "platform/store/KeyValueStoreFiles.h"
#include "platform/store/KeyValueStoreLock.h"
#include "platform/store/KeyValueStoreSchema.h"
#include "platform/store/KeyValueStoreSql.h"

namespace qm {
namespace fs = std::filesystem;
using namespace kvstore;

namespace {

// Side files start with the same prefix as the database they belong to, as in
// "s.db.corrupt-20300102-030405-wal", so without this List would take them for saves.
bool IsSideFile(const std::string& name) {
  return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal") || name.ends_with(".lock");
}

}  // namespace

SaveFileCheck KeyValueStoreAside::Check(const fs::path& file) {
  SaveFileCheck result;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    result.problem = "not a file";
    return result;
  }
  sqlite3* db = nullptr;
  // Read-only, and never creating: checking a file must not change it.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close; a failed open can
    // still leave a handle to close.
    result.problem = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return result;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string reason;
  // The qualifier is needed: a plain Check here would name this member function.
  if (kvstore::Check(db, reason) != Verdict::Good) {
    result.problem = reason;
  } else {
    int rc = SQLITE_OK;
    // kvstore::Check also returns Good when there is no prefs table yet, so this query is what
    // turns such a database down. An empty table is sound, with 0 keys.
    const std::optional<std::string> count = QueryText(db, "SELECT count(*) FROM prefs", rc);
    result.sound = count.has_value();
    result.keys = count ? std::atoll(count->c_str()) : 0;
    if (!count) result.problem = sqlite3_errmsg(db);
  }
  sqlite3_close_v2(db);
  return result;
}

std::vector<SavedAside> KeyValueStoreAside::List(const fs::path& saveFile) {
  std::vector<SavedAside> found;
  const fs::path folder = saveFile.has_parent_path() ? saveFile.parent_path() : fs::path(".");
  const std::string base = saveFile.filename().string();
  std::error_code ec;
  // An unreadable folder gives an empty list, and an error midway ends the scan with what was
  // found so far; neither throws.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool aside = name.starts_with(base + ".corrupt-") || name.starts_with(base + ".replaced-");
    if (aside && !IsSideFile(name)) found.push_back({it->path(), {}});
  }
  // The stamp runs from year down to second, so name order is time order within one label;
  // "corrupt" names come before "replaced" ones.
  std::sort(found.begin(), found.end(), [](const SavedAside& a, const SavedAside& b) { return a.file < b.file; });
  for (SavedAside& entry : found) entry.check = Check(entry.file);
  return found;
}

std::vector<fs::path> KeyValueStoreAside::SoundOnesMovedAsDamaged(const fs::path& saveFile) {
  std::vector<fs::path> sound;
  const std::string damaged = saveFile.filename().string() + ".corrupt-";
  for (const SavedAside& entry : List(saveFile))
    if (entry.check.sound && entry.file.filename().string().starts_with(damaged)) sound.push_back(entry.file);
  return sound;
}

std::optional<std::string> KeyValueStoreAside::Restore(const fs::path& saveFile, const fs::path& aside,
                                                       std::optional<fs::path>& replacedBy) {
  const SaveFileCheck check = Check(aside);
  if (!check.sound) return aside.string() + " is not a sound save (" + check.problem + "); it is left as it is";
  // Held until this function returns, so it covers both moves below.
  std::unique_ptr<SaveLock> lock;
  std::string holder;
  switch (SaveLock::Take(saveFile, lock, holder)) {
    case SaveLock::Result::Held:
      return "the save " + saveFile.string() + " is in use by " + holder + "; close the game first";
    case SaveLock::Result::Unavailable:
      return "cannot lock the save " + saveFile.string() + " (is its folder read-only?)";
    case SaveLock::Result::Taken:
      break;
  }
  std::string error;
  // Side files count even without a database file: a leftover -wal would otherwise end up beside
  // the restored save.
  if (PathExists(saveFile) || AnySideFile(saveFile)) {
    replacedBy = MoveAside(saveFile, error, "replaced");
    if (!replacedBy) return "cannot move the current save aside: " + error;
  }
  // If this fails, the old save stays under the name already in `replacedBy`.
  if (!MoveWithSideFiles(aside, saveFile, error)) return "cannot put " + aside.string() + " back: " + error;
  return std::nullopt;
}

}  // namespace qm
