/*
 * Plays voices through a tree of groups, whose volumes and low-pass cutoffs come from defaults,
 * snapshot glides or overrides, and mixes them into one limited mono signal written to both stereo
 * channels. Configuring lays the groups out in a flat list, parents before children, with index 0
 * as the final output. Play hands out ids by which the other voice calls find their slot. Until
 * the first Mix, Advance moves the voices by real time; after that Mix renders them and Advance
 * moves only the snapshot glides. One mutex guards this state, and the private helpers expect it
 * to be held.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/audio/Decibels.h"

namespace qm {
namespace {

constexpr float kMinCutoff = 10.0f;
constexpr float kMaxCutoff = 22000.0f;
constexpr float kMaxPitch = 3.0f;

float ClampCutoff(float hz) { return std::clamp(hz, kMinCutoff, kMaxCutoff); }

// Volumes glide evenly in dB (a fade sounds even to the ear); cutoffs evenly in octaves.
float GlideVolume(float from, float to, double t) { return static_cast<float>(from + (to - from) * t); }
// Interpolates the ratio, so equal times cover equal octaves: halfway from 22000 to 220 Hz is 2200
// Hz. Both ends have been through ClampCutoff or are kMaxCutoff, so neither is zero and the
// division is defined.
float GlideCutoff(float from, float to, double t) {
  return static_cast<float>(from * std::pow(static_cast<double>(to) / from, t));
}

}  // namespace

AudioMixer::AudioMixer(Engine& engine)
    : EngineSystem(engine), sounds_(QM_SOURCE_ASSETS "/sounds", SoundCache(SoundCache::DefaultFolder())) {
  LoadConfig(QM_SOURCE_ASSETS "/audio/mixer.json");
}

bool AudioMixer::LoadConfig(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("mixer ", file.string(), ": cannot be read; only a Master group plays");
    Configure(MixerConfig::Fallback());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const MixerConfigParseResult parsed = ParseMixerConfig(text.str());
  if (!parsed.config) {
    for (const std::string& problem : parsed.errors) Log::Error("mixer ", file.string(), ": ", problem);
    Log::Error("mixer ", file.string(), ": not usable; only a Master group plays");
    Configure(MixerConfig::Fallback());
    return false;
  }
  Configure(*parsed.config);
  return true;
}

void AudioMixer::Configure(const MixerConfig& config) {
  std::lock_guard lock(mutex_);
  // An empty group list is replaced because groups_[0] is used unchecked, as the final output and
  // as the home of sounds with an unknown group name.
  ConfigureLocked(config.groups.empty() ? MixerConfig::Fallback() : config);
}

// Drops the running voices too, because their group numbers refer to the old list; overrides set
// through SetFloat vanish with the old groups.
void AudioMixer::ConfigureLocked(const MixerConfig& config) {
  groups_.clear();
  groupIndex_.clear();
  mixers_.clear();
  exposed_.clear();
  slots_.clear();
  warnedGroups_.clear();
  limiter_.Reset();
  for (const MixerGroupConfig& source : config.groups) {
    Group group;
    group.name = source.name;
    // FindGroup sees only the groups added so far, so a parent must be listed before its child; an
    // unknown or later name gives -1, which means no parent.
    group.parent = FindGroup(source.parent);
    group.blocksDc = source.dcBlocker;
    group.defaultVolume = ClampDecibels(source.volume);
    // An unset defaultCutoff means the group has no filter, and neither a snapshot nor an override
    // can then give it one.
    if (source.lowPass) group.defaultCutoff = ClampCutoff(*source.lowPass);
    group.resonance = source.resonance;
    group.volumeFrom = group.volumeTo = group.defaultVolume;
    group.cutoffFrom = group.cutoffTo = group.appliedCutoff = group.defaultCutoff.value_or(kMaxCutoff);
    group.appliedGain = DecibelsToGain(group.defaultVolume);
    // The index is recorded before group is moved from, and it is the position that push_back is
    // about to fill.
    groupIndex_.emplace(group.name, static_cast<int>(groups_.size()));
    groups_.push_back(std::move(group));
  }
  std::vector<std::string> starts;  // beside mixers_
  for (const SubMixerConfig& source : config.mixers) {
    SubMixer mixer;
    mixer.root = FindGroup(source.root);
    // Skipping a mixer with an unknown root skips its start name as well, which keeps starts
    // aligned with mixers_.
    if (mixer.root < 0) continue;
    mixer.snapshots = source.snapshots;
    mixers_.push_back(std::move(mixer));
    starts.push_back(source.start);
  }
  // Each group joins the mixer of its nearest root; parents come first, so one pass does it.
  for (size_t i = 0; i < groups_.size(); ++i) {
    for (size_t m = 0; m < mixers_.size(); ++m)
      if (mixers_[m].root == static_cast<int>(i)) groups_[i].mixer = static_cast<int>(m);
    // A group that is itself a root keeps its own mixer; the others take their parent's. With
    // mixers rooted at groups 0 and 2, a child of group 2 joins the second one.
    if (groups_[i].mixer < 0 && groups_[i].parent >= 0) groups_[i].mixer = groups_[groups_[i].parent].mixer;
  }
  for (size_t m = 0; m < mixers_.size(); ++m) {
    for (const SnapshotConfig& snapshot : mixers_[m].snapshots)
      if (snapshot.name == starts[m]) StartTransition(mixers_[m], snapshot, 0.0);
    for (Group& group : groups_) {
      if (group.mixer != static_cast<int>(m)) continue;
      // The start snapshot applies at once: without this, the first block would ramp the gain from
      // the group's default to the snapshot's value.
      group.appliedGain = DecibelsToGain(group.volumeTo);
      group.appliedCutoff = group.cutoffTo;
    }
  }
  for (const ExposedParameterConfig& parameter : config.exposed) {
    const int group = FindGroup(parameter.group);
    if (group >= 0) exposed_[parameter.name] = Exposed{group, parameter.property};
  }
  for (Group& group : groups_)
    if (group.defaultCutoff)
      group.filter.Configure(FilterKind::LowPass, group.appliedCutoff, group.resonance, kSampleRate);
}

std::vector<std::string> AudioMixer::groupNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const Group& group : groups_) names.push_back(group.name);
  return names;
}

int AudioMixer::FindGroup(std::string_view name) const {
  const auto found = groupIndex_.find(name);
  return found == groupIndex_.end() ? -1 : found->second;
}

int AudioMixer::FindMixer(std::string_view name) const {
  const int root = FindGroup(name);
  for (size_t m = 0; m < mixers_.size(); ++m)
    if (root >= 0 && mixers_[m].root == root) return static_cast<int>(m);
  return -1;
}

// Does not fail: an empty or unknown name goes to group 0. An unknown name is logged once until
// the next configuration, so a sound played often does not flood the log.
int AudioMixer::OutputGroup(std::string_view name) {
  if (name.empty()) return 0;
  const int group = FindGroup(name);
  if (group >= 0) return group;
  if (std::find(warnedGroups_.begin(), warnedGroups_.end(), name) == warnedGroups_.end()) {
    Log::Warning("mixer: no group \"", name, "\"; its sounds play through ", groups_[0].name);
    warnedGroups_.emplace_back(name);
  }
  return 0;
}

// ---- exposed parameters ----

bool AudioMixer::SetFloat(std::string_view name, float value) {
  std::lock_guard lock(mutex_);
  const auto found = exposed_.find(name);
  // NaN compares false with both bounds, so a clamp could let it through into the mix; non-finite
  // values are refused along with unknown names.
  if (found == exposed_.end() || !std::isfinite(value)) {
    Log::Warning("mixer: no exposed parameter \"", name, "\" to set");
    return false;
  }
  Group& group = groups_[found->second.group];
  if (found->second.property == GroupProperty::Volume) {
    // The override hides the snapshot volume until ClearFloat. Glides go on underneath, so
    // clearing it returns to wherever they have got to.
    group.volumeOverride = ClampDecibels(value);
  } else {
    group.cutoffOverride = ClampCutoff(value);
  }
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const auto found = exposed_.find(name);
  if (found == exposed_.end()) return std::nullopt;
  const Group& group = groups_[found->second.group];
  return found->second.property == GroupProperty::Volume ? CurrentVolume(group) : CurrentCutoff(group);
}

bool AudioMixer::ClearFloat(std::string_view name) {
  std::lock_guard lock(mutex_);
  const auto found = exposed_.find(name);
  if (found == exposed_.end()) return false;
  Group& group = groups_[found->second.group];
  (found->second.property == GroupProperty::Volume ? group.volumeOverride : group.cutoffOverride).reset();
  return true;
}

// ---- snapshots ----

bool AudioMixer::StartTransition(SubMixer& mixer, const SnapshotConfig& snapshot, double seconds) {
  // The index is the offset within the vector, so the reference must be to an element of mixers_,
  // not to a copy.
  const int index = static_cast<int>(&mixer - mixers_.data());
  const double t = mixer.progress();
  for (Group& group : groups_) {
    if (group.mixer != index) continue;
    const auto set = snapshot.groups.find(group.name);
    // A group the snapshot leaves out returns to its default instead of keeping the previous
    // snapshot's value.
    const GroupSettings values = set == snapshot.groups.end() ? GroupSettings{} : set->second;
    // The new glide sets off from where the old one has got to: at t = 0.5 between 0 and -20 dB it
    // starts from -10 dB, without a jump. That is why t is read before elapsed is reset below.
    group.volumeFrom = GlideVolume(group.volumeFrom, group.volumeTo, t);
    group.volumeTo = values.volume.value_or(group.defaultVolume);
    if (group.defaultCutoff) {
      group.cutoffFrom = GlideCutoff(group.cutoffFrom, group.cutoffTo, t);
      group.cutoffTo = ClampCutoff(values.cutoff.value_or(*group.defaultCutoff));
    }
  }
  mixer.current = snapshot.name;
  mixer.elapsed = 0.0;
  mixer.duration = std::max(0.0, seconds);
  return true;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
  std::lock_guard lock(mutex_);
  // StartTransition stands to the left of || so that it runs for each mixer with this snapshot;
  // the other way round, the first success would skip the rest.
  bool any = false;
  for (SubMixer& mixer : mixers_)
    for (const SnapshotConfig& candidate : mixer.snapshots)
      if (candidate.name == snapshot) any = StartTransition(mixer, candidate, seconds) || any;
  if (!any) Log::Warning("mixer: no mixer has a snapshot \"", snapshot, "\"");
  return any;
}

bool AudioMixer::TransitionTo(std::string_view mixerName, std::string_view snapshot, float seconds) {
  std::lock_guard lock(mutex_);
  const int index = FindMixer(mixerName);
  if (index >= 0)
    for (const SnapshotConfig& candidate : mixers_[index].snapshots)
      if (candidate.name == snapshot) return StartTransition(mixers_[index], candidate, seconds);
  Log::Warning("mixer: mixer \"", mixerName, "\" has no snapshot \"", snapshot, "\"");
  return false;
}

std::string AudioMixer::MixerOf(std::string_view group) const {
  std::lock_guard lock(mutex_);
  const int found = FindGroup(group);
  // An unknown group counts as group 0, which is where its sounds play.
  const int index = found < 0 ? 0 : found;
  if (groups_[index].mixer < 0) return {};
  return groups_[mixers_[groups_[index].mixer].root].name;
}

std::string AudioMixer::currentSnapshot(std::string_view mixer) const {
  std::lock_guard lock(mutex_);
  const int index = FindMixer(mixer);
  return index < 0 ? std::string() : mixers_[index].current;
}

float AudioMixer::CurrentVolume(const Group& group) const {
  if (group.volumeOverride) return *group.volumeOverride;
  const double t = group.mixer >= 0 ? mixers_[group.mixer].progress() : 1.0;
  return GlideVolume(group.volumeFrom, group.volumeTo, t);
}

std::optional<float> AudioMixer::CurrentCutoff(const Group& group) const {
  if (!group.defaultCutoff) return std::nullopt;
  if (group.cutoffOverride) return *group.cutoffOverride;
  const double t = group.mixer >= 0 ? mixers_[group.mixer].progress() : 1.0;
  return GlideCutoff(group.cutoffFrom, group.cutoffTo, t);
}

std::optional<float> AudioMixer::GroupVolume(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const int index = FindGroup(name);
  if (index < 0) return std::nullopt;
  return CurrentVolume(groups_[index]);
}

std::optional<float> AudioMixer::GroupCutoff(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const int index = FindGroup(name);
  if (index < 0) return std::nullopt;
  return CurrentCutoff(groups_[index]);
}

// ---- voices ----

VoiceId AudioMixer::Play(ClipPtr clip, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  if (!clip) return {};
  const int group = OutputGroup(settings.group);
  // Free slots are reused before the list grows, and none is ever erased by a voice ending, so the
  // slot numbers in other ids stay valid.
  auto slot = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
  if (slot == slots_.end()) {
    if (slots_.size() >= static_cast<size_t>(kMaxVoices)) {
      if (!warnedFull_) Log::Warning("mixer: ", kMaxVoices, " sounds already play; further ones are dropped");
      warnedFull_ = true;
      return {};
    }
    slot = slots_.emplace(slots_.end());
  }
  slot->used = true;
  slot->releasing = false;
  // A new generation makes ids of the slot's earlier voice stale: when slot 3 goes from generation
  // 7 to 8, an id holding 3 and 7 finds nothing. A counter that wraps to 0 moves on to 1.
  ++slot->generation;
  if (slot->generation == 0) slot->generation = 1;
  MixerVoice& voice = slot->voice;
  voice = MixerVoice{};
  voice.clip = std::move(clip);
  voice.group = group;
  voice.gain = voice.appliedGain = std::max(0.0f, settings.volume);
  voice.pitch = std::clamp(settings.pitch, 0.0f, kMaxPitch);
  voice.loop = settings.loop;
  voice.position = std::max(0.0, settings.startTime) * voice.clip->sampleRate;
  return VoiceId{static_cast<uint32_t>(slot - slots_.begin()), slot->generation};
}

// Null for an empty id, a reused slot or a voice that is gliding out, so a stopped voice counts as
// gone while it can still be heard. The pointer holds only under the lock, since Play may grow
// slots_.
const AudioMixer::Slot* AudioMixer::Find(VoiceId voice) const {
  if (!voice || voice.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[voice.slot];
  return slot.used && !slot.releasing && slot.generation == voice.generation ? &slot : nullptr;
}

AudioMixer::Slot* AudioMixer::Find(VoiceId voice) {
  return const_cast<Slot*>(static_cast<const AudioMixer*>(this)->Find(voice));
}

void AudioMixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  Slot* slot = Find(voice);
  if (!slot) return;
  // A device is listening: the voice glides out over a few milliseconds instead of cutting.
  if (devicePulling_ && slot->voice.envelope > 0.0f) {
    // releasing hides the voice from Find at once, while used stays true so that Mix goes on
    // rendering it; ReleaseFinished frees the slot when the voice has finished.
    slot->releasing = true;
    slot->voice.stopping = true;
    return;
  }
  slot->used = false;
  slot->voice.clip.reset();
}

void AudioMixer::SetPaused(VoiceId voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (Slot* slot = Find(voice)) slot->voice.paused = paused;
}

void AudioMixer::SetVoice(VoiceId voice, float volume, float pitch, bool loop) {
  std::lock_guard lock(mutex_);
  if (Slot* slot = Find(voice)) {
    slot->voice.gain = std::max(0.0f, volume);
    slot->voice.pitch = std::clamp(pitch, 0.0f, kMaxPitch);
    slot->voice.loop = loop;
  }
}

void AudioMixer::SetVoiceTime(VoiceId voice, double seconds) {
  std::lock_guard lock(mutex_);
  if (Slot* slot = Find(voice)) {
    const double length = slot->voice.clip->length();
    slot->voice.position = std::clamp(seconds, 0.0, length) * slot->voice.clip->sampleRate;
  }
}

bool AudioMixer::IsActive(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Slot* slot = Find(voice);
  return slot && !slot->voice.finished;
}

bool AudioMixer::IsPaused(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Slot* slot = Find(voice);
  return slot && slot->voice.paused;
}

std::optional<double> AudioMixer::VoiceTime(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Slot* slot = Find(voice);
  if (!slot) return std::nullopt;
  return slot->voice.time();
}

int AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used && !s.releasing; }));
}

// Leaves the generation alone, so that the next Play in this slot can raise it and old ids stay
// stale.
void AudioMixer::ReleaseFinished() {
  for (Slot& slot : slots_)
    if (slot.used && slot.voice.finished) {
      slot.used = false;
      slot.releasing = false;
      slot.voice.clip.reset();
    }
}

// ---- time and output ----

void AudioMixer::Advance(double realSeconds) {
  std::lock_guard lock(mutex_);
  // Written as a negation so that NaN is turned away too, which a plain test for <= 0.0 would let
  // through.
  if (!(realSeconds > 0.0)) return;
  for (SubMixer& mixer : mixers_) mixer.elapsed += realSeconds;
  // Once Mix has run, rendering moves the voices, and skipping ahead here as well would advance
  // them twice. Before that, the loop below is what moves them and lets them finish.
  if (devicePulling_) return;
  for (Slot& slot : slots_)
    if (slot.used && !slot.voice.paused) slot.voice.Skip(realSeconds);
  ReleaseFinished();
}

void AudioMixer::Animate(float) { Advance(engine().time.unscaledDeltaTime); }

bool AudioMixer::devicePulling() const {
  std::lock_guard lock(mutex_);
  return devicePulling_;
}

std::vector<float> AudioMixer::LastBlock(std::string_view group) const {
  std::lock_guard lock(mutex_);
  const int index = FindGroup(group);
  if (index < 0) return {};
  // A copy made under the lock: the last block after the group's own filter and gain, with its
  // children included.
  return groups_[static_cast<size_t>(index)].buffer;
}

void AudioMixer::Mix(float* interleavedStereo, int frames) {
  std::lock_guard lock(mutex_);
  // Set even for an empty request; from here on Advance leaves the voices to this method and Stop
  // lets them glide out.
  devicePulling_ = true;
  // MixGroups divides by frames, so zero must not get that far.
  if (frames <= 0) return;
  // Children add into their parent's buffer, so each one must start the block at the right size
  // and without the previous block's samples.
  for (Group& group : groups_) group.buffer.assign(static_cast<size_t>(frames), 0.0f);
  for (Slot& slot : slots_)
    if (slot.used) slot.voice.Render(groups_[slot.voice.group].buffer.data(), frames, kSampleRate);
  ReleaseFinished();
  MixGroups(frames);
  const std::vector<float>& master = groups_[0].buffer;
  for (int i = 0; i < frames; ++i) {
    const float sample = limiter_.Process(master[i]);
    interleavedStereo[2 * i] = sample;
    interleavedStereo[2 * i + 1] = sample;
  }
}

// Children come after their parents, so walking backwards finishes each group's input before
// the group is filtered, scaled and handed up.
void AudioMixer::MixGroups(int frames) {
  for (size_t i = groups_.size(); i-- > 0;) {
    Group& group = groups_[i];
    float* samples = group.buffer.data();
    if (const auto cutoff = CurrentCutoff(group)) {
      // During a glide the filter is retuned once per block, not per sample; a steady cutoff needs
      // no retuning.
      if (*cutoff != group.appliedCutoff) {
        group.appliedCutoff = *cutoff;
        group.filter.Configure(FilterKind::LowPass, *cutoff, group.resonance, kSampleRate);
      }
      for (int f = 0; f < frames; ++f) samples[f] = group.filter.Process(samples[f]);
      // After a sound ends, the filter's state decays towards denormal numbers, which many
      // processors handle slowly.
      group.filter.FlushDenormals();
    }
    if (group.blocksDc)
      for (int f = 0; f < frames; ++f) samples[f] = group.dcBlocker.Process(samples[f]);
    const float target = DecibelsToGain(CurrentVolume(group));
    // Spreads a gain change over the block, since a sudden step would click. From 1.0 to 0.5 over
    // 4 frames the step is -0.125 and the samples get 0.875, 0.75, 0.625 and 0.5; f + 1 makes the
    // last one land on the target, where the next block begins.
    const float step = (target - group.appliedGain) / static_cast<float>(frames);
    for (int f = 0; f < frames; ++f) samples[f] *= group.appliedGain + step * static_cast<float>(f + 1);
    // Storing the target itself keeps rounding in the ramp from building up over many blocks.
    group.appliedGain = target;
    if (group.parent >= 0) {
      float* into = groups_[group.parent].buffer.data();
      for (int f = 0; f < frames; ++f) into[f] += samples[f];
    }
  }
}

}  // namespace qm
