/*
 * Keeps one music player alive across scene loads and passes state requests to the audio mixer.
 * Awake decides whether this object is kept or destroyed, Start sets the saved volume and begins
 * playback, and SetMusicState then fades between snapshots through MoveTo.
 */
#include "menus/music/MusicManager.h"

#include "core/DataStorage.h"
#include "menus/settings/SettingsRules.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace qm {

// The kept scene is searched first: a menu that has just built a second player may still hold it,
// and requests must reach the one that is playing.
MusicManager* MusicManager::Find(Engine& engine) {
  if (auto* kept = engine.persistentScene().FindObjectOfType<MusicManager>()) return kept;
  return engine.activeScene().FindObjectOfType<MusicManager>();
}

void MusicManager::Set(Engine& engine, MainMenuMusicState state) {
  if (MusicManager* music = Find(engine)) music->SetMusicState(state);
}

void MusicManager::Awake() {
  MusicManager* kept = engine().persistentScene().FindObjectOfType<MusicManager>();
  // The comparison with this lets a player that already sits in the persistent scene pass, so it
  // does not destroy itself.
  if (kept && kept != this) {
    // Silenced now, not at the end of the frame: its source may already have started.
    for (AudioSource* source : gameObject().GetComponents<AudioSource>()) source->SetEnabled(false);
    SetEnabled(false);
    engine().Destroy(gameObject());
    return;
  }
  engine().DontDestroyOnLoad(gameObject());
}

void MusicManager::Start() {
  if (!audioSource) return;
  // The volume goes to the mixer before Play, so the first notes are not heard at another level.
  engine().System<AudioMixer>().SetFloat(kMusicVolumeParameter,
                                         SavedVolumeToDecibels(DataStorage::GetSettings(SettingSections::Music)));
  if (!audioSource->isPlaying()) audioSource->Play();
}

// Both music mutes share one snapshot, and MuteSFX leaves the music as it is. Stop halts the
// source itself, and no state calls Play, so a later Normal changes the mix but does not resume
// the track.
void MusicManager::SetMusicState(MainMenuMusicState state) {
  switch (state) {
    case MainMenuMusicState::Normal: MoveTo(kNormalSnapshot, 1.0f); break;
    case MainMenuMusicState::LowPass: MoveTo(kLowPassSnapshot, 0.34f); break;
    case MainMenuMusicState::MuteMaster:
    case MainMenuMusicState::MuteMusic: MoveTo(kMuteSnapshot, 1.0f); break;
    case MainMenuMusicState::MuteSFX: break;
    case MainMenuMusicState::Stop:
      if (audioSource) audioSource->Stop();
      break;
    default: break;
  }
}

// Snapshots belong to a mixer, so the name of the one the source plays into is needed; without it
// the request is logged and dropped.
void MusicManager::MoveTo(const char* snapshot, float seconds) {
  if (!audioSource) return;
  const std::string mixer = audioSource->outputMixer();
  if (mixer.empty()) {
    Log::Warning("music: \"", audioSource->gameObject().name, "\" plays into no mixer; \"", snapshot, "\" is not applied");
    return;
  }
  engine().System<AudioMixer>().TransitionTo(mixer, snapshot, seconds);
}

void MusicManager::RemapReferences(const CloneMap& map) { map.RemapAll(audioSource); }

MusicManager& BuildMenuMusicPlayer(Scene& scene) {
  GameObject& object = scene.CreateObject("Music Manager");
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = scene.engine().System<AudioMixer>().sounds().Get("menu_music");
  source.loop = true;
  // Playback waits for Start, which applies the saved volume first.
  source.playOnAwake = false;
  source.outputGroup = "Menu Music Mix";
  MusicManager& music = object.AddComponent<MusicManager>();
  // Set after the component is added, so Awake must not depend on it; it collects the sources from
  // the object instead.
  music.audioSource = source;
  return music;
}

}  // namespace qm
