// LaunchSettings: what the command line hands to the start-up scene: the store build
// and the developer switches.
#pragma once

#include <string>

#include "core/Enumerations.h"

namespace qm {

struct LaunchSettings {
  TargetAppstore target = TargetAppstore::GooglePlay;
  bool freshGame = false;
  bool godMode = false;
  bool unlimited = false;
  bool forceShowAds = false;
  bool debugBuild = false;
  bool autoplay = false;  // headless and demo runs: the autopilot plays the rounds
  // Soak runs: the autopilot goes for the stars and dodges nothing, so its rounds are short.
  bool autoplayCareless = false;
  std::string dodgerControl = "point";  // the scheme the "Dodger" scene starts with

  // Developer: the first round starts at this level (0-based), as if the save said so;
  // negative: the saved level.
  int startLevel = -1;
};

}  // namespace qm
