#include "round/level/InvertSchedule.h"

namespace qm {
namespace {

// With less than this left the inversion is as good as over: the timer that ends it must
// not be woken for a last sliver.
constexpr float kInvertTimeEnd = 0.1f;

}  // namespace

void InvertSchedule::Wire(const RoundPacingDef& pacing) {
  invertStartDelay_ = pacing.invertStartDelay;
  lootInvertTime_ = pacing.lootInvertTime;
  lastWaveTimePerLevel_ = pacing.lastWaveTimePerLevel;
}

void InvertSchedule::SetLength(bool lootReverse, int currentLevel) {
  isLootInvert = lootReverse;
  currentInvertTime = lootReverse ? lootInvertTime_ : static_cast<float>(currentLevel + 1) * lastWaveTimePerLevel_;
}

void InvertSchedule::Resume() {
  if (currentInvertTime >= kInvertTimeEnd) invertCountDown = true;
}

float InvertSchedule::Run(float deltaTime) {
  currentInvertTime -= deltaTime;
  return currentInvertTime;
}

bool InvertSchedule::RanOut() {
  if (currentInvertTime >= kInvertTimeEnd) return false;
  currentInvertTime = 0.0f;
  invertCountDown = false;
  return true;
}

}  // namespace qm
