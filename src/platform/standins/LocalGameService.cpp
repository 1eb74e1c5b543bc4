// LocalGameService: scores and steps into the tables, unlocks told once.
#include "platform/standins/LocalGameService.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/base/Log.h"

namespace qm {
LocalGameService& LocalGameService::Shared() {
  // Never destroyed: the social service holds on to it until the very end of the process.
  static LocalGameService* shared = new LocalGameService(GameServiceTables::Open({}));
  return *shared;
}

LocalGameService::LocalGameService(std::unique_ptr<GameServiceTables> tables) : tables_(std::move(tables)) {}

std::string LocalGameService::Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// False when there are no tables or the row could not be written. The time is stamped here, not
// given by the caller.
bool LocalGameService::ReportScore(const std::string& board, int64_t score, const std::string& detail) {
  return tables_ && tables_->AddScore(board, {score, detail, Now()});
}

std::vector<GameServiceTables::Score> LocalGameService::TopScores(const std::string& board, int limit) const {
  return tables_ ? tables_->TopScores(board, limit) : std::vector<GameServiceTables::Score>{};
}

// Defining an id again changes its step count but keeps its place in the order. A count below 1
// becomes 1, since with 0 needed even an increment of 0 would unlock it.
void LocalGameService::DefineAchievement(const std::string& id, int stepsNeeded) {
  if (stepsNeeded < 1) stepsNeeded = 1;
  if (!stepsNeeded_.count(id)) order_.push_back(id);
  stepsNeeded_[id] = stepsNeeded;
}

bool LocalGameService::Increment(const std::string& id, int steps) { return AddSteps(id, steps, false); }

// The step count is 0 because the flag makes AddSteps go straight to the full count.
bool LocalGameService::Unlock(const std::string& id) { return AddSteps(id, 0, true); }

// Reads the kept row, or starts one at zero, raises its steps, saves it and then tells the
// listener. False also covers steps that were added without reaching the last one.
bool LocalGameService::AddSteps(const std::string& id, int steps, bool all) {
  const auto needed = stepsNeeded_.find(id);
  if (needed == stepsNeeded_.end()) {
    Log::Warning("game service: no achievement \"", id, "\"");
    return false;
  }
  if (!tables_) return false;
  GameServiceTables::Achievement a = tables_->FindAchievement(id).value_or(GameServiceTables::Achievement{id, 0, needed->second, ""});
  // The current definition wins over the stored count, so a row saved with 5 needed steps is
  // judged by 3 once the game defines 3.
  a.stepsNeeded = needed->second;
  if (!a.unlocked.empty()) return false;  // unlocked once is unlocked for good
  // With 5 needed, 3 done and 4 added, the result is 5. A negative step count adds nothing.
  a.stepsDone = all ? a.stepsNeeded : std::min(a.stepsNeeded, a.stepsDone + std::max(0, steps));
  const bool unlockedNow = a.stepsDone >= a.stepsNeeded;
  if (unlockedNow) a.unlocked = Now();
  // Saving comes before the announcement, so an unlock that was not kept is never told and a later
  // call can still earn it.
  if (!tables_->SaveAchievement(a)) return false;
  if (unlockedNow) {
    Log::Info("game service: achievement ", id, " unlocked");
    if (unlockListener_) unlockListener_(id);
  }
  return unlockedNow;
}

std::vector<GameServiceTables::Achievement> LocalGameService::Achievements() const {
  std::vector<GameServiceTables::Achievement> all;
  for (const std::string& id : order_) {
    GameServiceTables::Achievement a{id, 0, stepsNeeded_.at(id), ""};
    if (tables_)
      if (auto kept = tables_->FindAchievement(id)) a = *kept;
    a.stepsNeeded = stepsNeeded_.at(id);
    // A kept count may exceed a definition lowered since: 5 done with 3 needed is given as 3.
    a.stepsDone = std::min(a.stepsDone, a.stepsNeeded);
    all.push_back(a);
  }
  return all;
}

bool LocalGameService::OpenView(View view) {
  if (!viewOpener_) {
    Log::Warning("game service: nothing on screen can show the ", view == View::Leaderboard ? "leaderboard" : "achievements");
    return false;
  }
  viewOpener_(view);
  return true;
}

}  // namespace qm
