/*
 * Plays one clip as a voice, either audibly or not: Render adds resampled, faded samples to what
 * out already holds, and Skip only moves the position on. Both share the fractional position,
 * counted in clip frames, and set finished when an unlooped clip runs out or a stop completes.
 */
#include "platform/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// Keeps the overshoot so a loop stays in time: 250 in a 100-frame clip becomes 50.
double Wrap(double position, double frames) { return std::fmod(position, frames); }

float Toward(float value, float target, float step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void MixerVoice::Render(float* out, int frames, int outputRate) {
  const auto length = static_cast<double>(clip ? clip->frames() : 0);
  if (length <= 0.0) {
    finished = true;
    return;
  }
  const float* samples = clip->samples.data();
  const int last = clip->frames() - 1;
  // Clip frames per output frame: a 24000 Hz clip at pitch 1 and 48000 Hz output moves 0.5.
  const double step = static_cast<double>(pitch) * clip->sampleRate / outputRate;
  const float startGain = appliedGain;
  const float gainStep = (gain - appliedGain) / static_cast<float>(frames);
  appliedGain = gain;
  const float target = stopping || paused ? 0.0f : 1.0f;
  const auto rampStep = static_cast<float>(1.0 / (kRampSeconds * outputRate));
  if (step <= 0.0) {  // pitch 0 holds the voice in place, silent
    envelope = target;
    finished = finished || stopping;
    return;
  }
  for (int i = 0; i < frames; ++i) {
    // Fully faded: a paused voice keeps its position for resuming, a stopped one ends.
    if (envelope == 0.0f && target == 0.0f) {
      finished = finished || stopping;
      return;
    }
    envelope = Toward(envelope, target, rampStep);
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
    // The last frame has no successor, so a loop blends into its first sample and a single play
    // holds its last.
    const float b = at < last ? samples[at + 1] : (loop ? samples[0] : a);
    out[i] += (a + (b - a) * fraction) * (startGain + gainStep * static_cast<float>(i + 1)) * envelope;
    position += step;
  }
  if (!loop && position >= length) finished = true;
  if (stopping && envelope == 0.0f) finished = true;
}

void MixerVoice::Skip(double seconds) {
  const auto length = static_cast<double>(clip ? clip->frames() : 0);
  if (length <= 0.0) {
    finished = true;
    return;
  }
  appliedGain = gain;
  envelope = 1.0f;  // nothing is heard, so there is nothing to glide
  if (stopping) {
    finished = true;
    return;
  }
  // A negative pitch counts as 0, so the position never runs backwards.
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
