/*
 * Turns the per-frame run report into one stored result for each round. AfterFrame spots the frame
 * in which the head dies and stores a row, Done measures the wait from the latest row, and ToJson
 * writes the rows out. Done reads the death state AfterFrame left, so AfterFrame goes first in a
 * frame.
 */
#include "quillmere/RoundTally.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/standins/RunReport.h"

namespace qm {
namespace {

// A missing key and a value of another type both read as 0, just like a real zero.
int64_t Integer(const RunReport& report, const char* key) {
  const RunReport::Value* value = report.Get(key);
  const int64_t* number = value ? std::get_if<int64_t>(value) : nullptr;
  return number ? *number : 0;
}

int64_t ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  // The second field counts resident pages: 1000 pages of 4096 bytes give 1000 * 4 = 4000 kB.
  long long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

void RoundTally::AfterFrame(const RunReport& report, int64_t frame) {
  const RunReport::Value* dead = report.Get("dead");
  const bool isDead = dead && std::holds_alternative<bool>(*dead) && std::get<bool>(*dead);
  const int64_t round = Integer(report, "round");
  // A head revived by a video dies again in the same round: that later death ends the round.
  const bool sameRound = !results_.empty() && results_.back().round == round;
  // Only the change from alive to dead counts, or a head lying dead would add a row every frame.
  // With rounds_ at 2 and both rows kept, a second death in round 2 replaces its row, while one in
  // round 3 is dropped.
  if (isDead && !wasDead_ && (sameRound || finished() < rounds_)) {
    if (sameRound) results_.pop_back();
    const RunReport::Value* death = report.Get("death_type");
    results_.push_back({round, Integer(report, "score"), Integer(report, "best"),
                        Integer(report, "level"), Integer(report, "stars"), Integer(report, "levels_completed"), frame,
                        ResidentKb(), death && std::holds_alternative<std::string>(*death) ? std::get<std::string>(*death) : ""});
    const Result& r = results_.back();
    Log::Info("round ", finished(), " of ", rounds_, " over: score ", r.score, ", level ", r.level, ", ", r.residentKb,
              " kB resident");
  }
  wasDead_ = isDead;
}

// A last death at frame 1000 has settled at frame 1240; a revive clears wasDead_, and the next
// death restarts the wait.
bool RoundTally::Done(int64_t frame) const {
  // Still dead once the results have settled: no revive is coming.
  return finished() >= rounds_ && wasDead_ && frame >= results_.back().frame + kSettleFrames;
}

std::string RoundTally::ToJson() const {
  nlohmann::json rounds = nlohmann::json::array();
  for (const Result& r : results_)
    rounds.push_back({{"round", r.round},
                      {"score", r.score},
                      {"best", r.best},
                      {"level", r.level},
                      {"stars", r.stars},
                      {"levels_completed", r.levelsCompleted},
                      {"death_type", r.deathType},
                      {"frame", r.frame},
                      {"resident_kb", r.residentKb}});
  return rounds.dump();
}

}  // namespace qm
