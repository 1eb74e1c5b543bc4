/*
 * Turns a cutoff and a resonance into the coefficients Process uses, already divided by a0 so that
 * no division is left per sample. The filter state is not touched, so settings can change in the
 * middle of a sound.
 */
#include "platform/audio/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

void Biquad::Configure(FilterKind kind, float cutoffHz, float resonance, float sampleRate) {
  const double nyquist = 0.5 * sampleRate;
  // At 48000 Hz the upper limit is 24000 * 0.98 = 23520 Hz.
  const double cutoff = std::clamp<double>(cutoffHz, 10.0, nyquist * 0.98);
  const double q = std::clamp<double>(resonance, 0.1, 20.0);
  const double w0 = 2.0 * std::numbers::pi * cutoff / sampleRate;
  const double cosw = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  double b0 = 0.0, b1 = 0.0;
  if (kind == FilterKind::LowPass) {
    b1 = 1.0 - cosw;
    b0 = b1 / 2.0;
  } else {
    b1 = -(1.0 + cosw);
    b0 = -b1 / 2.0;
  }
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = b0_;
  a1_ = static_cast<float>(-2.0 * cosw / a0);
  a2_ = static_cast<float>((1.0 - alpha) / a0);
}

}  // namespace qm
