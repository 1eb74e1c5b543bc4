// Runs the designers' tool quillmere-levels the way a designer does, in throwaway
// folders: conversions, save and load through the data folder, insert and delete at the
// edges, and bad input that must exit non-zero with one line and change no file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "levels/designfile/DesignFileLocations.h"
#include "levels/designfile/DesignFileWriter.h"
#include "levels/LevelJson.h"
#include "LevelTestData.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using test::Entry;
using test::FixturePath;
using test::Level;
using test::ReadBytes;
using test::ReadText;

// The status stays -1 for a run that gave no exit code, so it cannot be taken for the 0 of a
// success.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of any text. Inside single quotes the shell changes nothing, so only a
// quote itself needs work: it closes the string, adds an escaped quote and opens it again, turning
// it's into 'it'\''s'.
std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class LevelToolTest : public ::testing::Test {
 protected:
  // Runs the tool through the shell and waits for it. Both output streams are redirected to files
  // in the throwaway folder and read back into the result.
  ToolRun Tool(const std::vector<std::string>& arguments) {
    std::string command = Quote(QM_LEVELS_TOOL);
    for (const std::string& argument : arguments) command.append(" ").append(Quote(argument));
    const fs::path out = folder.path() / "stdout.txt", err = folder.path() / "stderr.txt";
    command.append(" >").append(Quote(out.string())).append(" 2>").append(Quote(err.string()));
    const int status = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code, so the code has to be unpacked, and
    // only if the process exited normally.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(out);
    run.err = ReadText(err);
    // The captures must go before returning, or the tests that count the entries of the folder
    // would count these two as well.
    fs::remove(out);
    fs::remove(err);
    return run;
  }

  fs::path File(const std::string& name) const { return folder.path() / name; }
  // Only names the folder. Nothing here creates it, so the save tests also require the tool to
  // make it.
  std::string DataDir() const { return (folder.path() / "data").string(); }

  // Writes `levels` as the designed table the commands act on.
  std::string Designed(const std::vector<LevelClass>& levels) {
    // The file name is fixed, so a second call replaces the table while a path returned earlier
    // still points at it.
    test::WriteText(File("designed.json"), LevelsToReadableJson(levels));
    return File("designed.json").string();
  }

  // Reads the table back as levels, for tests that care about the content and not the layout. A
  // parse problem is reported as a failure, and the levels read so far are still returned.
  std::vector<LevelClass> DesignedTable() {
    std::vector<LevelClass> levels;
    const auto problem = LevelsFromJson(ReadText(File("designed.json")), levels);
    EXPECT_FALSE(problem) << *problem;
    return levels;
  }

  // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
  test::TempFolder folder;
};

// The two levels differ in every number, in the flag and in the length of their spawn tables, so a
// mixed-up order or a dropped field shows in a comparison.
const std::vector<LevelClass> kTable = {
    Level(3, 5, 4, 1, false, std::vector{Entry(EnemyTypes::Soldior, 3, 10)}),
    Level(5, 7, 9, 4, true, std::vector{Entry(EnemyTypes::AirPlane, 1, 9), Entry(EnemyTypes::wind, 1, 2, true)})};
// What the insert command is expected to put in: zeros, one starting enemy and no spawn table.
const LevelClass kNewLevel = Level(0, 0, 0, 1, false, std::nullopt);

// A failure must leave stdout empty and write a single line to stderr. The first line break has to
// be the last character, which rules out both a second line and a missing end of line.
void ExpectOneLineFailure(const ToolRun& run, const std::string& part) {
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(run.out.empty()) << run.out;
  // This has to stop the helper: for an empty text, find gives npos and size() - 1 wraps to the
  // same value, so the next check would pass. It leaves only this helper, and the calling test
  // goes on.
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
}

