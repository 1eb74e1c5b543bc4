// Tables written and read back, the empty tail of the list's array, and the files of
// other writers that must read: shared objects, other library names, other record orders.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/designfile/DesignFileReader.h"
#include "levels/designfile/DesignFileWriter.h"
#include "LevelTestData.h"
#include "NrbfBuilder.h"

namespace qm {
namespace {
using test::Entry;
using test::Level;
using test::NrbfBuilder;

LevelDesignData Read(const std::vector<std::uint8_t>& bytes) {
  LevelDesignData data;
  const auto error = ReadDesignFile(bytes, data);
  EXPECT_FALSE(error) << error->Message();
  return data;
}

std::vector<LeveledEnemyClass> EveryKind() {
  std::vector<LeveledEnemyClass> entries;
  for (int kind = 0; kind < kEnemyTypeCount; ++kind)
    entries.push_back(Entry(static_cast<EnemyTypes>(kind), kind - 5, 100 - kind * 17, kind % 2 == 0));
  return entries;
}

std::vector<LevelClass> ManyLevels(int count) {
  std::vector<LevelClass> levels;
  for (int i = 0; i < count; ++i) {
    std::optional<std::vector<LeveledEnemyClass>> enemies;
    if (i % 3 != 0) enemies = std::vector<LeveledEnemyClass>(static_cast<std::size_t>(i % 4), Entry(EnemyTypes::Robot, i, -i));
    levels.push_back(Level(i, i + 1, i + 2, i + 3, i % 2 == 1, enemies));
  }
  return levels;
}

struct RoundTrip {
  const char* name;
  LevelDesignData data;
};
void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

class DesignFileRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DesignFileRoundTripTest, ReadsBackEqualAndWritesTheSameBytesAgain) {
  const LevelDesignData& data = GetParam().data;
  const std::vector<std::uint8_t> bytes = WriteDesignFile(data);
  const LevelDesignData back = Read(bytes);
  EXPECT_EQ(back, data);
  EXPECT_EQ(WriteDesignFile(back), bytes);
}

LevelDesignData Shaped(std::vector<LevelClass> levels, std::int32_t capacity, std::int32_t version) {
  return {std::move(levels), capacity, version};
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DesignFileRoundTripTest,
    ::testing::Values(
        RoundTrip{"EmptyTable", Shaped({}, 0, 0)},
        RoundTrip{"EmptyTableWithSpareSlots", Shaped({}, 7, 9)},
        RoundTrip{"NullSpawnTable", LevelDesignData::NewList({LevelClass{}})},
        RoundTrip{"EmptySpawnTable", LevelDesignData::NewList({Level(1, 2, 3, 4, true, std::vector<LeveledEnemyClass>{})})},
        RoundTrip{"EveryKindAndNegativeValues", LevelDesignData::NewList({Level(-1, -2, -3, -4, false, EveryKind())})},
        RoundTrip{"OneSpareSlot", Shaped({LevelClass{}, Level(5, 5, 5, 5, true, EveryKind())}, 3, 2)},
        RoundTrip{"SpareSlotsInOneByteRun", Shaped(ManyLevels(4), 4 + 255, 11)},
        RoundTrip{"SpareSlotsInAFourByteRun", Shaped(ManyLevels(4), 4 + 256, 4)},
        RoundTrip{"HundredsOfLevelsAndIdsAbove255", LevelDesignData::NewList(ManyLevels(400))}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the levels the list's array is empty: one null, a run counted in a byte up to 255,
// beyond that a run counted in four bytes. An empty table's array starts its slots here:
constexpr std::size_t kEmptyTableSlots = 0x135;

TEST(DesignFileSpareSlots, AreWrittenAsTheShortestNullRecord) {
  struct Case {
    std::int32_t spare;
    std::vector<std::uint8_t> records;
  };
  const std::vector<Case> cases = {{1, {0x0a}},
                                   {2, {0x0d, 0x02}},
                                   {255, {0x0d, 0xff}},
                                   {256, {0x0e, 0x00, 0x01, 0x00, 0x00}},
                                   {70000, {0x0e, 0x70, 0x11, 0x01, 0x00}}};
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = WriteDesignFile(Shaped({}, c.spare, 0));
    std::vector<std::uint8_t> expected(c.records);
    expected.push_back(0x0b);
    ASSERT_EQ(bytes.size(), kEmptyTableSlots + expected.size()) << c.spare;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + kEmptyTableSlots, bytes.end()), expected) << c.spare;
    EXPECT_EQ(Read(bytes).capacity, c.spare);
  }
}

