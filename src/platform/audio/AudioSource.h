// AudioSource: a component that plays sounds through the engine's AudioMixer. Its clip is
// played with Play (and again whenever the object becomes active, with playOnAwake: that
// start waits for the end of the frame, so whatever the scene sets on waking, volume first,
// is in place before the first sample); any
// number of one-shots can play over it. volume, pitch, loop and mute may be changed at any
// time and reach the playing sounds by the end of the frame. Stop, Pause and disabling the
// object act on the clip and the one-shots alike.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerVoice.h"

namespace qm {

class AudioMixer;

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // A copy keeps the settings, not what is playing.
  AudioSource(const AudioSource& other);

  ClipPtr clip;
  float volume = 1.0f;  // linear, 0..1
  float pitch = 1.0f;   // playback rate
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  std::string outputGroup;  // a mixer group; empty: the root group

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(ClipPtr oneShot, float volumeScale = 1.0f);

  // The clip (not the one-shots) is playing and not paused.
  bool isPlaying() const;
  // Seconds into the clip; 0 when it is not playing.
  float time() const;
  void SetTime(float seconds);
  // The mixer of this source's output group, empty if none (for snapshot transitions).
  std::string outputMixer() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale = 1.0f;
  };

  AudioMixer* Mixer() const;
  AudioMixer& RequireMixer() const;
  float Gain(float scale) const { return mute ? 0.0f : volume * scale; }
  void StopAll();
  void ApplySettings();
  void StartVoice();

  VoiceId main_;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
  bool awaitingStart_ = false;  // woken with playOnAwake; the voice starts in LateUpdate
};

}  // namespace qm
