#include "quillmere/Options.h"

#include <CLI/CLI.hpp>

#include <map>

namespace qm {
namespace {

const std::map<std::string, TargetAppstore>& TargetNames() {
  static const std::map<std::string, TargetAppstore> names = {
      {"Appstore", TargetAppstore::Appstore},
      {"GooglePlay", TargetAppstore::GooglePlay},
      {"CafeBazaar", TargetAppstore::CafeBazaar},
      {"Amazon", TargetAppstore::Amazon},
      {"Charkhoone", TargetAppstore::Charkhoone},
      {"DaridEzer_iOS", TargetAppstore::DaridEzer_iOS},
      {"DaridEzer_Android", TargetAppstore::DaridEzer_Android}};
  return names;
}

constexpr const char* kNotYet =
    "\nScenes of this build: \"Start\" (seeds the first launch, then asks for the main menu) and\n"
    "\"Level\" (a round: the head, hearts, followers, stars, levels and the ground soldiers, snipers,\n"
    "big soldiers and robots). Not in this build yet: the main menu and every other screen, aircraft,\n"
    "trees, clouds and mystery boxes. Until the main menu exists, play a round with --scene Level.\n";

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App app{"Quillmere: Inkbolt - steer a flying head through a paper world, collect stars, dodge everything."};
  app.footer(kNotYet);
  app.set_version_flag("--version", std::string(QM_VERSION));

  std::string dataDir, record, replay, screenshot, report;
  app.add_option("--data-dir", dataDir, "Folder for saves, log, tuning and analytics (default $XDG_DATA_HOME/quillmere)")
      ->option_text("DIR");
  app.add_option("--target", o.launch.target, "Store build: Appstore, GooglePlay, CafeBazaar, Amazon, Charkhoone, "
                                              "DaridEzer_iOS, DaridEzer_Android")
      ->transform(CLI::CheckedTransformer(TargetNames(), CLI::ignore_case).description(""))
      ->option_text("STORE (default GooglePlay)");
  app.add_option("--scene", o.scene, "Scene to start in instead of the start-up scene")->option_text("NAME");
  app.add_flag("--headless", o.headless, "Run without a window, at a fixed frame time");
  app.add_option("--seed", o.seed, "Seed of the run's random generator (default: from the clock)");
  app.add_option("--frames", o.frames, "Stop after this many frames (headless default 600)")->check(CLI::Range(int64_t{1}, int64_t{1000000000}));
  app.add_option("--fixed-dt", o.fixedDeltaTime, "Seconds per headless frame (default 1/60)")
      ->check(CLI::Range(0.0001f, 1.0f));
  app.add_option("--record", record, "Write the input of every frame to FILE")->option_text("FILE");
  app.add_option("--replay", replay, "Play back the input recorded in FILE (its seed too, unless --seed)")
      ->option_text("FILE");
  app.add_option("--screenshot", screenshot, "Save the last frame as a 24-bit PNG (headless: drawn off-screen)")->option_text("FILE");
  app.add_option("--report", report, "Print a report at exit; the only format is json")->check(CLI::IsMember({"json"}));
  app.add_flag("--fresh", o.launch.freshGame, "Developer: wipe and re-seed the saved state at start");
  app.add_flag("--god", o.launch.godMode, "Developer: god mode");
  app.add_flag("--unlimited", o.launch.unlimited, "Developer: buy heads and followers without coins");
  app.add_flag("--force-ads", o.launch.forceShowAds, "Developer: interstitials ignore the minimum level");
  app.add_flag("--debug", o.launch.debugBuild, "Developer: show the debug toggles in settings");
  app.add_flag("--autoplay", o.launch.autoplay, "Let the autopilot play the rounds (headless and demo runs)");
  app.add_option("--level", o.launch.startLevel, "Developer: start the round at level N (0-based), as if saved")
      ->check(CLI::Range(0, 1000000))
      ->option_text("N");
  app.add_option("--width", o.windowWidth, "Window width in pixels (default 540)")->check(CLI::Range(90, 16384));
  app.add_option("--height", o.windowHeight, "Window height in pixels (default 960)")->check(CLI::Range(160, 16384));
  app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version exit 0; a wrong option exits 2, as shells expect.
    exitCode = app.exit(e) == 0 ? 0 : 2;
    return std::nullopt;
  }
  if (!dataDir.empty()) o.dataDir = dataDir;
  if (!record.empty()) o.recordFile = record;
  if (!replay.empty()) o.replayFile = replay;
  if (!screenshot.empty()) o.screenshotFile = screenshot;
  o.reportJson = report == "json";
  o.fixedDeltaTimeGiven = app.count("--fixed-dt") > 0;
  return o;
}

}  // namespace qm