TEST(DesignFileSpareSlots, ACapacityBelowTheCountIsRaisedToIt) {
  const LevelDesignData back = Read(WriteDesignFile(Shaped(ManyLevels(3), 1, 3)));
  EXPECT_EQ(back.levels, ManyLevels(3));
  EXPECT_EQ(back.capacity, 3);
}

// ---- files of other writers ----

LevelDesignData Expect(std::vector<LevelClass> levels, std::int32_t capacity, std::int32_t version) {
  return {std::move(levels), capacity, version};
}

// One entry object (8) stands in the spawn tables of two levels.
std::vector<std::uint8_t> SharedEntryFile() {
  NrbfBuilder b;
  b.Header().Library(2).List(3, 2, 2).Array(3, "LevelClass", {4, 5});
  b.Described(0x05, 4, "LevelClass", test::LevelMembers()).LevelValues(10, false, 6);
  b.WithId(5, 4).LevelValues(20, true, 7);
  b.Array(6, "LeveledEnemyClass", {8, 9}).Array(7, "LeveledEnemyClass", {8});
  b.Described(0x05, 8, "LeveledEnemyClass", test::EntryMembers()).EnemyKindDescribed(-10, 7).EntryValues(3, 4, true);
  b.WithId(9, 8).EnemyKindWithId(-11, -10, 3).EntryValues(-1, 0, false);
  return b.End().bytes;
}

// One level object (4) stands twice in the list; one spawn table (6) belongs to two levels.
std::vector<std::uint8_t> SharedLevelAndTableFile() {
  NrbfBuilder b;
  b.Header().Library(2).List(3, 3, 5).Array(3, "LevelClass", {4, 4, 5, 0});
  b.Described(0x05, 4, "LevelClass", test::LevelMembers()).LevelValues(1, false, 6);
  b.WithId(5, 4).LevelValues(2, false, 6);
  b.Array(6, "LeveledEnemyClass", {7});
  b.Described(0x05, 7, "LeveledEnemyClass", test::EntryMembers()).EnemyKindDescribed(-8, 11).EntryValues(2, 9, false);
  return b.End().bytes;
}

// Another build's assembly name, for the library and inside the list's type name, under
// another library id; the game's classes in a second library defined only when needed.
std::vector<std::uint8_t> OtherLibrariesFile() {
  const std::string other = "Game, Version=2.1.0.0, Culture=neutral, PublicKeyToken=0123456789abcdef";
  NrbfBuilder b;
  b.Header().Library(40, other).Described(0x04, 1, "System.Collections.Generic.List`1[[LevelClass, " + other + "]]",
                                          test::ListMembers(), 40);
  b.Reference(3).Int32(1).Int32(1);
  b.Library(41, "Levels").Array(3, "LevelClass", {4}, 41);
  b.Described(0x05, 4, "LevelClass", test::LevelMembers(), 41).LevelValues(7, true, 0);
  return b.End().bytes;
}

// Members described in another order than the game declares them; values follow that order.
std::vector<std::uint8_t> OtherMemberOrderFile() {
  std::vector<test::MemberType> level = test::LevelMembers();
  std::reverse(level.begin(), level.end());
  std::vector<test::MemberType> entry = test::EntryMembers();
  std::rotate(entry.begin(), entry.begin() + 1, entry.end());  // enemyType last
  NrbfBuilder b;
  b.Header().Library(2).List(3, 1, 1).Array(3, "LevelClass", {4});
  b.Described(0x05, 4, "LevelClass", level).Reference(5).Byte(1).Int32(4).Int32(3).Int32(2).Int32(1);
  b.Array(5, "LeveledEnemyClass", {6});
  b.Described(0x05, 6, "LeveledEnemyClass", entry).EntryValues(8, 7, true).EnemyKindDescribed(-7, 6);
  return b.End().bytes;
}

