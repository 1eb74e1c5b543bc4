// Initialize: the start-up scene's one component. It fixes the frame rate, creates the
// services registry for the store build, copies the developer switches, seeds the saved
// state on the first launch (or when a fresh game is asked for) and opens the main menu.
#pragma once

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class Initialize : public ComponentOf<Initialize> {
 public:
  TargetAppstore targetAppStore = TargetAppstore::GooglePlay;
  bool isFreshGame = false;
  bool isGodMode = false;
  bool isUnlimited = false;
  bool forceShowAds = false;
  bool debugBuild = false;
  bool has3rdPartyLogo = false;
  Ref<GameObject> loadingImage;  // the loading curtain; shown before the menu loads

  // Process-wide switches: false at process start, never saved.
  static inline bool IS_FIRST_SESSION = false;
  static inline bool IS_UNLIMITED = false;
  static inline bool FORCE_SHOW_ADS_ON = false;
  static inline bool DEBUG_BUILD = false;

  void Start() override;
  void SetOptions();
  // The version notice's way on when the player keeps the old version.
  void GoToGame();

 private:
  void SeedFirstLaunch();
  Routine VersionStep();
  Routine StartGame(float delay);
};

// The developer launcher's switches, read by the round and the settings screen.
struct TGFInit {
  static inline bool IS_GOD_MODE = false;
  static inline bool IS_UNLIMITED = false;
  static inline bool IS_FIRST_SESSION = false;
};

}  // namespace qm
