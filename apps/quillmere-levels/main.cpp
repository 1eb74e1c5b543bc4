// quillmere-levels: the designers' tool for the level table. It converts design files to
// and from JSON, saves and loads the designed table through the design files below the
// data folder, and inserts or deletes a level at a chosen position.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "levels/designfile/DesignFileLocations.h"
#include "quillmere-levels/LevelTool.h"

namespace {

// Kept apart from the 1 that failed commands return, so a script can tell a mistyped command line
// from a table that could not be processed.
constexpr int kUsage = 2;

const char* const kFooter = R"(
The designed table is a JSON file (default: the game's assets/levels/designed.json):
  {"levels":[{"waveCount":5,"startingStarCount":7,"maxEnemyCount":9,"startingEnemyCount":4,
    "hasInvert":true,"enemies":[{"enemyType":0,"enemyMax":2,"spawnPriority":9,"useOnce":false}]}]}
"enemies" is null for a level without a spawn table. enemyType: 0 Soldior, 1 Assult, 2 Sniper,
3 Big, 4 Robot, 5 CanibalTree, 6 VacuumTree, 7 AirPlane, 8 wind, 9 Cloud01, 10 Cloud02, 11 Cloud03.

The design files (.NET binary List<LevelClass>) live below the data folder:
  save writes  DATA/Level Design/level design data - Saved from pervious design.dat
               (replacing the one the previous save left)
  load reads   DATA/Level Design/level design data.dat
               (the same name for the check that it exists and for the read; to load a saved
               table back, copy the saved file to this name)
A failure prints one line on stderr, exits non-zero and changes no file.)";


// Must name the same commands as the add_subcommand calls in main: one left out here would be
// reported as unknown whenever its command line has some other error.
const char* const kCommands[] = {"to-json", "from-json", "save", "load", "insert", "delete"};

// The first word that is neither an option, an option's value nor a command, if any.
std::string UnknownCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--levels" || word == "--data-dir") {
      // Steps over the option's value, so in "--levels a.json frob" the answer is frob and not
      // a.json. The form "--levels=a.json" is one word starting with a dash and falls through both
      // branches.
      ++i;
    } else if (!word.starts_with("-")) {
      // A known command ends the search, so a later mistake, such as insert without --index, is
      // left to the parser's own message.
      for (const char* command : kCommands)
        if (word == command) return {};
      return word;
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"quillmere-levels - the level table tool of Quillmere: Inkbolt"};
  app.footer(kFooter);
  app.require_subcommand(1);

  qm::level_tool::Places places;
  places.levels = std::string(QM_SOURCE_ASSETS) + "/levels/designed.json";
  std::string levels, dataDir;
  app.add_option("--levels", levels, "The designed table (default " + places.levels.string() + ")")
      ->option_text("FILE");
  app.add_option("--data-dir", dataDir, "Data folder of the design files (default $XDG_DATA_HOME/quillmere)")
      ->option_text("DIR");

  // The commands share these variables: designFile is the input of to-json and the output of
  // from-json, which cannot clash because a run has exactly one command.
  std::string designFile, jsonFile;
  std::int64_t index = 0;
  CLI::App* toJson = app.add_subcommand("to-json", "Print the table of a design file as JSON on stdout");
  toJson->add_option("FILE.dat", designFile, "Design file to read")->required();
  CLI::App* fromJson = app.add_subcommand("from-json", "Write a JSON table as a design file");
  fromJson->add_option("FILE.json", jsonFile, "JSON table to read")->required();
  fromJson->add_option("OUT.dat", designFile, "Design file to write (replaced)")->required();
  CLI::App* save = app.add_subcommand("save", "Write the designed table to the saved design file (see below)");
  // substr(1) drops the constant's first character and would throw on an empty name.
  CLI::App* load = app.add_subcommand("load", "Replace the designed table by the table of \"" +
                                                  std::string(qm::kLoadedDesignFileName).substr(1) + "\"");
  CLI::App* insert = app.add_subcommand("insert", "Insert a new default level into the designed table");
  insert->add_option("--index", index, "Position of the new level: 0 to the level count")->required();
  CLI::App* erase = app.add_subcommand("delete", "Delete one level of the designed table");
  erase->add_option("--index", index, "Position of the level: 0 to the level count - 1")->required();
  // Lets --levels and --data-dir stand after the command as well: an option the command does not
  // know is handed up to app.
  for (CLI::App* command : {toJson, fromJson, save, load, insert, erase}) command->fallthrough();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help also arrives as an exception, with exit code 0, and has to be printed by app.exit
    // before the error handling below.
    if (e.get_exit_code() == 0) return app.exit(e);
    if (const std::string word = UnknownCommand(argc, argv); !word.empty()) {
      std::cerr << "quillmere-levels: unknown command \"" << word
                << "\"; the commands are to-json, from-json, save, load, insert and delete\n";
      return kUsage;
    }
    std::cerr << "quillmere-levels: " << e.what() << " (see --help)\n";
    return kUsage;
  }

  // An empty string means the option was absent, so the default table stays, and dataDir stays
  // unset for DataFolderFor to resolve.
  if (!levels.empty()) places.levels = levels;
  if (!dataDir.empty()) places.dataDir = dataDir;
  namespace tool = qm::level_tool;
  if (toJson->parsed()) return tool::ToJson(designFile);
  if (fromJson->parsed()) return tool::FromJson(jsonFile, designFile);
  if (save->parsed()) return tool::Save(places);
  if (load->parsed()) return tool::Load(places);
  if (insert->parsed()) return tool::Insert(places, index);
  // No test is needed for delete: a successful parse means one command was given, and the five
  // others are ruled out.
  return tool::Delete(places, index);
}
