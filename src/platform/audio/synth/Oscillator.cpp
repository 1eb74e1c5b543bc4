/*
 * Next computes a sample from the current phase and only then advances it, so the first sample
 * belongs to phase 0. Noise uses the same phase as a clock for drawing new values.
 */
#include "platform/audio/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace qm {
namespace {

// The correction that rounds off a jump at phase 0 over one sample on each side.
double PolyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    // At t = 0 this is -1, so a saw starts at -1 + 1 = 0, the middle of its jump.
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, float duty, uint32_t seed)
    : wave_(wave), duty_(duty), noiseState_(seed * 2654435761u + 0x9E3779B9u) {
  // Zero must be avoided: the shifts and xors in Noise would return zero forever.
  if (noiseState_ == 0) noiseState_ = 0x12345678u;
  heldNoise_ = Noise();
}

float Oscillator::Noise() {
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  // The upper 24 bits divided by 2^23 give 0 up to just under 2, shifted here to [-1, 1).
  return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Oscillator::Next(double frequency, double sampleRate) {
  const double dt = std::fabs(frequency) / sampleRate;
  const double t = phase_;
  double value = 0.0;
  switch (wave_) {
    case Waveform::Sine: value = std::sin(2.0 * std::numbers::pi * t); break;
    case Waveform::Saw: value = 2.0 * t - 1.0 - PolyBlep(t, dt); break;
    case Waveform::Square: {
      value = t < duty_ ? 1.0 : -1.0;
      value += PolyBlep(t, dt);
      // Moves the falling edge at duty_ to phase 0, where PolyBlep expects a jump.
      value -= PolyBlep(std::fmod(t + 1.0 - duty_, 1.0), dt);
      break;
    }
    case Waveform::Triangle: value = 1.0 - 4.0 * std::fabs(t - 0.5); break;
    case Waveform::Noise: value = frequency > 0.0 ? heldNoise_ : Noise(); break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) {
    phase_ -= std::floor(phase_);
    if (wave_ == Waveform::Noise) heldNoise_ = Noise();
  }
  return static_cast<float>(value);
}

}  // namespace qm