// The list as a class of a named library (as newer runtimes write it), objects before the
// records that refer to them, and an object nobody refers to.
std::vector<std::uint8_t> OtherRecordOrderFile() {
  NrbfBuilder b;
  b.Header().Library(2).Library(3, "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
  b.Described(0x05, 10, "LeveledEnemyClass", test::EntryMembers()).EnemyKindDescribed(-11, 9).EntryValues(1, 1, false);
  b.Array(9, "LeveledEnemyClass", {10});
  b.Described(0x05, 8, "LevelClass", test::LevelMembers()).LevelValues(3, false, 9);
  b.WithId(12, 8).LevelValues(100, true, 0);  // not in the list
  b.Array(7, "LevelClass", {8, 0});
  b.Described(0x05, 1, "System.Collections.Generic.List`1[[LevelClass, " + test::kGameAssembly + "]]",
              test::ListMembers(), 3);
  b.Reference(7).Int32(1).Int32(42);
  return b.End().bytes;
}

// Library records where a writer may put them: between array slots and right before a
// value written in place that needs them.
std::vector<std::uint8_t> LibrariesInsideRecordsFile() {
  NrbfBuilder b;
  b.Header().Library(2).List(3, 1, 1).Array(3, "LevelClass", {4});
  b.Described(0x05, 4, "LevelClass", test::LevelMembers()).LevelValues(1, false, 5);
  b.Byte(0x07).Int32(5).Byte(0).Int32(1).Int32(2).Byte(4).String("LeveledEnemyClass").Int32(2);
  b.Reference(6).Library(9, "Between").Reference(7);
  b.Described(0x05, 6, "LeveledEnemyClass", test::EntryMembers());
  b.Library(10, "Enums").EnemyKindDescribed(-8, 5, 10).EntryValues(1, 2, false);
  b.WithId(7, 6).EnemyKindWithId(-9, -8, 6).EntryValues(3, 4, true);
  return b.End().bytes;
}

struct OtherWriter {
  const char* name;
  std::vector<std::uint8_t> (*file)();
  LevelDesignData expected;
};
void PrintTo(const OtherWriter& c, std::ostream* out) { *out << c.name; }

class DesignFileOtherWritersTest : public ::testing::TestWithParam<OtherWriter> {};

TEST_P(DesignFileOtherWritersTest, ReadsAndRoundTripsAsValues) {
  const OtherWriter& c = GetParam();
  const LevelDesignData data = Read(c.file());
  EXPECT_EQ(data, c.expected);
  // Written again, every level and entry is an object of its own; it reads back the same.
  EXPECT_EQ(Read(WriteDesignFile(data)), c.expected);
}

const LeveledEnemyClass kShared = Entry(EnemyTypes::AirPlane, 3, 4, true);
const LeveledEnemyClass kCloud = Entry(EnemyTypes::Cloud03, 2, 9);

INSTANTIATE_TEST_SUITE_P(
    Files, DesignFileOtherWritersTest,
    ::testing::Values(
        OtherWriter{"SharedEntry", SharedEntryFile,
                    Expect({Level(10, 11, 12, 13, false, std::vector{kShared, Entry(EnemyTypes::Big, -1, 0)}),
                            Level(20, 21, 22, 23, true, std::vector{kShared})},
                           2, 2)},
        OtherWriter{"SharedLevelAndSpawnTable", SharedLevelAndTableFile,
                    Expect({Level(1, 2, 3, 4, false, std::vector{kCloud}), Level(1, 2, 3, 4, false, std::vector{kCloud}),
                            Level(2, 3, 4, 5, false, std::vector{kCloud})},
                           4, 5)},
        OtherWriter{"OtherLibraries", OtherLibrariesFile, Expect({Level(7, 8, 9, 10, true, std::nullopt)}, 1, 1)},
        OtherWriter{"OtherMemberOrder", OtherMemberOrderFile,
                    Expect({Level(1, 2, 3, 4, true, std::vector{Entry(EnemyTypes::VacuumTree, 8, 7, true)})}, 1, 1)},
        OtherWriter{"OtherRecordOrder", OtherRecordOrderFile,
                    Expect({Level(3, 4, 5, 6, false, std::vector{Entry(EnemyTypes::Cloud01, 1, 1)})}, 2, 42)},
        OtherWriter{"LibrariesInsideRecords", LibrariesInsideRecordsFile,
                    Expect({Level(1, 2, 3, 4, false,
                                  std::vector{Entry(EnemyTypes::CanibalTree, 1, 2),
                                              Entry(EnemyTypes::VacuumTree, 3, 4, true)})},
                           1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFileSharing, CopiesAreIndependentValues) {
  LevelDesignData data = Read(SharedEntryFile());
  data.levels[0].enemies->at(0).enemyMax = 0;  // play spends the entry in level 1 only
  EXPECT_EQ(data.levels[1].enemies->at(0).enemyMax, 3);
}

}  // namespace
}  // namespace qm
