/*
 * Builds the shared clips that voices play, either from given samples or as silence at the output
 * rate.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace qm {

ClipPtr MakeClip(std::string name, std::vector<float> samples, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  clip->samples = std::move(samples);
  return clip;
}

ClipPtr MakeSilentClip(std::string name, double seconds) {
  // 0.1 s at 48000 Hz gives 4800 frames; a negative length gives none.
  const auto frames = static_cast<size_t>(std::lround(std::max(0.0, seconds) * kOutputSampleRate));
  return MakeClip(std::move(name), std::vector<float>(frames, 0.0f));
}

}  // namespace qm
