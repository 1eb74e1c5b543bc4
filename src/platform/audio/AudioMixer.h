// AudioMixer: the game's mixing desk. Voices (playing clips) go into groups; groups form a
// tree ("Master" > "Music" > "Menu Music", ...), each with a volume in decibels and, where
// configured, a low-pass filter. Parameters exposed by name override a group's volume or
// cutoff. A mixer is a group with everything below it and its own named snapshots; a
// transition to a snapshot glides every volume (in dB) and cutoff (in octaves) of that mixer
// there over the given time, on real time so it also runs while the game is paused.
//
// Mix() renders the next block of output; the sound device's callback calls it (from its own
// thread: every operation here takes the mixer's lock). Until something pulls samples, the
// voices follow the frame clock instead, so one-shots still end and isPlaying stays honest in
// headless runs.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/DcBlocker.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/MixerConfig.h"
#include "platform/audio/MixerVoice.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/synth/Biquad.h"
#include "platform/engine/EngineSystem.h"

namespace qm {

struct VoiceSettings {
  std::string group;  // output group; empty or unknown: the root group
  float volume = 1.0f;  // linear
  float pitch = 1.0f;   // playback rate, 0 to 3
  bool loop = false;
  double startTime = 0.0;  // seconds into the clip
};

class AudioMixer : public EngineSystem {
 public:
  static constexpr int kSampleRate = kOutputSampleRate;
  static constexpr int kMaxVoices = 128;

  // Reads the game's mixer from assets/audio/mixer.json and sounds from assets/sounds/.
  explicit AudioMixer(Engine& engine);

  // False when the file is unusable: the problems are logged and a lone "Master" is used.
  bool LoadConfig(const std::filesystem::path& file);
  // Replaces the desk; every voice stops.
  void Configure(const MixerConfig& config);
  std::vector<std::string> groupNames() const;

  // Exposed parameters, in dB (-80..20) or Hz for a cutoff; values outside are clamped.
  // An exposed value wins over snapshots until it is cleared.
  bool SetFloat(std::string_view name, float value);
  std::optional<float> GetFloat(std::string_view name) const;
  bool ClearFloat(std::string_view name);

  // Every mixer that has a snapshot of this name moves to it.
  bool TransitionTo(std::string_view snapshot, float seconds);
  bool TransitionTo(std::string_view mixer, std::string_view snapshot, float seconds);
  // The mixer a group belongs to (its nearest mixer root), empty when none. An empty or
  // unknown group means the root, as for voices.
  std::string MixerOf(std::string_view group) const;
  std::string currentSnapshot(std::string_view mixer) const;

  // What a group is set to now: volume in dB, cutoff in Hz (none without a low-pass).
  std::optional<float> GroupVolume(std::string_view group) const;
  std::optional<float> GroupCutoff(std::string_view group) const;

  VoiceId Play(ClipPtr clip, const VoiceSettings& settings);
  void Stop(VoiceId voice);
  void SetPaused(VoiceId voice, bool paused);
  void SetVoice(VoiceId voice, float volume, float pitch, bool loop);
  void SetVoiceTime(VoiceId voice, double seconds);
  // Playing or paused: not yet at its end and not stopped.
  bool IsActive(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  std::optional<double> VoiceTime(VoiceId voice) const;
  int voiceCount() const;

  // Moves transitions on by real seconds (and the voices, while no device pulls samples).
  void Advance(double realSeconds);
  // The next `frames` frames of 48 kHz interleaved stereo. The master bus ends in a limiter,
  // so no sample passes Limiter::kDefaultCeiling (about -1 dB below full scale). From the first
  // call on, the voices follow the samples pulled rather than the frame clock.
  void Mix(float* interleavedStereo, int frames);
  bool devicePulling() const;
  // What the last Mix() put through a group, after its filter and volume (the root: before
  // the limiter), so a render can be measured bus by bus. Empty for an unknown group.
  std::vector<float> LastBlock(std::string_view group) const;

  SoundLibrary& sounds() { return sounds_; }

  void Animate(float scaledDeltaTime) override;

 private:
  struct Group {
    std::string name;
    int parent = -1;
    int mixer = -1;
    float defaultVolume = 0.0f;
    std::optional<float> defaultCutoff;
    float resonance = 0.707f;
    // Snapshot glide endpoints; the mixer's progress says where between them we are.
    float volumeFrom = 0.0f, volumeTo = 0.0f;
    float cutoffFrom = 0.0f, cutoffTo = 0.0f;
    std::optional<float> volumeOverride, cutoffOverride;
    // Rendering state.
    std::vector<float> buffer;
    float appliedGain = 1.0f;
    float appliedCutoff = 0.0f;
    Biquad filter;
    // The buses take out any offset before they reach the master.
    bool blocksDc = false;
    DcBlocker dcBlocker{kSampleRate};
  };
  struct SubMixer {
    int root = -1;
    std::vector<SnapshotConfig> snapshots;
    std::string current;
    double elapsed = 0.0;
    double duration = 0.0;
    double progress() const { return duration > 0.0 ? std::min(1.0, elapsed / duration) : 1.0; }
  };
  struct Exposed {
    int group = 0;
    GroupProperty property = GroupProperty::Volume;
  };
  struct Slot {
    MixerVoice voice;
    uint32_t generation = 0;
    bool used = false;
    bool releasing = false;  // stopped, gliding out: no longer answers to its id
  };

  void ConfigureLocked(const MixerConfig& config);
  int FindGroup(std::string_view name) const;
  int OutputGroup(std::string_view name);  // a voice's group: empty or unknown is the root
  int FindMixer(std::string_view name) const;
  bool StartTransition(SubMixer& mixer, const SnapshotConfig& snapshot, double seconds);
  float CurrentVolume(const Group& group) const;
  std::optional<float> CurrentCutoff(const Group& group) const;
  const Slot* Find(VoiceId voice) const;
  Slot* Find(VoiceId voice);
  void ReleaseFinished();
  void MixGroups(int frames);

  mutable std::mutex mutex_;
  std::vector<Group> groups_;  // parents before children
  std::map<std::string, int, std::less<>> groupIndex_;
  std::vector<SubMixer> mixers_;
  std::map<std::string, Exposed, std::less<>> exposed_;
  std::vector<Slot> slots_;
  Limiter limiter_{kSampleRate};
  bool devicePulling_ = false;
  bool warnedFull_ = false;
  std::vector<std::string> warnedGroups_;
  SoundLibrary sounds_;
};

}  // namespace qm
