// MusicManager: the menu music player. It lives from the first menu to the end of the run
// (kept across scene loads), starts at the saved music volume and moves the menu music's
// mixer between its snapshots on request: full, muffled behind a screen, or muted while a
// video plays. A second player built by a later menu steps aside for the one already
// playing, so the music never doubles or restarts on the way back to the menu.
#pragma once

#include "core/Enumerations.h"
#include "menus/music/MenuMusicPlayer.h"
#include "platform/engine/Component.h"

namespace qm {

class AudioSource;
class Engine;
class Scene;

class MusicManager : public ComponentOf<MusicManager, MenuMusicPlayer> {
 public:
  static constexpr const char* kMusicVolumeParameter = "Music Master Volume";
  static constexpr const char* kNormalSnapshot = "Normal Snapshot";
  static constexpr const char* kLowPassSnapshot = "LowPass Snapshot";
  static constexpr const char* kMuteSnapshot = "Mute Snapshot";

  Ref<AudioSource> audioSource;

  void SetMusicState(MainMenuMusicState state) override;
  // The player of this run, kept or not; null when there is none.
  static MusicManager* Find(Engine& engine);
  // Sets the state on that player; nothing happens without one (a screen opened on its own).
  static void Set(Engine& engine, MainMenuMusicState state);

  void Awake() override;
  void Start() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void MoveTo(const char* snapshot, float seconds);
};

// The menu's music player: the looping menu track into the menu music's mixer. Built by the
// main menu every time; the first one keeps playing and later ones step aside.
MusicManager& BuildMenuMusicPlayer(Scene& scene);

}  // namespace qm
