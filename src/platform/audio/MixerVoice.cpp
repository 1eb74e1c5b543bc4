#include "platform/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

double Wrap(double position, double frames) { return std::fmod(position, frames); }

}  // namespace

void MixerVoice::Render(float* out, int frames, int outputRate) {
  const auto length = static_cast<double>(clip ? clip->frames() : 0);
  if (length <= 0.0) {
    finished = true;
    return;
  }
  const float* samples = clip->samples.data();
  const int last = clip->frames() - 1;
  const double step = static_cast<double>(pitch) * clip->sampleRate / outputRate;
  const float startGain = appliedGain;
  const float gainStep = (gain - appliedGain) / static_cast<float>(frames);
  appliedGain = gain;
  if (step <= 0.0) return;  // pitch 0 holds the voice in place, silent
  for (int i = 0; i < frames; ++i) {
    if (position >= length) {
      if (!loop) {
        finished = true;
        return;
      }
      position = Wrap(position, length);
    }
    const int at = static_cast<int>(position);
    const float fraction = static_cast<float>(position - at);
    const float a = samples[at];
    const float b = at < last ? samples[at + 1] : (loop ? samples[0] : a);
    out[i] += (a + (b - a) * fraction) * (startGain + gainStep * static_cast<float>(i + 1));
    position += step;
  }
  if (!loop && position >= length) finished = true;
}

void MixerVoice::Skip(double seconds) {
  const auto length = static_cast<double>(clip ? clip->frames() : 0);
  if (length <= 0.0) {
    finished = true;
    return;
  }
  appliedGain = gain;
  position += seconds * clip->sampleRate * std::max(0.0f, pitch);
  if (position < length) return;
  if (loop) {
    position = Wrap(position, length);
  } else {
    finished = true;
  }
}

double MixerVoice::time() const {
  return clip && clip->sampleRate > 0 ? position / clip->sampleRate : 0.0;
}

}  // namespace qm
