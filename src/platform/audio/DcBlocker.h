// DcBlocker: a one-pole high-pass a few hertz up. Pulse waves that spend less than half their
// cycle high (the menu's 25 % lead) and long envelopes push a bus off centre; the offset is
// inaudible but eats headroom and thumps when the bus starts or stops. The music and effects
// lose nothing an ear would miss (40 Hz keeps about 97 % of its level, 1 kHz all of it).
#pragma once

#include <cmath>
#include <numbers>

namespace qm {

class DcBlocker {
 public:
  static constexpr float kDefaultCutoff = 10.0f;  // Hz: below the lowest kick, above the offset

  explicit DcBlocker(int sampleRate = 48000, float cutoff = kDefaultCutoff)
      : pole_(static_cast<float>(std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate))) {}

  float Process(float sample) {
    const float out = sample - previousIn_ + pole_ * previousOut_;
    previousIn_ = sample;
    previousOut_ = std::fabs(out) < 1e-20f ? 0.0f : out;  // no denormals in long silences
    return out;
  }

 private:
  float pole_;
  float previousIn_ = 0.0f;
  float previousOut_ = 0.0f;
};

}  // namespace qm
