// LocalGameService: the local stand-in for a store's game service: the local player is
// always signed in, scores go to named leaderboards, achievements are named feats of one
// or more steps that unlock once when their last step is done. Everything is kept in the
// saved-state database (GameServiceTables). The game defines its achievements (name and
// steps); steps beyond the last one and unlocks after the first change nothing.
// The service's own views belong to whoever draws them: it only tells them to open.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/GameServiceTables.h"

namespace qm {

class LocalGameService {
 public:
  enum class View { Leaderboard, Achievements };
  using ViewOpener = std::function<void(View)>;
  using UnlockListener = std::function<void(const std::string& id)>;

  // The process's service, on the saved-state database once OpenShared was called (in
  // memory until then).
  static LocalGameService& Shared();

  explicit LocalGameService(std::unique_ptr<GameServiceTables> tables);
  // Keeps everything in these tables from now on (the run's saved-state database).
  void Attach(std::unique_ptr<GameServiceTables> tables) { tables_ = std::move(tables); }

  bool Authenticate() const { return tables_ != nullptr; }
  static constexpr const char* kLocalPlayer = "You";

  bool ReportScore(const std::string& board, int64_t score, const std::string& detail);
  std::vector<GameServiceTables::Score> TopScores(const std::string& board, int limit) const;

  void DefineAchievement(const std::string& id, int stepsNeeded);
  // Adds `steps`; true when this call unlocked it. Unknown ids are logged and ignored.
  bool Increment(const std::string& id, int steps = 1);
  bool Unlock(const std::string& id);
  // Every defined achievement, in the order defined, with its progress.
  std::vector<GameServiceTables::Achievement> Achievements() const;

  void SetViewOpener(ViewOpener opener) { viewOpener_ = std::move(opener); }
  // False when nothing can draw the view (it is logged).
  bool OpenView(View view);
  void SetUnlockListener(UnlockListener listener) { unlockListener_ = std::move(listener); }

  // The date text stored with scores and unlocks (UTC, to the second).
  static std::string Now();

 private:
  bool AddSteps(const std::string& id, int steps, bool all);

  std::unique_ptr<GameServiceTables> tables_;
  std::vector<std::string> order_;
  std::map<std::string, int> stepsNeeded_;
  ViewOpener viewOpener_;
  UnlockListener unlockListener_;
};

}  // namespace qm
