// Initialize: the start-up scene's one component. It fixes the frame rate, creates the
// services registry for the store build, copies the developer switches, seeds the saved
// state on the first launch (or when a fresh game is asked for) and opens the main menu.
#pragma once

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Scene;
class Toggle;

class Initialize : public ComponentOf<Initialize> {
 public:
  TargetAppstore targetAppStore = TargetAppstore::GooglePlay;
  bool isFreshGame = false;
  bool isGodMode = false;
  bool isUnlimited = false;
  bool forceShowAds = false;
  bool debugBuild = false;
  bool has3rdPartyLogo = false;
  Ref<Animator> loadingImage;  // the loading curtain; "show" draws it before the menu loads

  // Process-wide switches: false at process start, never saved.
  static inline bool IS_FIRST_SESSION = false;
  static inline bool IS_UNLIMITED = false;
  static inline bool FORCE_SHOW_ADS_ON = false;
  static inline bool DEBUG_BUILD = false;

  void Start() override;
  // What start-up does before its version step: the frame rate, the services registry,
  // the developer switches and the first-launch seeding. A run started in another scene
  // (--scene) does this too, so the process is the same as after start-up.
  void PrepareProcess(Time& clocks, Scene* scene = nullptr);
  void SetOptions();
  // The version notice's way on when the player keeps the old version.
  void GoToGame();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void SeedFirstLaunch();
  Routine VersionStep();
  Routine StartGame(float delay);
};

// The developer launcher: the same first-launch seeding as start-up (with the Robot's
// developer outfit and smaller balances), behind three on-screen toggles. Its switches
// are read by the round and the settings screen.
class TGFInit : public ComponentOf<TGFInit> {
 public:
  static inline bool IS_GOD_MODE = false;
  static inline bool IS_UNLIMITED = false;
  static inline bool IS_FIRST_SESSION = false;

  Ref<Toggle> godModeToggle;
  Ref<Toggle> unlimitedToggle;
  Ref<Toggle> freshGameToggle;
  Ref<Animator> loadinImage;  // the loading curtain; trigger "show"

  void SetOptions();
  void StartGame();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Seed();
  Routine LoadMenuAfterCurtain();
};

}  // namespace qm
