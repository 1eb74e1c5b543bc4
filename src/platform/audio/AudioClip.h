// AudioClip: a sound held in memory as mono float samples, shared by every voice that
// plays it. Clips come from sound recipes (SoundLibrary) or, in tests, from raw samples.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qm {

inline constexpr int kOutputSampleRate = 48000;

struct AudioClip {
  std::string name;
  int sampleRate = kOutputSampleRate;
  std::vector<float> samples;  // mono, nominally in [-1, 1]

  int frames() const { return static_cast<int>(samples.size()); }
  double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

ClipPtr MakeClip(std::string name, std::vector<float> samples, int sampleRate = kOutputSampleRate);
// What a broken or missing sound plays: a short stretch of silence, so callers need no checks.
ClipPtr MakeSilentClip(std::string name, double seconds = 0.1);

}  // namespace qm
