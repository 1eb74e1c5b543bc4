// Decibels: the mixer speaks decibels (0 dB = unchanged, -80 dB = silent, up to +20 dB);
// samples are multiplied by linear gains.
#pragma once

#include <algorithm>
#include <cmath>

namespace qm {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kLoudestDecibels = 20.0f;

inline float ClampDecibels(float db) { return std::clamp(db, kSilentDecibels, kLoudestDecibels); }

// -80 dB and below is true silence, not 0.0001.
inline float DecibelsToGain(float db) {
  if (!(db > kSilentDecibels)) return 0.0f;
  return std::pow(10.0f, std::min(db, kLoudestDecibels) / 20.0f);
}

inline float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) return kSilentDecibels;
  return ClampDecibels(20.0f * std::log10(gain));
}

}  // namespace qm
