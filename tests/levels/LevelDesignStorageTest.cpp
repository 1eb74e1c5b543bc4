// Save and load of the level table through the design files below the data folder, and
// the designers' insert and delete at a position.
#include "levels/LevelDesignStorage.h"

#include <gtest/gtest.h>

#include "levels/designfile/DesignFileLocations.h"
#include "levels/designfile/DesignFileWriter.h"
#include "levels/LevelTableEditing.h"
#include "LevelTestData.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using test::Entry;
using test::Level;

// The two levels differ in shape: one has a spawn table with a zero and a negative enemyMax, the
// other has no table at all. Both forms therefore pass through each save and load. The second
// level alone also serves as a different, shorter table where a test needs old content to be
// replaced or kept.
const std::vector<LevelClass> kTable = {
    Level(5, 7, 9, 4, true, std::vector{Entry(EnemyTypes::Sniper, 0, 9), Entry(EnemyTypes::CanibalTree, -3, 2, true)}),
    Level(1, 2, 3, 1, false, std::nullopt)};

// The names are compared character by character, spaces and spelling included. They differ, so a
// save leaves the file that load reads as it was.
TEST(DesignFileLocations, AppendTheNamesToTheDataFolderAsTheyStand) {
  EXPECT_EQ(LoadedDesignFile("/data/qm").string(), "/data/qm/Level Design/level design data.dat");
  EXPECT_EQ(SavedDesignFile("/data/qm").string(),
            "/data/qm/Level Design/level design data - Saved from pervious design.dat");
}

TEST(LevelDesignStorage, SaveWritesTheSavedFileAndReplacesThePreviousOne) {
  test::TempFolder data;
  // A first save with other content makes the second one a replacement. The test creates no "Level
  // Design" folder, so saving has to make it.
  ASSERT_TRUE(SaveLevelDesign(data.path(), {kTable[1]}).done);
  const DesignStepResult result = SaveLevelDesign(data.path(), kTable);
  EXPECT_TRUE(result.done);
  EXPECT_EQ(result.message, "Save completed");
  // Comparing bytes also pins the capacity and version: a save must write what NewList gives a
  // fresh list of these levels.
  EXPECT_EQ(test::ReadBytes(SavedDesignFile(data.path())), WriteDesignFile(LevelDesignData::NewList(kTable)));
  EXPECT_FALSE(fs::exists(LoadedDesignFile(data.path())));
  // One directory entry means that the save leaves no helper file beside its result.
  EXPECT_EQ(std::distance(fs::directory_iterator(data.path() / "Level Design"), fs::directory_iterator{}), 1);
}

TEST(LevelDesignStorage, LoadReadsTheLoadedFileAndReplacesTheTable) {
  test::TempFolder data;
  fs::create_directories(data.path() / "Level Design");
  const auto bytes = WriteDesignFile(LevelDesignData::NewList(kTable));
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load opens it.
  std::ofstream(LoadedDesignFile(data.path()), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Three old levels against two in the file: appending, or overwriting without shrinking, would
  // leave extra levels and fail the comparison.
  std::vector<LevelClass> table = {LevelClass{}, LevelClass{}, LevelClass{}};
  const DesignStepResult result = LoadLevelDesign(data.path(), table);
  EXPECT_TRUE(result.done);
  EXPECT_EQ(result.message, "Load Completed");
  EXPECT_EQ(table, kTable);
}

TEST(LevelDesignStorage, LoadIgnoresTheSavedFileAndChangesNothingWhenItsFileIsMissing) {
  test::TempFolder data;
  // This puts a valid design file in the folder under the other name, so a load that fell back to
  // it would succeed and fail the test.
  ASSERT_TRUE(SaveLevelDesign(data.path(), kTable).done);
  std::vector<LevelClass> table = {kTable[1]};
  const DesignStepResult result = LoadLevelDesign(data.path(), table);
  EXPECT_FALSE(result.done);
  EXPECT_EQ(result.message.rfind("Load failed. file not exits", 0), 0u) << result.message;
  EXPECT_EQ(table, std::vector{kTable[1]});
}

TEST(LevelDesignStorage, LoadOfABrokenFileNamesItAndChangesNothing) {
  test::TempFolder data;
  fs::create_directories(data.path() / "Level Design");
  auto bytes = WriteDesignFile(LevelDesignData::NewList(kTable));
  // The last byte is the end record, so every level before it is still complete. The reader meets
  // the error after all the data, and the table must stay unchanged even then.
  bytes.pop_back();
  std::ofstream(LoadedDesignFile(data.path()), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::vector<LevelClass> table = {kTable[1]};
  const DesignStepResult result = LoadLevelDesign(data.path(), table);
  EXPECT_FALSE(result.done);
  EXPECT_NE(result.message.find(LoadedDesignFile(data.path()).string() + ": the file ends before its end record"),
            std::string::npos)
      << result.message;
  EXPECT_EQ(table, std::vector{kTable[1]});
}

// What insert puts in: one enemy asked for at the start, every other number 0, no table.
const LevelClass kNewLevel = Level(0, 0, 0, 1, false, std::nullopt);

struct Edit {
  // The name becomes the end of the test's name, so it must be unique and use characters
  // GoogleTest accepts there.
  const char* name;
  bool insert;
  std::int64_t index;
  bool done;
  std::vector<LevelClass> after;
};
void PrintTo(const Edit& c, std::ostream* out) { *out << c.name; }

class LevelTableEditingTest : public ::testing::TestWithParam<Edit> {};

TEST_P(LevelTableEditingTest, EditsAtThePositionOrChangesNothing) {
  const Edit& e = GetParam();
  std::vector<LevelClass> table = kTable;
  // With two levels, insert accepts 0 to 2, where 2 appends, and delete accepts 0 to 1.
  EXPECT_EQ(e.insert ? InsertLevel(table, e.index) : DeleteLevel(table, e.index), e.done);
  EXPECT_EQ(table, e.after);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LevelTableEditingTest,
    ::testing::Values(Edit{"InsertFirst", true, 0, true, {kNewLevel, kTable[0], kTable[1]}},
                    Edit{"InsertBetween", true, 1, true, {kTable[0], kNewLevel, kTable[1]}},
                    Edit{"InsertAtCountAppends", true, 2, true, {kTable[0], kTable[1], kNewLevel}},
                    Edit{"InsertPastCount", true, 3, false, kTable},
                    Edit{"InsertNegative", true, -1, false, kTable},
                    Edit{"DeleteFirst", false, 0, true, {kTable[1]}},
                    Edit{"DeleteLast", false, 1, true, {kTable[0]}},
                    Edit{"DeleteAtCount", false, 2, false, kTable},
                    Edit{"DeleteNegative", false, -1, false, kTable}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
