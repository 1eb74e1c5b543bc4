// Options: the command line of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/base/FieldChecks.h"
#include "scenes/startup/LaunchSettings.h"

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

  // `quillmere save list|check [FILE]|restore FILE`: look after the saves instead of playing.
  struct SaveCommand {
    std::string action;
    std::optional<std::filesystem::path> file;
  };
  std::optional<SaveCommand> save;

  // --rounds N with --autoplay: one process plays N rounds, pressing "Again" after each.
  std::optional<int> rounds;
  // --width or --height was given: a headless screenshot then has that size too.
  bool windowSizeGiven = false;
  std::optional<std::string> language;  // --language: one of the nine interface languages
  std::string adsMode;  // empty: the advert network's settings as they are

  // `quillmere notifications [fire ID]`: list the reminders, or show one that is due.
  struct NotificationsCommand {
    bool fire = false;
    std::int32_t id = 0;
  };
  std::optional<NotificationsCommand> notifications;
};

// Command-line checks built on FieldChecks, so an option refuses what a recording refuses
// (for any option that takes a number).
CLI::Validator RealIn(FieldChecks::Range<double> range);
CLI::Validator IntegerIn(FieldChecks::Range<long long> range);

// Parses the command line. On --help or a bad option it prints what it has to say and
// returns the exit code in `exitCode`; otherwise returns the options.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

}  // namespace qm
