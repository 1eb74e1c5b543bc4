// Biquad: a second-order filter section (low-pass or high-pass, the usual
// cookbook formulas). The mixer uses it on groups, the synthesiser on recipe layers.
#pragma once

namespace qm {

enum class FilterKind { LowPass, HighPass };

class Biquad {
 public:
  // Cutoff is kept below the Nyquist frequency so the filter stays stable.
  void Configure(FilterKind kind, float cutoffHz, float resonance, float sampleRate);
  float Process(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  void Reset() { z1_ = z2_ = 0.0f; }
  // After silence the state decays into denormal numbers, which are slow on most CPUs.
  void FlushDenormals() {
    if (z1_ > -1e-20f && z1_ < 1e-20f) z1_ = 0.0f;
    if (z2_ > -1e-20f && z2_ < 1e-20f) z2_ = 0.0f;
  }

 private:
  float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
  float z1_ = 0.0f, z2_ = 0.0f;  // transposed direct form II state
};

}  // namespace qm
