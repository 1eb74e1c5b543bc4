/*
 * Finds the value an animation track holds or blends to at a given time, by a binary search over
 * key times that must already be in ascending order.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace qm {

const char* TrackPropertyName(TrackProperty property) {
  switch (property) {
    case TrackProperty::Position: return "position";
    case TrackProperty::Scale: return "scale";
    case TrackProperty::Rotation: return "rotation";
    case TrackProperty::Color: return "color";
    case TrackProperty::Sprite: return "sprite";
    case TrackProperty::Active: return "active";
  }
  return "?";
}

size_t AnimationTrack::SteppedKey(double time) const {
  // The last key at or before `time`; the first key before any.
  const auto after = std::upper_bound(times.begin(), times.end(), time,
                                      [](double t, float key) { return t < static_cast<double>(key); });
  // Of several keys at one time the last wins: with times 0, 1, 1, 2 and time 1 the result is 2.
  // An empty track also gives 0, so check for keys before indexing.
  return after == times.begin() ? 0 : static_cast<size_t>(after - times.begin()) - 1;
}

Vec4 AnimationTrack::SampleNumbers(double time) const {
  if (numbers.empty()) return Vec4(0.0f);
  const size_t at = SteppedKey(time);
  if (at + 1 >= numbers.size() || time <= times[at]) return numbers[at];
  const double span = static_cast<double>(times[at + 1]) - times[at];
  if (span <= 0.0) return numbers[at + 1];
  // Keys at 1 s and 3 s sampled at 1.5 s blend by 0.5 / 2 = 0.25.
  const float blend = static_cast<float>((time - times[at]) / span);
  return numbers[at] + (numbers[at + 1] - numbers[at]) * blend;
}

const AnimationClip& AnimationClip::Empty() {
  static const AnimationClip empty{"", 1.0f, false, {}, {}};
  return empty;
}

}  // namespace qm
