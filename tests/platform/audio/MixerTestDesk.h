// A small mixing desk for the mixer and audio source tests, and signal helpers to measure
// what comes out of it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/audio/AudioMixer.h"

namespace qm::testing {

// Master > Music > Song (low-pass), and Master > SFX. "Music" and "SFX" are mixers.
inline constexpr const char* kTestDesk = R"({
  "groups": [
    {"name": "Master"},
    {"name": "Music", "parent": "Master"},
    {"name": "Song", "parent": "Music", "lowPass": {"cutoff": 22000}},
    {"name": "SFX", "parent": "Master"}
  ],
  "exposed": {
    "MusicVolume": {"group": "Music", "property": "volume"},
    "SongVolume": {"group": "Song"},
    "SongCutoff": {"group": "Song", "property": "cutoff"}
  },
  "mixers": {
    "Music": {
      "start": "Normal",
      "snapshots": {
        "Normal": {"Song": {"volume": 0, "cutoff": 22000}},
        "Muffled": {"Song": {"volume": -20, "cutoff": 500}},
        "Mute": {"Song": {"volume": -80}}
      }
    },
    "SFX": {"snapshots": {"Mute": {"SFX": {"volume": -80}}, "Normal": {}}}
  }
})";

inline MixerConfig TestDesk() {
  MixerConfigParseResult parsed = ParseMixerConfig(kTestDesk);
  EXPECT_TRUE(parsed.config) << (parsed.errors.empty() ? "" : parsed.errors.front());
  return parsed.config.value_or(MixerConfig::Fallback());
}

inline ClipPtr ConstantClip(float level, double seconds) {
  return MakeClip("constant", std::vector<float>(static_cast<size_t>(seconds * kOutputSampleRate), level));
}

// Whole cycles only, so a looping tone has no seam.
inline ClipPtr ToneClip(double hz, float amplitude = 0.5f) {
  std::vector<float> samples(kOutputSampleRate);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kOutputSampleRate));
  return MakeClip("tone", std::move(samples));
}

// Pulls `frames` frames and returns the left channel (both carry the same mono mix).
inline std::vector<float> Pull(AudioMixer& mixer, int frames) {
  std::vector<float> stereo(2 * static_cast<size_t>(frames));
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    left[i] = stereo[2 * i];
    EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
  }
  return left;
}

inline double RmsOf(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

class MixerTest : public ::testing::Test {
 protected:
  MixerTest() { mixer.Configure(TestDesk()); }

  Engine engine{7};
  AudioMixer& mixer = engine.System<AudioMixer>();
};

}  // namespace qm::testing
