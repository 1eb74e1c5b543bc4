// Oscillator: one waveform generator of the synthesiser. Saw and square waves are
// band-limited at their edges (polyBLEP) so high notes do not alias into a hiss; noise
// comes from a seeded generator so a recipe renders the same samples on every load.
#pragma once

#include <cstdint>

#include "platform/audio/synth/SoundRecipe.h"

namespace qm {

class Oscillator {
 public:
  Oscillator(Waveform wave, float duty, uint32_t seed);
  // The next sample at `frequency` Hz, in [-1, 1] (a hair beyond at band-limited edges).
  float Next(double frequency, double sampleRate);

 private:
  float Noise();

  Waveform wave_;
  double duty_;
  double phase_ = 0.0;  // [0, 1)
  uint32_t noiseState_;
  float heldNoise_ = 0.0f;
};

}  // namespace qm
