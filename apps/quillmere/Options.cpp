/*
 * Turns the command line into an Options value, or into an exit code when the program should end
 * at once. The parser writes many values straight into Options fields, while several that end up
 * as optionals pass through local strings and are copied only after a successful parse. Rules that
 * tie two options together are checked next, and last the save subcommands are reduced to one
 * action word. The notifications subcommand is declared by AddNotificationsCommand against the
 * same Options object and fills it from a callback during the parse.
 */
#include "quillmere/Options.h"
#include "quillmere/NotificationCommand.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <vector>

#include "platform/localisation/Languages.h"

#include "platform/base/DataFolder.h"
#include "platform/base/FieldChecks.h"

namespace qm {
namespace {

// The names are matched by --target without regard to case, and its help text repeats them by
// hand, so a new store has to be added in both places.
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

// Where saves live and what happens to a damaged one, for --help.
std::string SavesFooter() {
  // The footer is built before anything is parsed, so the path shown is the default one even when
  // --data-dir is on the same command line.
  return "\nSaves live in " + (DataFolder::Default() / "prefs.sqlite").string() +
         " (or in --data-dir DIR). A save that SQLite finds\n"
         "damaged is moved aside beside it to prefs.sqlite.corrupt-<date>, never deleted; any other failure\n"
         "leaves it in place and the run saves nothing. \"quillmere save list\" lists the saves moved aside,\n"
         "\"quillmere save check [FILE]\" checks one, \"quillmere save restore FILE\" puts one back (the\n"
         "current save is moved aside as prefs.sqlite.replaced-<date>). Autopilot runs (--autoplay) play\n"
         "in a throw-away folder unless --data-dir is given.\n";
}

// Written by hand and not taken from GameSceneNames, so a scene added to or removed from the build
// has to be changed here too.
constexpr const char* kScenesHelp =
    "\nScenes of this build: \"Start\" (the title card; seeds the first launch, checks the version,\n"
    "then opens the main menu), \"Main Menu\", \"Level\" (a round: the head, hearts, followers, stars,\n"
    "mystery boxes, soldiers, snipers, big soldiers, robots, aircraft, trees and thunder clouds),\n"
    "\"Tutorial\", \"Item Selection\" (the shop of heads, followers and items), \"Catalogue_world\"\n"
    "(the enemy catalogue), \"Spinner\", \"Credits\", \"Dodger\" (the control practice range) and the\n"
    "developer launcher \"TGFInit\".\n";

}  // namespace

// A validator answers with an error text, and an empty one accepts the value, so RealProblem's
// result can be passed straight on. The range is captured by value because the validator is used
// long after this call has returned.
CLI::Validator RealIn(FieldChecks::Range<double> range) {
  return CLI::Validator([range](std::string& text) { return FieldChecks::RealProblem(text, range); }, "");
}

// Works like RealIn; long long is wide enough for the largest seed the help promises, 2^63-1.
CLI::Validator IntegerIn(FieldChecks::Range<long long> range) {
  return CLI::Validator([range](std::string& text) { return FieldChecks::IntegerProblem(text, range); }, "");
}

// An empty result means the program must end with exitCode, which is 0 for --help and --version
// and 2 for a wrong command line. On success exitCode is not written, so a caller should read it
// only when the result is empty.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  // Many options are bound to fields of this object by reference, so it has to stay in place until
  // parse has run.
  Options o;
  CLI::App app{"Quillmere: Inkbolt - steer a flying head through a paper world, collect stars, dodge everything."};
  app.footer(std::string(kScenesHelp) + SavesFooter());
  app.set_version_flag("--version", std::string(QM_VERSION));

  // Empty after the parse stands for "not given", which is how the matching optionals in Options
  // stay unset.
  std::string dataDir, record, replay, screenshot, report;
  app.add_option("--data-dir", dataDir, "Folder for saves, log, tuning and analytics (default $XDG_DATA_HOME/quillmere)")
      ->option_text("DIR");
  // The transformer turns the typed name into the enum value, so "googleplay" is stored as
  // TargetAppstore::GooglePlay. Clearing its description keeps the generated name table out of
  // --help.
  app.add_option("--target", o.launch.target, "Store build: Appstore, GooglePlay, CafeBazaar, Amazon, Charkhoone, "
                                              "DaridEzer_iOS, DaridEzer_Android")
      ->transform(CLI::CheckedTransformer(TargetNames(), CLI::ignore_case).description(""))
      ->option_text("STORE (default GooglePlay)");
  app.add_option("--scene", o.scene, "Scene to start in instead of the start-up scene")->option_text("NAME");
  app.add_flag("--headless", o.headless, "Run without a window, at a fixed frame time");
  // Stays unset when absent, which lets ChooseSeed fall back first on the replay's seed and then
  // on the clock.
  app.add_option("--seed", o.seed, "Seed of the run's random generator, 0 to 2^63-1 (default: from the clock)")
      ->check(IntegerIn(FieldChecks::kSeed));
  app.add_option("--frames", o.frames, "Stop after this many frames (headless default 600)")
      ->check(IntegerIn(FieldChecks::kFrames));
  app.add_option("--fixed-dt", o.fixedDeltaTime, "Seconds per headless frame, 0.0001 to 1 (default 1/60)")
      ->check(RealIn(FieldChecks::kFixedFrameTime));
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
  app.add_flag("--careless", o.launch.autoplayCareless,
               "With --autoplay: the autopilot dodges nothing, so its rounds end soon (soak runs of many rounds)");
  app.add_option("--level", o.launch.startLevel, "Developer: start the round at level N (0-based), as if saved")
      ->check(CLI::Range(0, 1000000))
      ->option_text("N");
  app.add_option("--control", o.launch.dodgerControl, "Developer: the scheme the \"Dodger\" scene starts with")
      ->check(CLI::IsMember({"point", "delta", "tap", "joystick", "jetpacki"}))
      ->option_text("point|delta|tap|joystick|jetpacki");
  app.add_option("--width", o.windowWidth, "Window width in pixels (default 540; headless: the screenshot's, default 1080)")->check(CLI::Range(90, 16384));
  app.add_option("--height", o.windowHeight, "Window height in pixels (default 960; headless: the screenshot's, default 1920)")->check(CLI::Range(160, 16384));
  app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");

