// GameServiceTables: what the local game service keeps, in two tables of its own in the
// saved-state database (beside the prefs table, on a connection of its own):
//   game_scores(board TEXT NOT NULL, score INTEGER NOT NULL, detail TEXT NOT NULL, submitted TEXT NOT NULL)
//   game_achievements(id TEXT PRIMARY KEY, steps_done INTEGER NOT NULL, steps_needed INTEGER NOT NULL,
//                     unlocked TEXT NOT NULL)   -- unlocked: when, or '' while locked
// Every write is its own transaction. A database that cannot be opened leaves the service
// working from memory for the run, with the reason in the log; nothing in the file is touched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace qm {

class GameServiceTables {
 public:
  struct Score {
    int64_t score = 0;
    std::string detail;     // what the game says about the score (the head that flew it)
    std::string submitted;  // when, as the service's date text
  };
  struct Achievement {
    std::string id;
    int stepsDone = 0;
    int stepsNeeded = 1;
    std::string unlocked;  // empty while locked
  };

  // The tables in `file` (created if missing); an empty path keeps them in memory.
  static std::unique_ptr<GameServiceTables> Open(const std::filesystem::path& file);
  ~GameServiceTables();
  GameServiceTables(const GameServiceTables&) = delete;
  GameServiceTables& operator=(const GameServiceTables&) = delete;

  bool AddScore(const std::string& board, const Score& score);
  // Best first; equal scores in the order they came.
  std::vector<Score> TopScores(const std::string& board, int limit) const;
  std::optional<Achievement> FindAchievement(const std::string& id) const;
  bool SaveAchievement(const Achievement& achievement);
  std::vector<Achievement> Achievements() const;

 private:
  explicit GameServiceTables(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace qm
