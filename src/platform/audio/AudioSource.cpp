/*
 * Drives one main voice and a list of one-shot voices in the AudioMixer, held only by id, from the
 * component's public fields. Changes to those fields travel one way: LateUpdate starts a voice
 * that OnEnable put off, then pushes gain, pitch and loop to the main voice and the live
 * one-shots. paused_ covers both kinds together, so a voice started while it is set is paused
 * straight away. Stop and disabling share StopAll, which forgets the ids even when the mixer is
 * gone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "platform/audio/AudioMixer.h"

namespace qm {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      outputGroup(other.outputGroup) {}

// While the engine shuts down its systems may already be gone; never create one then.
AudioMixer* AudioSource::Mixer() const { return engine().FindSystem<AudioMixer>(); }
AudioMixer& AudioSource::RequireMixer() const { return engine().System<AudioMixer>(); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("audio source on ", gameObject().name, " cannot play: it is disabled or inactive");
    return;
  }
  // Both flags are cleared first: StartVoice would pause the new voice if paused_ were still set,
  // and a leftover awaitingStart_ would make LateUpdate restart the clip.
  paused_ = false;
  awaitingStart_ = false;
  StartVoice();
}

void AudioSource::StartVoice() {
  AudioMixer& mixer = RequireMixer();
  mixer.Stop(main_);
  main_ = {};
  if (!clip) return;
  main_ = mixer.Play(clip, VoiceSettings{outputGroup, Gain(1.0f), pitch, loop, 0.0});
  // Only true when Pause came between OnEnable and LateUpdate; Play clears the flag beforehand.
  if (paused_) mixer.SetPaused(main_, true);
}

void AudioSource::PlayOneShot(ClipPtr oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("audio source on ", gameObject().name, " cannot play a one-shot: it is disabled or inactive");
    return;
  }
  AudioMixer& mixer = RequireMixer();
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer.IsActive(shot.voice); });
  const VoiceId voice = mixer.Play(std::move(oneShot), VoiceSettings{outputGroup, Gain(volumeScale), pitch, false, 0.0});
  if (!voice) return;
  if (paused_) mixer.SetPaused(voice, true);
  // The scale is kept beside the id because ApplySettings recomputes the gain each frame: volume
  // 0.5 and scale 0.8 give 0.4, then 0.2 once volume drops to 0.25.
  oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
  awaitingStart_ = false;
  StopAll();
  paused_ = false;
}

void AudioSource::StopAll() {
  if (AudioMixer* mixer = Mixer()) {
    mixer->Stop(main_);
    for (const OneShot& shot : oneShots_) mixer->Stop(shot.voice);
  }
  main_ = {};
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioMixer* mixer = Mixer();
  if (!mixer) return;
  paused_ = true;
  mixer->SetPaused(main_, true);
  for (const OneShot& shot : oneShots_) mixer->SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
  AudioMixer* mixer = Mixer();
  if (!mixer) return;
  paused_ = false;
  mixer->SetPaused(main_, false);
  for (const OneShot& shot : oneShots_) mixer->SetPaused(shot.voice, false);
}

bool AudioSource::isPlaying() const {
  const AudioMixer* mixer = Mixer();
  // A start put off by OnEnable already counts as playing, though main_ is still empty.
  if (awaitingStart_) return !paused_;
  return mixer && mixer->IsActive(main_) && !mixer->IsPaused(main_);
}

float AudioSource::time() const {
  const AudioMixer* mixer = Mixer();
  if (!mixer) return 0.0f;
  return static_cast<float>(mixer->VoiceTime(main_).value_or(0.0));
}

void AudioSource::SetTime(float seconds) {
  if (AudioMixer* mixer = Mixer()) mixer->SetVoiceTime(main_, seconds);
}

std::string AudioSource::outputMixer() const { return RequireMixer().MixerOf(outputGroup); }

void AudioSource::ApplySettings() {
  AudioMixer* mixer = Mixer();
  if (!mixer) return;
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer->IsActive(shot.voice); });
  mixer->SetVoice(main_, Gain(1.0f), pitch, loop);
  // One-shots pass false whatever the loop field says, so turning loop on does not make them
  // repeat.
  for (const OneShot& shot : oneShots_) mixer->SetVoice(shot.voice, Gain(shot.volumeScale), pitch, false);
}

void AudioSource::OnEnable() {
  if (!playOnAwake || !clip) return;
  StopAll();
  paused_ = false;
  awaitingStart_ = true;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  if (awaitingStart_) {
    awaitingStart_ = false;
    StartVoice();
  }
  ApplySettings();
}

}  // namespace qm
