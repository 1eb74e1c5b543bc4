// RoundTally: for --rounds, watches the run report frame after frame and keeps each
// round's result as its head dies (score, best, level, stars, levels, how it died, the
// frame, and the process's resident memory, so a soak run shows its memory curve).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

class RunReport;

class RoundTally {
 public:
  // Frames the last round's results are given to settle before the run ends.
  static constexpr int64_t kSettleFrames = 240;

  explicit RoundTally(int rounds) : rounds_(rounds) {}
  void AfterFrame(const RunReport& report, int64_t frame);
  // Every round asked for is over and the last one's results have settled.
  bool Done(int64_t frame) const;
  int finished() const { return static_cast<int>(results_.size()); }
  // The rounds as a JSON array, one object each.
  std::string ToJson() const;

 private:
  struct Result {
    int64_t round, score, best, level, stars, levelsCompleted, frame, residentKb;
    std::string deathType;
  };

  int rounds_;
  bool wasDead_ = false;
  std::vector<Result> results_;
};

}  // namespace qm
