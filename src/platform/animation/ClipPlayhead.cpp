/*
 * Moves a time through a clip, wraps it for looping clips and gathers the events passed on the
 * way. Start must come first, as it decides whether the next move includes its own starting point.
 * Move records the stretch it covered in normalised time, and ReachedExitTime judges that stretch
 * alone, so ask it after Move and before the next one.
 */
#include "platform/animation/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace qm {

void ClipPlayhead::Start(const AnimationClip& clip, bool backwards) {
  time_ = backwards && !clip.loop ? clip.length : 0.0;
  loops_ = 0;
  leftStart_ = false;
  movedFrom_ = movedTo_ = normalizedTime(clip);
  lastMoveFromStart_ = false;
}

double ClipPlayhead::normalizedTime(const AnimationClip& clip) const {
  return static_cast<double>(loops_) + time_ / clip.length;
}

void ClipPlayhead::Move(const AnimationClip& clip, double seconds, std::vector<const AnimationEvent*>& crossed) {
  // Set before the early returns, so a move that goes nowhere leaves an empty stretch and a
  // looping clip reaches no exit time in it.
  movedFrom_ = movedTo_ = normalizedTime(clip);
  lastMoveFromStart_ = false;
  if (!std::isfinite(seconds) || seconds == 0.0) return;
  const double length = clip.length;
  seconds = std::clamp(seconds, -kMaxLoopsPerMove * length, kMaxLoopsPerMove * length);
  double to = time_ + seconds;
  if (!clip.loop) to = std::clamp(to, 0.0, length);
  if (to == time_) return;  // held at an end of a clip that does not loop

  const bool includeFrom = !leftStart_;
  Collect(clip, time_, to, includeFrom, crossed);
  leftStart_ = true;
  lastMoveFromStart_ = includeFrom;
  if (clip.loop) {
    // With length 2, moving 1 s on from 1.5 gives 2.5: one cycle, time 0.5. Moving 1 s back from
    // 0.5 gives -0.5: floor makes it -1 cycle, time 1.5.
    const double cycles = std::floor(to / length);
    time_ = std::clamp(to - cycles * length, 0.0, length);
    loops_ += static_cast<int64_t>(cycles);
    if (time_ >= length) {  // rounding left it on the wrap
      time_ = 0.0;
      ++loops_;
    }
  } else {
    time_ = to;
  }
  movedTo_ = normalizedTime(clip);
}

// Positions are unwrapped: an event at e sits at e + k * length in loop k, with the
// move starting in loop 0.
void ClipPlayhead::Collect(const AnimationClip& clip, double from, double to, bool includeFrom,
                           std::vector<const AnimationEvent*>& crossed) const {
  const auto& events = clip.events;
  if (events.empty()) return;
  const double length = clip.length;
  // Landing on the wrap fires an event at time 0 right then; the next move starts on it and must
  // not fire it again.
  const auto passes = [&](double at) { return at != from || includeFrom; };
  if (to > from) {
    // The breaks in both directions rely on the events being sorted by time.
    const int64_t last = clip.loop ? static_cast<int64_t>(std::floor(to / length)) : 0;
    for (int64_t k = 0; k <= last; ++k) {
      for (const AnimationEvent& event : events) {
        const double at = static_cast<double>(k) * length + event.time;
        if (at > to) break;
        if (at >= from && passes(at)) crossed.push_back(&event);
      }
    }
  } else {
    const int64_t last = clip.loop ? static_cast<int64_t>(std::floor(to / length)) : 0;
    for (int64_t k = 0; k >= last; --k) {
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const double at = static_cast<double>(k) * length + it->time;
        if (at < to) break;
        if (at <= from && passes(at)) crossed.push_back(&*it);
      }
    }
  }
}

bool ClipPlayhead::ReachedExitTime(const AnimationClip& clip, float exitTime) const {
  if (!clip.loop) return movedTo_ >= std::min(static_cast<double>(exitTime), 1.0);
  if (movedTo_ <= movedFrom_) return false;
  // For exit time 0.75 and a move from 1.6 to 1.9, n is floor(1.15) = 1, and the candidate 1.75
  // lies past 1.6, so it was reached.
  const double n = std::floor(movedTo_ - exitTime);
  if (n < 0.0) return false;
  const double at = exitTime + n;
  // The equality lets an exit time of 0 count on the first move after Start.
  return at > movedFrom_ || (lastMoveFromStart_ && at == movedFrom_);
}

}  // namespace qm
