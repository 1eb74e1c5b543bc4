// The files the reference .NET serialiser wrote: each reads to its JSON and is written
// back byte for byte, and the JSON alone gives the same bytes where the list's backing
// array is as long as the table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "levels/designfile/DesignFileReader.h"
#include "levels/designfile/DesignFileWriter.h"
#include "levels/LevelJson.h"
#include "LevelTestData.h"

namespace qm {
namespace {
using test::Fixture;
using test::FixturePath;
using test::ReadText;

struct FixtureCase {
  const char* name;
  std::size_t levels;
  std::int32_t capacity;
  std::int32_t version;
};
void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.name; }

class DesignFileFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(DesignFileFixtureTest, ReadsToItsJsonAndWritesBackTheSameBytes) {
  const FixtureCase c = GetParam();
  const std::vector<std::uint8_t> bytes = Fixture(std::string(c.name) + ".dat");
  const std::string json = ReadText(FixturePath(std::string(c.name) + ".json"));

  LevelDesignData data;
  const auto error = ReadDesignFile(bytes, data);
  ASSERT_FALSE(error) << error->Message();
  EXPECT_EQ(data.levels.size(), c.levels);
  EXPECT_EQ(data.capacity, c.capacity);
  EXPECT_EQ(data.version, c.version);

  EXPECT_EQ(nlohmann::json::parse(LevelsToJson(data.levels)), nlohmann::json::parse(json));
  EXPECT_EQ(LevelsToJson(data.levels) + "\n", json);
  EXPECT_EQ(WriteDesignFile(data), bytes);
}

TEST_P(DesignFileFixtureTest, JsonWithTheFileListShapeGivesTheSameBytes) {
  const FixtureCase c = GetParam();
  std::vector<LevelClass> levels;
  const auto problem = LevelsFromJson(ReadText(FixturePath(std::string(c.name) + ".json")), levels);
  ASSERT_FALSE(problem) << *problem;
  LevelDesignData data = LevelDesignData::NewList(levels);
  data.capacity = c.capacity;
  data.version = c.version;
  EXPECT_EQ(WriteDesignFile(data), Fixture(std::string(c.name) + ".dat"));
}

INSTANTIATE_TEST_SUITE_P(ReferenceFiles, DesignFileFixtureTest,
                         ::testing::Values(FixtureCase{"empty", 0, 0, 0}, FixtureCase{"one", 1, 1, 1},
                                         FixtureCase{"designed", 12, 12, 12}, FixtureCase{"capacity", 3, 16, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new list is sized for its levels and counts one change per level, as in the files of
// designed tables; so a table from JSON alone reproduces them.
TEST(DesignFileNewList, JsonAloneReproducesTheDesignedFiles) {
  for (const char* name : {"empty", "one", "designed"}) {
    std::vector<LevelClass> levels;
    ASSERT_FALSE(LevelsFromJson(ReadText(FixturePath(std::string(name) + ".json")), levels));
    EXPECT_EQ(WriteDesignFile(LevelDesignData::NewList(levels)), Fixture(std::string(name) + ".dat")) << name;
  }
}

TEST(DesignFileFixtureValues, KeepNegativeAndExtremeValuesAndTheNullTable) {
  LevelDesignData data;
  ASSERT_FALSE(ReadDesignFile(Fixture("designed.dat"), data));
  const LevelClass& extreme = data.levels.at(8);
  EXPECT_EQ(extreme.waveCount, 2147483647);
  EXPECT_EQ(extreme.startingStarCount, -2147483648);
  EXPECT_EQ(extreme.startingEnemyCount, -1);
  ASSERT_TRUE(extreme.enemies);
  EXPECT_EQ(extreme.enemies->at(0), (LeveledEnemyClass{EnemyTypes::Cloud03, 2147483647, -2147483648, true}));

  ASSERT_FALSE(ReadDesignFile(Fixture("capacity.dat"), data));
  EXPECT_FALSE(data.levels[0].enemies.has_value());
  ASSERT_TRUE(data.levels[1].enemies.has_value());
  EXPECT_TRUE(data.levels[1].enemies->empty());
}

}  // namespace
}  // namespace qm
