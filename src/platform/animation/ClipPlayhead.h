// ClipPlayhead: where a state is in its clip, and which events a move passes over.
// A move forwards from a to b passes the events in (a, b], a move backwards those in
// [b, a), so each event fires once per crossing in either direction, also across a
// loop's wrap. The first move after a state starts also fires the events exactly at the
// starting point (time 0, or the end of a clip that starts backwards).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace qm {

class ClipPlayhead {
 public:
  // A single move covers at most this many loops; absurd speeds must not hang a frame.
  static constexpr double kMaxLoopsPerMove = 100.0;

  // A looping clip starts at 0 either way; one that does not loop starts at its end
  // when it plays backwards.
  void Start(const AnimationClip& clip, bool backwards);
  // Moves by `seconds` of clip time (negative: backwards) and appends the events passed,
  // in the order they were passed.
  void Move(const AnimationClip& clip, double seconds, std::vector<const AnimationEvent*>& crossed);

  double time() const { return time_; }  // seconds into the clip
  // Loops completed plus the fraction of the current one; 0 to 1 for a clip that does not loop.
  double normalizedTime(const AnimationClip& clip) const;
  // Whether the last move reached normalised time `exitTime` going forwards: for a looping
  // clip, passed exitTime + n for some whole n >= 0; otherwise, is at or past it (the end
  // counting for any exit time beyond 1).
  bool ReachedExitTime(const AnimationClip& clip, float exitTime) const;

 private:
  void Collect(const AnimationClip& clip, double from, double to, bool includeFrom,
               std::vector<const AnimationEvent*>& crossed) const;

  double time_ = 0.0;
  int64_t loops_ = 0;
  bool leftStart_ = false;  // false until the first move after Start
  double movedFrom_ = 0.0;  // normalised times of the last move
  double movedTo_ = 0.0;
  bool lastMoveFromStart_ = false;
};

}  // namespace qm
