// AdNetworkSettings: how the local advert network behaves: how long a load takes, how often
// a load fills, why it fails, how often a video fails to start or is skipped by its viewer,
// and how long each advert runs. Read from a JSON file (the game's copy in assets/, then a
// copy in the data folder over it), then bent by a named mode for tests and players.
// A mistake in a file is reported with the file and the field; that field keeps its value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct AdNetworkSettings {
  double loadSeconds = 1.5;       // from a load request to its answer
  float fillRate = 1.0f;          // chance that a load brings an advert, 0 to 1
  std::string noFillReason = "no fill";
  float failToStartRate = 0.0f;   // chance that a shown advert fails to start
  std::string failToStartReason = "the advert failed to start";
  float skipRate = 0.0f;          // chance that the viewer skips a rewarded video
  double skipAfterSeconds = 2.0;  // when such a viewer skips
  double videoSeconds = 5.0;      // a rewarded video's length
  double skipControlAfterSeconds = 1.0;   // the skip control appears after this long
  double interstitialSeconds = 8.0;       // an interstitial closes itself after this long
  double closeControlAfterSeconds = 1.5;  // its close control appears after this long
  double splashSeconds = 3.0;
  double retrySeconds = 10.0;  // a rewarded video that did not fill is asked for again

  // `file` over `base`; a missing file changes nothing.
  static AdNetworkSettings Load(const std::filesystem::path& file, AdNetworkSettings base);
  // "fill" (always fills), "none" (never fills), "fail" (fills, fails to start), "skip"
  // (fills, the viewer skips); anything else is nothing.
  static std::optional<AdNetworkSettings> WithMode(AdNetworkSettings base, std::string_view mode);
  static constexpr const char* kModes = "fill, none, fail, skip";
};

}  // namespace qm
