// ScoringDef: what the round pays for and the scores its offers wait for, read from
// assets/round/scoring.json (documented in assets/round/README.md). The defaults are
// written here once; the file changes only what it names.
#pragma once

#include <filesystem>

namespace qm {

struct ScoringDef {
  // An enemy killed by a thunder cloud; a cannibal tree pays the same for the first three.
  int soldierKillPoint = 150;
  int assultKillPoint = 250;
  int sniperKillPoint = 350;
  int bigKillPoint = 600;
  int robotKillPoint = 800;
  int starPoint = 50;    // a star bursting, times the level number
  int levelPoint = 800;  // a level completed, times the level number
  int hitCloudBonus = 50;
  int wakeTreeBonus = 100;
  int escapeVacuumBonus = 100;
  // The revive is worth a video only for a round that got somewhere.
  int reviveMinScore = 500;
  // Scores pile up into spinner rounds of this many points; the rest is carried over.
  int xpPerSpinner = 10000;
  // The rating request waits for a level ended with at least this score.
  int reviewMinScore = 4501;

  template <typename Keys>
  void Describe(Keys& keys) {
    constexpr int kMostPoints = 1000000;
    constexpr int kHighestThreshold = 1000000000;
    keys.Whole("soldierKillPoint", soldierKillPoint, 0, kMostPoints);
    keys.Whole("assultKillPoint", assultKillPoint, 0, kMostPoints);
    keys.Whole("sniperKillPoint", sniperKillPoint, 0, kMostPoints);
    keys.Whole("bigKillPoint", bigKillPoint, 0, kMostPoints);
    keys.Whole("robotKillPoint", robotKillPoint, 0, kMostPoints);
    keys.Whole("starPoint", starPoint, 0, kMostPoints);
    keys.Whole("levelPoint", levelPoint, 0, kMostPoints);
    keys.Whole("hitCloudBonus", hitCloudBonus, 0, kMostPoints);
    keys.Whole("wakeTreeBonus", wakeTreeBonus, 0, kMostPoints);
    keys.Whole("escapeVacuumBonus", escapeVacuumBonus, 0, kMostPoints);
    keys.Whole("reviveMinScore", reviveMinScore, 0, kHighestThreshold);
    keys.Whole("xpPerSpinner", xpPerSpinner, 1, kHighestThreshold);  // the carried score is taken modulo it
    keys.Whole("reviewMinScore", reviewMinScore, 0, kHighestThreshold);
  }

  friend bool operator==(const ScoringDef&, const ScoringDef&) = default;
};

// A missing or malformed file, or a value of the wrong kind, is logged with the file's
// path; what the file does not give keeps the default above.
ScoringDef LoadScoringDef(const std::filesystem::path& file);
// assets/round/scoring.json
std::filesystem::path ScoringDefFile();

}  // namespace qm
