// AudioManager: the round's music and effects through the mixer's snapshots.
#include "round/AudioManager.h"

#include "core/DataStorage.h"
#include "round/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Decibels.h"
#include "round/GameManager.h"

namespace qm {

// Drives the round's sound by moving the mixers behind three audio sources between named
// snapshots. Start applies the saved volumes, and the pause, mute and fade methods all end in
// MoveMixer, which finds the mixer through the source it is given. Pausing and resuming act on the
// track that MusicInUse picks from the level manager's inversion flag. In the tutorial scene the
// saved music volume, pausing and resuming are left out, while muting and fading still work.
void AudioManager::Start() {
  MoveMixer(musicAudioSource.get(), kNormalSnapshot, 1.0f);
  if (!InTutorial()) {
    const float music = DataStorage::GetSettings(SettingSections::Music);
    if (musicAudioSource) musicAudioSource->volume = music;
    if (invertMusicAudioSource) invertMusicAudioSource->volume = music;
    MoveMixer(invertMusicAudioSource.get(), kNormalSnapshot, 1.0f);
  }
  // The level a source volume of the saved value gave, now on the group every effect shares.
  const float effects = DataStorage::GetSettings(SettingSections::SFX);
  // The mixer parameter is in decibels, so the saved linear value is converted first.
  engine().System<AudioMixer>().SetFloat(kSfxVolumeParameter, GainToDecibels(effects));
}

void AudioManager::PlaySound(const ClipPtr& audioClip) {
  if (sfxAudioSource && audioClip) sfxAudioSource->PlayOneShot(audioClip);
}

void AudioManager::PauseMusic() {
  if (!InTutorial()) MoveMixer(MusicInUse(), kPauseSnapshot, 1.0f);
}

void AudioManager::ResumeMusic() {
  if (!InTutorial()) MoveMixer(MusicInUse(), kNormalSnapshot, 0.5f);
}

// Acts on all three sources whichever track is in use, and MoveMixer skips one that is not set.
void AudioManager::MuteMusic() {
  MoveMixer(musicAudioSource.get(), kMuteSnapshot, 1.0f);
  MoveMixer(invertMusicAudioSource.get(), kMuteSnapshot, 1.0f);
  MoveMixer(sfxAudioSource.get(), kMuteSnapshot, 1.0f);
}

void AudioManager::FadeOutMusic() { MoveMixer(musicAudioSource.get(), kFadeSnapshot, 1.5f); }

void AudioManager::FadeInMusic() { MoveMixer(musicAudioSource.get(), kNormalSnapshot, 1.0f); }

// The inverted track starts at once while the game music takes 1.5 seconds to fade, so the two
// overlap for a moment.
void AudioManager::PlayInvertMusic() {
  FadeOutMusic();
  if (invertMusicAudioSource) invertMusicAudioSource->Play();
}

// Here the inverted track is cut at once and only the game music is eased, back to its normal
// snapshot over one second.
void AudioManager::PlayGameMusic() {
  if (invertMusicAudioSource) invertMusicAudioSource->Stop();
  FadeInMusic();
}

bool AudioManager::InTutorial() const { return engine().activeSceneName() == "Tutorial"; }

// Without a game manager or level manager the world counts as upright and the game music is
// chosen. The result can be null, which MoveMixer accepts.
AudioSource* AudioManager::MusicInUse() const {
  const LevelManager* levels = gameManager ? gameManager->levelManager.get() : nullptr;
  return levels && levels->invert.isInvert ? invertMusicAudioSource.get() : musicAudioSource.get();
}

void AudioManager::MoveMixer(AudioSource* source, const char* snapshot, float seconds) {
  if (!source) return;
  const std::string mixer = source->outputMixer();
  // A snapshot belongs to a mixer, so a source that plays into none has nothing to move; the
  // warning names the object to correct in the scene.
  if (mixer.empty()) {
    Log::Warning("audio manager: \"", source->gameObject().name, "\" plays into no mixer; \"", snapshot,
                 "\" is not applied");
    return;
  }
  engine().System<AudioMixer>().TransitionTo(mixer, snapshot, seconds);
}

// The table is built on the first call and shared by all instances. The strings are the names
// callers look up, so renaming a method here must leave its string alone unless the callers change
// too.
const MethodTable* AudioManager::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("PauseMusic", &AudioManager::PauseMusic)
                                       .Add("ResumeMusic", &AudioManager::ResumeMusic)
                                       .Add("MuteMusic", &AudioManager::MuteMusic)
                                       .Add("FadeOutMusic", &AudioManager::FadeOutMusic)
                                       .Add("FadeInMusic", &AudioManager::FadeInMusic)
                                       .Add("PlayInvertMusic", &AudioManager::PlayInvertMusic)
                                       .Add("PlayGameMusic", &AudioManager::PlayGameMusic);
  return &table;
}

void AudioManager::RemapReferences(const CloneMap& map) {
  map.RemapAll(musicAudioSource, invertMusicAudioSource, sfxAudioSource, gameManager);
}

}  // namespace qm
