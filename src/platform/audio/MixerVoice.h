// MixerVoice: one playing sound inside the mixer: a clip, where it is, how fast and how
// loud it plays. Pitch is a playback rate (2 = an octave up and half as long); the clip is
// read with linear interpolation at the output rate. Starts, stops and pauses glide over a
// few milliseconds (the envelope), so cutting a sound mid-wave does not click; a sound that
// runs to the end of its clip ends as the clip does.
#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace qm {

struct VoiceId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a voice
  bool operator==(const VoiceId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

struct MixerVoice {
  static constexpr double kRampSeconds = 0.005;

  ClipPtr clip;
  int group = 0;
  double position = 0.0;  // in clip frames
  float pitch = 1.0f;
  float gain = 1.0f;         // linear, wanted now
  float appliedGain = 1.0f;  // linear, reached at the end of the last block
  bool loop = false;
  bool paused = false;
  bool finished = false;
  bool stopping = false;  // gliding to silence, then finished
  float envelope = 0.0f;  // the start/stop glide, 0..1

  // Adds `frames` output samples into `out` and moves on; a voice that reaches the end of a
  // clip that does not loop, or whose stop glide reaches silence, is finished. A paused voice
  // glides out and then holds its place.
  void Render(float* out, int frames, int outputRate);
  // Moves on by `seconds` without producing sound (no device is pulling samples).
  void Skip(double seconds);
  double time() const;
};

}  // namespace qm
