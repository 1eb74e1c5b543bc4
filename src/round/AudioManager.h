// AudioManager: what the round sounds like. The game music, the second track that plays
// while the world is upside down, and one-shot effects; pausing muffles the track in use,
// freezing mutes everything, and the inversion crossfades between the two tracks. In the
// round the player's music volume acts on the two music sources, the only music there is; the
// effects volume acts on the effects group, so it reaches every effect of the round (the
// stars, the enemies' voices, the wind), not only this manager's own source.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/audio/AudioClip.h"

namespace qm {

class AudioSource;
class GameManager;

class AudioManager : public ComponentOf<AudioManager> {
 public:
  static constexpr const char* kNormalSnapshot = "Normal Snapshot";
  static constexpr const char* kPauseSnapshot = "Pause Snapshot";
  static constexpr const char* kMuteSnapshot = "Mute Snapshot";
  static constexpr const char* kFadeSnapshot = "Fade Snapshot";
  static constexpr const char* kSfxVolumeParameter = "SFX Master Volume";

  Ref<AudioSource> musicAudioSource;
  Ref<AudioSource> invertMusicAudioSource;
  Ref<AudioSource> sfxAudioSource;
  Ref<GameManager> gameManager;

  void PlaySound(const ClipPtr& audioClip);
  void PauseMusic();
  void ResumeMusic();
  void MuteMusic();
  void FadeOutMusic();
  void FadeInMusic();
  void PlayInvertMusic();
  void PlayGameMusic();

  void Start() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  bool InTutorial() const;
  // The track the player hears now: the inverted one while the world is upside down.
  AudioSource* MusicInUse() const;
  void MoveMixer(AudioSource* source, const char* snapshot, float seconds);
};

}  // namespace qm