// The whole output is compared with the fixture, so spacing and the final line break count too.
TEST_F(LevelToolTest, ToJsonPrintsEachReferenceFileAsItsJson) {
  for (const char* name : {"empty", "one", "designed", "capacity"}) {
    const ToolRun run = Tool({"to-json", FixturePath(std::string(name) + ".dat").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadText(FixturePath(std::string(name) + ".json"))) << name;
    EXPECT_TRUE(run.err.empty()) << run.err;
  }
}

TEST_F(LevelToolTest, FromJsonWritesTheDesignFileTheReferenceWrote) {
  // The capacity fixture is not in this list; it is checked in the reading direction only.
  for (const char* name : {"empty", "one", "designed"}) {
    const fs::path out = File(std::string(name) + ".dat");
    const ToolRun run = Tool({"from-json", FixturePath(std::string(name) + ".json").string(), out.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // Comparing bytes pins the order of the records and their ids, not just the levels they hold.
    EXPECT_EQ(ReadBytes(out), ReadBytes(FixturePath(std::string(name) + ".dat"))) << name;
  }
}

TEST_F(LevelToolTest, SaveWritesTheSavedFileAndLoadReadsTheLoadedOne) {
  const std::string designed = Designed(kTable);
  const ToolRun save = Tool({"save", "--levels", designed, "--data-dir", DataDir()});
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_EQ(save.out, "Save completed\n");
  const fs::path saved = SavedDesignFile(DataDir());
  // The expected bytes come from the library's own writer, so this checks that the tool passes the
  // table on whole and picks the right file.
  EXPECT_EQ(ReadBytes(saved), WriteDesignFile(LevelDesignData::NewList(kTable)));

  // load reads only "level design data.dat": until the designer puts the save there, it fails.
  const std::string before = ReadText(designed);
  // Here --levels stands before the command and in the other calls after it, so both positions
  // must be accepted.
  ExpectOneLineFailure(Tool({"--levels", designed, "load", "--data-dir", DataDir()}), "Load failed. file not exits");
  EXPECT_EQ(ReadText(designed), before);

  fs::copy_file(saved, LoadedDesignFile(DataDir()));
  // The table is first overwritten with another level; otherwise a load that did nothing would
  // pass the final comparison.
  Designed({kNewLevel});
  const ToolRun load = Tool({"load", "--levels", designed, "--data-dir", DataDir()});
  EXPECT_EQ(load.status, 0) << load.err;
  EXPECT_EQ(load.out, "Load Completed\n");
  EXPECT_EQ(ReadText(designed), LevelsToReadableJson(kTable));
}

TEST_F(LevelToolTest, SaveReplacesThePreviousSave) {
  const std::string designed = Designed(kTable);
  ASSERT_EQ(Tool({"save", "--levels", designed, "--data-dir", DataDir()}).status, 0);
  // The second table is shorter than the first, so bytes left over from the longer save would show
  // in the comparison.
  Designed({kTable[1]});
  ASSERT_EQ(Tool({"save", "--levels", designed, "--data-dir", DataDir()}).status, 0);
  EXPECT_EQ(ReadBytes(SavedDesignFile(DataDir())), WriteDesignFile(LevelDesignData::NewList({kTable[1]})));
  // One entry in the folder means that the second save left neither a temporary file nor a backup
  // beside the result.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(DataDir()) / "Level Design"), fs::directory_iterator{}), 1);
}

TEST_F(LevelToolTest, SaveReadsTheGamesDesignedTableByDefault) {
  // Without --levels the tool must find its table by itself, and the result is compared with the
  // one in the source assets.
  const ToolRun save = Tool({"save", "--data-dir", DataDir()});
  ASSERT_EQ(save.status, 0) << save.err;
  std::vector<LevelClass> assets;
  ASSERT_FALSE(LevelsFromJson(ReadText(fs::path(QM_SOURCE_ASSETS) / "levels" / "designed.json"), assets));
  EXPECT_EQ(ReadBytes(SavedDesignFile(DataDir())), WriteDesignFile(LevelDesignData::NewList(assets)));
}

// The index is kept as text and handed to the tool unchanged, so a case can hold a value such as
// 4000000000, which does not fit a signed 32-bit number.
struct Edit {
  const char* name;
  const char* command;
  const char* index;
  std::vector<LevelClass> after;  // empty: refused, the file unchanged
};
// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Edit.
// It makes a failure show the name of the case.
void PrintTo(const Edit& c, std::ostream* out) { *out << c.name; }

class LevelToolEditTest : public LevelToolTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(LevelToolEditTest, EditsAtTheIndexOrChangesNothing) {
  const Edit& e = GetParam();
  const std::string designed = Designed(kTable);
  const std::string before = ReadText(designed);
  // For the negative cases "-1" is an argument of its own after --index, so the tool must read it
  // as the value and not as another option.
  const ToolRun run = Tool({e.command, "--index", e.index, "--levels", designed});
  // An empty list marks a refusal, so an edit that rightly leaves no levels cannot be written as a
  // case here.
  if (e.after.empty()) {
    ExpectOneLineFailure(run, std::string("index ") + e.index + " is outside the table");
    EXPECT_EQ(ReadText(designed), before);
  } else {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(DesignedTable(), e.after);
  }
}

// With two levels in the table, insert takes 0 to 2, where 2 appends, and delete takes 0 or 1. The
// cases sit on both sides of these limits.
INSTANTIATE_TEST_SUITE_P(
    Indices, LevelToolEditTest,
    ::testing::Values(Edit{"InsertFirst", "insert", "0", {kNewLevel, kTable[0], kTable[1]}},
                    Edit{"InsertAtCountAppends", "insert", "2", {kTable[0], kTable[1], kNewLevel}},
                    Edit{"InsertPastCount", "insert", "3", {}},
                    Edit{"InsertNegative", "insert", "-1", {}},
                    Edit{"DeleteFirst", "delete", "0", {kTable[1]}},
                    Edit{"DeleteLast", "delete", "1", {kTable[0]}},
                    Edit{"DeleteAtCount", "delete", "2", {}},
                    Edit{"DeleteNegative", "delete", "-1", {}},
                    Edit{"DeleteFarAway", "delete", "4000000000", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty table has no valid index to name, so its message differs from the one for an index
// outside the table.
TEST_F(LevelToolTest, DeleteFromAnEmptyTableIsRefused) {
  const std::string designed = Designed({});
  ExpectOneLineFailure(Tool({"delete", "--index", "0", "--levels", designed}), "it has no levels");
  EXPECT_EQ(ReadText(designed), LevelsToReadableJson({}));
}

TEST_F(LevelToolTest, RewritingTheTableKeepsItsLayout) {
  const std::string designed = Designed(kTable);
  // Inserting at 1 and deleting at 1 cancel out, so after two rewrites the text must equal the
  // first one character for character.
  ASSERT_EQ(Tool({"insert", "--index", "1", "--levels", designed}).status, 0);
  ASSERT_EQ(Tool({"delete", "--index", "1", "--levels", designed}).status, 0);
  EXPECT_EQ(ReadText(designed), LevelsToReadableJson(kTable));
}

TEST_F(LevelToolTest, BadInputExitsWithOneLineAndChangesNoFile) {
  const std::string designed = Designed(kTable);
  const std::string table = ReadText(designed);
  // The level has only its first key, so the message must name the next one, startingStarCount.
  test::WriteText(File("broken.json"), R"({"levels":[{"waveCount":1}]})");
  std::vector<std::uint8_t> cut = ReadBytes(FixturePath("designed.dat"));
  // A cut at 1000 bytes falls inside a four-byte value that starts at byte 997, which leaves 3
  // bytes. The expected load message spells out these numbers, so they depend on the length chosen
  // here.
  cut.resize(1000);
  std::ofstream(File("cut.dat"), std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), 1000);
  test::WriteText(File("existing.dat"), "keep me");
  const fs::path brokenData = File("broken-data");
  fs::create_directories(brokenData / "Level Design");
  // The same cut file is placed where load looks, so that load gets past the missing-file check
  // and fails while reading.
  std::ofstream(LoadedDesignFile(brokenData), std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), 1000);

  struct Case {
    std::vector<std::string> arguments;
    std::string part;
  };
  const std::vector<Case> cases = {
      {{"to-json", File("missing.dat").string()}, "missing.dat: no such file"},
      {{"to-json", File("cut.dat").string()}, "cut.dat: the file ends early"},
      {{"to-json", designed}, "not a level design file"},
      {{"from-json", File("broken.json").string(), File("existing.dat").string()},
       "levels[0]: the key \"startingStarCount\" is missing"},
      {{"from-json", designed, File("no-folder/out.dat").string()}, "no-folder/out.dat: cannot write beside it"},
      {{"save", "--levels", File("broken.json").string(), "--data-dir", DataDir()}, "broken.json: levels[0]"},
      {{"insert", "--index", "0", "--levels", File("broken.json").string()}, "broken.json: levels[0]"},
      {{"load", "--levels", designed, "--data-dir", File("nowhere").string()}, "Load failed. file not exits"},
      {{"load", "--levels", designed, "--data-dir", brokenData.string()},
       "Level Design/level design data.dat: the file ends early: 4 more bytes needed, 3 left at byte 997 (0x3e5)"},
      {{"insert", "--levels", designed}, "--index is required"},
      {{"insert", "--index", "two", "--levels", designed}, "--index"},
      {{"rename", "--levels", designed}, "unknown command \"rename\""},
      {{}, "A subcommand is required"},
  };
  // The files are checked after every command and not once at the end, so a failure points to the
  // command that changed something.
  for (const Case& c : cases) {
    // The last case has no arguments, so arguments[0] may be read only after the empty check.
    SCOPED_TRACE(c.arguments.empty() ? std::string("(no arguments)") : c.arguments[0] + " ...");
    ExpectOneLineFailure(Tool(c.arguments), c.part);
    EXPECT_EQ(ReadText(designed), table);
    EXPECT_EQ(ReadText(File("existing.dat")), "keep me");
    EXPECT_FALSE(fs::exists(File("no-folder")));
    EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "Level Design"));
  }
  // Nothing but the files the test made: no temporary file was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 5);
  // The failed load must leave its folder as it was, with just the cut file in it.
  EXPECT_EQ(std::distance(fs::directory_iterator(brokenData / "Level Design"), fs::directory_iterator{}), 1);
}

// Help is a success: status 0 and text on stdout. The phrases are matched with their exact
// spelling and spacing, so a change of the help text has to be made here as well.
TEST_F(LevelToolTest, HelpSaysWhichFileLoadReads) {
  const ToolRun help = Tool({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* part : {"to-json", "from-json", "save", "load", "insert", "delete", "--levels", "--data-dir",
                           "load reads   DATA/Level Design/level design data.dat",
                           "save writes  DATA/Level Design/level design data - Saved from pervious design.dat"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace qm