  // The limit keeps the frame cap in RunGame within 64 bits: 1000000 rounds of 216000 frames make
  // 216000000000, which would no longer fit in 32.
  app.add_option("--rounds", o.rounds,
                 "With --autoplay: play N rounds in one process, pressing Again after each game over; the "
                 "report lists each round (soak runs)")
      ->check(IntegerIn({1, 1000000}))
      ->option_text("N");

  // quillmere save ...
  CLI::App* save = app.add_subcommand("save", "Look after the saves: list, check and restore those moved aside");
  // A bare "quillmere save" is therefore an error, and the action chosen after the parse can take
  // restore as the only case left.
  save->require_subcommand(1);
  save->fallthrough();
  std::string saveFile;
  CLI::App* saveList = save->add_subcommand("list", "List the saves moved aside in the data folder, each checked");
  CLI::App* saveCheck = save->add_subcommand("check", "Check a save file (default: the save of the data folder)");
  saveCheck->add_option("FILE", saveFile, "The file to check");
  CLI::App* saveRestore = save->add_subcommand("restore", "Put a save moved aside back in place of the save");
  saveRestore->add_option("FILE", saveFile, "The file moved aside, as \"save list\" names it")->required();
  // Both levels need this: in "save list --data-dir DIR" the option goes from list up to save, and
  // from there up to app, which knows it.
  for (CLI::App* command : {saveList, saveCheck, saveRestore}) command->fallthrough();
  AddNotificationsCommand(app, o);
  std::vector<std::string> languages;
  // The accepted names come from the Languages table, while the list in the help text below is
  // typed out and has to be kept equal to it.
  for (const Language& language : Languages()) languages.emplace_back(language.name);
  std::string language;
  app.add_option("--language", language,
                 "Interface language, kept for later runs: English, ChineseSimplified, ChineseTraditional, German, "
                 "Spanish, French, Italian, Japanese, Portuguese(Brazil) (default: the saved one, else the desktop's)")
      ->option_text("NAME")
      ->check(CLI::IsMember(languages));
  // The house advert network, for players and tests.
  app.add_option("--ads", o.adsMode, "Adverts: fill (always), none (never fill), fail (fail to start), skip (skipped)")
      ->check(CLI::IsMember({"fill", "none", "fail", "skip"}))
      ->option_text("MODE");

  try {
    // Options and subcommands must all be declared before this call; the notifications callback
    // also runs inside it.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version exit 0; a wrong option exits 2, as shells expect.
    exitCode = app.exit(e) == 0 ? 0 : 2;
    return std::nullopt;
  }
  if (!dataDir.empty()) o.dataDir = dataDir;
  if (!language.empty()) o.language = language;
  if (!record.empty()) o.recordFile = record;
  if (!replay.empty()) o.replayFile = replay;
  if (!screenshot.empty()) o.screenshotFile = screenshot;
  // The membership check leaves only an absent report or "json", so this one comparison settles
  // it.
  o.reportJson = report == "json";
  // fixedDeltaTime holds a value either way, so the count is the only sign that the user chose it.
  // ChooseFrameTime needs that: a given --fixed-dt wins over the replay's frame time, a default
  // does not.
  o.fixedDeltaTimeGiven = app.count("--fixed-dt") > 0;
  // Checked after the parse because the flags may come in either order: "--careless --autoplay" is
  // as valid as the reverse.
  if (o.launch.autoplayCareless && !o.launch.autoplay) {
    std::cerr << "--careless: needs --autoplay (it is how the autopilot flies)\nRun with --help for more information.\n";
    exitCode = 2;
    return std::nullopt;
  }
  if (o.rounds && !o.launch.autoplay) {
    std::cerr << "--rounds: needs --autoplay (the autopilot plays the rounds)\nRun with --help for more information.\n";
    exitCode = 2;
    return std::nullopt;
  }
  if (save->parsed()) {
    o.save.emplace();
    o.save->action = saveList->parsed() ? "list" : saveCheck->parsed() ? "check" : "restore";
    // Only check can get here without a file, since restore requires one; file then stays unset,
    // which stands for the data folder's own save.
    if (!saveFile.empty()) o.save->file = saveFile;
  }
  // One of the two is enough: with --width 800 alone the size counts as given, and the height
  // keeps the value Options started with.
  o.windowSizeGiven = app.count("--width") > 0 || app.count("--height") > 0;
  return o;
}

}  // namespace qm
