#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr float kSilence = 1e-6f;  // below this the followed peak is dropped (no denormals)

}  // namespace

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling),
      release_(static_cast<float>(std::exp(-1.0 / (std::max(1e-4f, releaseSeconds) * std::max(1, sampleRate))))) {}

float Limiter::Process(float sample) {
  const float level = std::fabs(sample);
  envelope_ = std::max(level, envelope_ * release_);
  if (envelope_ < kSilence) envelope_ = 0.0f;
  // The envelope is never below the sample's own level, so the result never passes the ceiling.
  gain_ = envelope_ > ceiling_ ? ceiling_ / envelope_ : 1.0f;
  return sample * gain_;
}

void Limiter::Reset() {
  envelope_ = 0.0f;
  gain_ = 1.0f;
}

}  // namespace qm
