// InvertSchedule: the clock of an inversion, a level's inverted last wave or a mystery
// box's. Its length is set as it begins (a box's fixed time, or a share of a second per
// level number); the timer starts a moment later, stands still while the round is paused or
// the head is dead, and runs out once less than a tenth of a second is left.
#pragma once

#include "round/tuning/RoundPacingDef.h"

namespace qm {

class InvertSchedule {
 public:
  void Wire(const RoundPacingDef& pacing);

  bool isInvert = false;           // an inversion is in force
  bool isLootInvert = false;       // the running inversion came from a mystery box
  bool invertCountDown = false;    // the timer is running
  float currentInvertTime = 0.0f;  // time left, seconds

  void SetLength(bool lootReverse, int currentLevel);
  float startDelay() const { return invertStartDelay_; }
  void Pause() { invertCountDown = false; }
  // The timer runs again only if enough time is left.
  void Resume();
  // One frame of the running timer; the time left after it.
  float Run(float deltaTime);
  // True once the time is out: the timer then stands at zero, stopped.
  bool RanOut();

 private:
  float invertStartDelay_ = RoundPacingDef{}.invertStartDelay;
  float lootInvertTime_ = RoundPacingDef{}.lootInvertTime;
  float lastWaveTimePerLevel_ = RoundPacingDef{}.lastWaveTimePerLevel;
};

}  // namespace qm
