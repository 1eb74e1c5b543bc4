// GameServiceTables: the game service's rows, read and written with bound parameters only.
#include "platform/store/GameServiceTables.h"

#include <sqlite3.h>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStoreSql.h"
#include "platform/store/SideTables.h"

namespace qm {
namespace {

using kvstore::BindText;
using kvstore::ColumnText;

// IF NOT EXISTS lets the script run at each open without touching rows already there. Scores have
// no key of their own, so a board may hold the same score many times; achievements have one row
// per id, which the replace in SaveAchievement relies on.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS game_scores(board TEXT NOT NULL, score INTEGER NOT NULL, detail TEXT NOT NULL, "
    "submitted TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_achievements(id TEXT PRIMARY KEY, steps_done INTEGER NOT NULL, "
    "steps_needed INTEGER NOT NULL, unlocked TEXT NOT NULL);";

constexpr const char* kWho = "game service";

struct Statement : kvstore::Statement {
  Statement(sqlite3* db, std::string_view sql) : kvstore::Statement(db, sql, kWho) {}
};

sqlite3* OpenDatabase(const std::filesystem::path& file) { return kvstore::OpenSideTables(file, kSchema, kWho); }

}  // namespace

// Tries the file first and then tables in memory. Null comes back when no database could be opened
// at all, so callers must allow for it, as LocalGameService does by testing its tables before use.
std::unique_ptr<GameServiceTables> GameServiceTables::Open(const std::filesystem::path& file) {
  sqlite3* db = OpenDatabase(file);
  // An empty path already asked for memory, so a second try would only repeat the first.
  if (!db && !file.empty()) {
    Log::Error("game service: scores and achievements are kept in memory for this run; ", file.string(),
               " is left as it is");
    db = OpenDatabase({});
  }
  if (!db) return nullptr;
  return std::unique_ptr<GameServiceTables>(new GameServiceTables(db));
}

// The object owns its connection. sqlite3_close refuses while a statement is unfinalized, so
// statements must stay local to the methods, as they are here.
GameServiceTables::~GameServiceTables() { sqlite3_close(db_); }

bool GameServiceTables::AddScore(const std::string& board, const Score& score) {
  Statement s(db_, "INSERT INTO game_scores(board, score, detail, submitted) VALUES(?1, ?2, ?3, ?4)");
  if (!s) return false;
  BindText(s.get(), 1, board);
  sqlite3_bind_int64(s.get(), 2, score.score);
  BindText(s.get(), 3, score.detail);
  BindText(s.get(), 4, score.submitted);
  // An INSERT yields no rows, so SQLITE_DONE is its success and any other result is a failure.
  if (sqlite3_step(s.get()) == SQLITE_DONE) return true;
  Log::Error("game service: a score could not be kept: ", sqlite3_errmsg(db_));
  return false;
}

std::vector<GameServiceTables::Score> GameServiceTables::TopScores(const std::string& board, int limit) const {
  std::vector<Score> scores;
  // Row ids settle ties: scores of 90, 120 and 90 come back as 120, the earlier 90, then the later
  // one.
  Statement s(db_, "SELECT score, detail, submitted FROM game_scores WHERE board = ?1 ORDER BY score DESC, rowid ASC "
                   "LIMIT ?2");
  if (!s) return scores;
  BindText(s.get(), 1, board);
  // SQLite takes a negative LIMIT as no limit, and 0 gives an empty list.
  sqlite3_bind_int(s.get(), 2, limit);
  // The texts are copied into strings at once, because SQLite's column text lasts only until the
  // next step.
  while (sqlite3_step(s.get()) == SQLITE_ROW)
    scores.push_back({sqlite3_column_int64(s.get(), 0), std::string(ColumnText(s.get(), 1)),
                      std::string(ColumnText(s.get(), 2))});
  return scores;
}

std::optional<GameServiceTables::Achievement> GameServiceTables::FindAchievement(const std::string& id) const {
  Statement s(db_, "SELECT steps_done, steps_needed, unlocked FROM game_achievements WHERE id = ?1");
  if (!s) return std::nullopt;
  BindText(s.get(), 1, id);
  if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  // Columns count from 0 while the bound parameters above count from 1.
  return Achievement{id, sqlite3_column_int(s.get(), 0), sqlite3_column_int(s.get(), 1),
                     std::string(ColumnText(s.get(), 2))};
}

// Replaces the whole row of this id, so the caller must pass the full state and not just what
// changed. AddSteps does this by loading the row first.
bool GameServiceTables::SaveAchievement(const Achievement& a) {
  Statement s(db_, "INSERT OR REPLACE INTO game_achievements(id, steps_done, steps_needed, unlocked) "
                   "VALUES(?1, ?2, ?3, ?4)");
  if (!s) return false;
  BindText(s.get(), 1, a.id);
  sqlite3_bind_int(s.get(), 2, a.stepsDone);
  sqlite3_bind_int(s.get(), 3, a.stepsNeeded);
  BindText(s.get(), 4, a.unlocked);
  if (sqlite3_step(s.get()) == SQLITE_DONE) return true;
  Log::Error("game service: achievement ", a.id, " could not be kept: ", sqlite3_errmsg(db_));
  return false;
}

// Lists the stored rows by id, including those whose achievement the game no longer defines;
// LocalGameService::Achievements goes by the definitions instead.
std::vector<GameServiceTables::Achievement> GameServiceTables::Achievements() const {
  std::vector<Achievement> all;
  Statement s(db_, "SELECT id, steps_done, steps_needed, unlocked FROM game_achievements ORDER BY id");
  if (!s) return all;
  while (sqlite3_step(s.get()) == SQLITE_ROW)
    all.push_back({std::string(ColumnText(s.get(), 0)), sqlite3_column_int(s.get(), 1), sqlite3_column_int(s.get(), 2),
                   std::string(ColumnText(s.get(), 3))});
  return all;
}

}  // namespace qm
