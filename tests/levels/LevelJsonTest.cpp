// The JSON form of the level table: both layouts read back to the same table, and a
// document that is not exactly a level table is refused with the place of the problem.
#include "levels/LevelJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelTestData.h"

namespace qm {
namespace {
using test::Entry;
using test::Level;

// The three levels hold the three states of enemies: filled, null and empty. The numbers include
// both ends of the 32-bit range, and the kinds are written as 0 and 11, the first and last that
// the reader accepts.
const std::vector<LevelClass> kTable = {
    Level(5, 7, 9, 4, true, std::vector{Entry(EnemyTypes::Soldior, 2, 9), Entry(EnemyTypes::Cloud03, -1, -2, true)}),
    Level(0, 0, 0, 1, false, std::nullopt),
    Level(2147483647, -2147483648, 1, 1, false, std::vector<LeveledEnemyClass>{}),
};

// The text is compared whole, so the order of the keys, the missing spaces and the enemy kind
// written as a number are all part of the format.
TEST(LevelJson, CompactFormIsTheToolsFormat) {
  EXPECT_EQ(LevelsToJson({kTable[0]}),
            R"({"levels":[{"waveCount":5,"startingStarCount":7,"maxEnemyCount":9,"startingEnemyCount":4,)"
            R"("hasInvert":true,"enemies":[{"enemyType":0,"enemyMax":2,"spawnPriority":9,"useOnce":false},)"
            R"({"enemyType":11,"enemyMax":-1,"spawnPriority":-2,"useOnce":true}]}]})");
  EXPECT_EQ(LevelsToJson({}), R"({"levels":[]})");
}

// A filled spawn table opens one line per entry, while null and an empty array stay on the level's
// own line. DesignedLevelsTest compares designed.json with this same output, so a change of layout
// here means that file must be written anew.
TEST(LevelJson, ReadableFormPutsEachLevelAndEntryOnItsOwnLine) {
  EXPECT_EQ(LevelsToReadableJson(kTable),
            "{\"levels\": [\n"
            "  {\"waveCount\": 5, \"startingStarCount\": 7, \"maxEnemyCount\": 9, \"startingEnemyCount\": 4, "
            "\"hasInvert\": true, \"enemies\": [\n"
            "    {\"enemyType\": 0, \"enemyMax\": 2, \"spawnPriority\": 9, \"useOnce\": false},\n"
            "    {\"enemyType\": 11, \"enemyMax\": -1, \"spawnPriority\": -2, \"useOnce\": true}\n"
            "  ]},\n"
            "  {\"waveCount\": 0, \"startingStarCount\": 0, \"maxEnemyCount\": 0, \"startingEnemyCount\": 1, "
            "\"hasInvert\": false, \"enemies\": null},\n"
            "  {\"waveCount\": 2147483647, \"startingStarCount\": -2147483648, \"maxEnemyCount\": 1, "
            "\"startingEnemyCount\": 1, \"hasInvert\": false, \"enemies\": []}\n"
            "]}\n");
  // Without levels the brackets close on the same line, but the final newline stays.
  EXPECT_EQ(LevelsToReadableJson({}), "{\"levels\": []}\n");
}

// Null and an empty array must come back as different values: the second level has no table, the
// third has one without entries, and the comparison tells them apart.
TEST(LevelJson, BothFormsReadBackToTheTable) {
  for (const std::string& text : {LevelsToJson(kTable), LevelsToReadableJson(kTable)}) {
    std::vector<LevelClass> back;
    const auto problem = LevelsFromJson(text, back);
    // ASSERT stops before the comparison if the text was refused. The message is dereferenced only
    // on failure, when there is one.
    ASSERT_FALSE(problem) << *problem;
    EXPECT_EQ(back, kTable);
  }
}

struct BadJson {
  const char* name;
  const char* text;
  // A part of the expected message, not the whole of it. Rows that begin with a path such as
  // levels[0].waveCount check the reported place as well as the reason.
  const char* message;
};
// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const BadJson& c, std::ostream* out) { *out << c.name; }

class LevelJsonRefusalTest : public ::testing::TestWithParam<BadJson> {};

TEST_P(LevelJsonRefusalTest, IsRefusedAndLeavesTheTable) {
  // The table starts filled, so a reader that clears it or stores levels before it has checked the
  // whole document fails the last comparison.
  std::vector<LevelClass> table = kTable;
  const auto problem = LevelsFromJson(GetParam().text, table);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find(GetParam().message), std::string::npos) << *problem;
  // The problem must fit on one line, including those that come from text that is not valid JSON.
  EXPECT_EQ(problem->find('\n'), std::string::npos) << *problem;
  EXPECT_EQ(table, kTable);
}

// Macros, because adjacent string literals are joined only when they are literals. This one stops
// after the comma behind hasInvert, so the row supplies enemies and closes the level, the array
// and the root.
#define LEVEL_BEFORE R"({"waveCount":1,"startingStarCount":1,"maxEnemyCount":1,"startingEnemyCount":1,"hasInvert":false,)"
// Stops inside the open enemies array. After its entry a row adds ]}]} to close enemies, the
// level, levels and the root.
#define ENTRY_BEFORE R"({"levels":[)" LEVEL_BEFORE R"("enemies":[)"

// Each row is meant to break one rule, so its other keys are valid where the check order matters:
// MisspeltField has all six real keys, or a missing key could be reported instead. The 32-bit rows
// lie one step outside the range, 2147483648 and -2147483649, while kTable holds the limits
// themselves. A real table nests five deep: root, levels, level, enemies, entry. NestedTooDeep
// adds four arrays and reaches nine. DuplicateKey needs a check during parsing, since a parsed
// object keeps one value per key.
INSTANTIATE_TEST_SUITE_P(
    Documents, LevelJsonRefusalTest,
    ::testing::Values(
        BadJson{"NotJson", "{\"levels\": [", "not valid JSON"},
        BadJson{"Empty", "", "not valid JSON"},
        BadJson{"TrailingGarbage", R"({"levels":[]} x)", "not valid JSON"},
        BadJson{"RootNotAnObject", "[]", "expected an object {\"levels\": [...]}, found an array"},
        BadJson{"NoLevels", "{}", "the document: the key \"levels\" is missing"},
        BadJson{"ExtraTopKey", R"({"levels":[],"version":2})", "the document: unknown key \"version\""},
        BadJson{"LevelsNotAnArray", R"({"levels":{}})", "levels: expected an array of levels, found an object"},
        BadJson{"LevelNotAnObject", R"({"levels":[3]})", "levels[0]: expected an object, found 3"},
        BadJson{"MissingField", R"({"levels":[{"waveCount":1}]})", "levels[0]: the key \"startingStarCount\" is missing"},
        BadJson{"MisspeltField", R"({"levels":[)" LEVEL_BEFORE R"("enemies":null,"hasInvrt":true}]})",
                "levels[0]: unknown key \"hasInvrt\""},
        BadJson{"DuplicateKey", R"({"levels":[)" LEVEL_BEFORE R"("enemies":null,"waveCount":2}]})",
                "the key \"waveCount\" appears twice"},
        BadJson{"FractionalNumber",
                R"({"levels":[{"waveCount":1.5,"startingStarCount":1,"maxEnemyCount":1,"startingEnemyCount":1,"hasInvert":false,"enemies":null}]})",
                "levels[0].waveCount: expected a 32-bit integer, found 1.5"},
        BadJson{"NumberAsText",
                R"({"levels":[{"waveCount":"5","startingStarCount":1,"maxEnemyCount":1,"startingEnemyCount":1,"hasInvert":false,"enemies":null}]})",
                "levels[0].waveCount: expected a 32-bit integer, found \"5\""},
        BadJson{"AboveInt32",
                R"({"levels":[{"waveCount":2147483648,"startingStarCount":1,"maxEnemyCount":1,"startingEnemyCount":1,"hasInvert":false,"enemies":null}]})",
                "expected a 32-bit integer, found 2147483648"},
        BadJson{"BelowInt32",
                R"({"levels":[{"waveCount":-2147483649,"startingStarCount":1,"maxEnemyCount":1,"startingEnemyCount":1,"hasInvert":false,"enemies":null}]})",
                "expected a 32-bit integer, found -2147483649"},
        BadJson{"FlagAsNumber",
                R"({"levels":[{"waveCount":1,"startingStarCount":1,"maxEnemyCount":1,"startingEnemyCount":1,"hasInvert":1,"enemies":null}]})",
                "levels[0].hasInvert: expected true or false, found 1"},
        BadJson{"EnemiesAsObject", R"({"levels":[)" LEVEL_BEFORE R"("enemies":{}}]})",
                "levels[0].enemies: expected an array of entries or null, found an object"},
        BadJson{"EntryMissingField", ENTRY_BEFORE R"({"enemyType":1,"enemyMax":1,"spawnPriority":1}]}]})",
                "levels[0].enemies[0]: the key \"useOnce\" is missing"},
        BadJson{"EnemyKindTooLarge", ENTRY_BEFORE R"({"enemyType":12,"enemyMax":1,"spawnPriority":1,"useOnce":true}]}]})",
                "levels[0].enemies[0].enemyType: 12 is not an enemy kind (0 to 11)"},
        BadJson{"EnemyKindNegative", ENTRY_BEFORE R"({"enemyType":-1,"enemyMax":1,"spawnPriority":1,"useOnce":true}]}]})",
                "enemyType: -1 is not an enemy kind"},
        BadJson{"EnemyKindByName", ENTRY_BEFORE R"({"enemyType":"Robot","enemyMax":1,"spawnPriority":1,"useOnce":true}]}]})",
                "levels[0].enemies[0].enemyType: expected a 32-bit integer, found \"Robot\""},
        BadJson{"NullEntry", ENTRY_BEFORE R"(null]}]})", "levels[0].enemies[0]: expected an object, found null"},
        BadJson{"NestedTooDeep", ENTRY_BEFORE R"({"enemyType":[[[[1]]]],"enemyMax":1,"spawnPriority":1,"useOnce":true}]}]})",
                "values nest deeper than a level table does"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
