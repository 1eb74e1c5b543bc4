// Options: the command line of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "scenes/LaunchSettings.h"

namespace qm {

struct Options {
  std::optional<std::filesystem::path> dataDir;
  std::string scene;  // empty: the start-up scene
  bool headless = false;
  std::optional<uint64_t> seed;
  std::optional<int64_t> frames;
  float fixedDeltaTime = 1.0f / 60.0f;
  bool fixedDeltaTimeGiven = false;
  std::optional<std::filesystem::path> recordFile;
  std::optional<std::filesystem::path> replayFile;
  std::optional<std::filesystem::path> screenshotFile;
  bool reportJson = false;
  LaunchSettings launch;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  std::string adsMode;  // empty: the advert network's settings as they are
};

// Parses the command line. On --help or a bad option it prints what it has to say and
// returns the exit code in `exitCode`; otherwise returns the options.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

}  // namespace qm
