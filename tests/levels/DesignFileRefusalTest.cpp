// What the design-file reader refuses: cut files, wrong records, lying lengths and counts,
// unknown classes, members of the wrong type, references to the wrong or to no object.
// Every refusal names the problem and the byte where it was found, and leaves the table
// the caller passed in as it was.
#include <gtest/gtest.h>

#include "levels/designfile/DesignFileReader.h"
#include "LevelTestData.h"
#include "NrbfBuilder.h"

namespace qm {
namespace {
using test::Fixture;
using test::NrbfBuilder;

// What the caller held before the read; a refused file must leave it so.
LevelDesignData Sentinel() {
  // One level with 5 and 6 beside it is a mix that none of the four reference files holds, so a
  // table that was partly or wholly overwritten compares unequal. A default-built table would not
  // show a reader that merely cleared its output.
  return {{test::Level(9, 9, 9, 9, true, std::vector{test::Entry(EnemyTypes::wind, 1, 2)})}, 5, 6};
}

// An empty optional means the file was read. Taking a vector here lets a test pass {} for a file
// of no bytes.
std::optional<DesignFileError> ReadInto(const std::vector<std::uint8_t>& bytes, LevelDesignData& table) {
  return ReadDesignFile(bytes, table);
}

TEST(DesignFileTruncation, AnEmptyFileIsNotADesignFile) {
  LevelDesignData table = Sentinel();
  const auto error = ReadInto({}, table);
  ASSERT_TRUE(error);
  // The whole message is compared, offset included. This reason lacks the word "end", which the
  // cut test below looks for, so the empty file has a test of its own and that loop starts at one
  // byte.
  EXPECT_EQ(error->Message(), "not a level design file: it does not start with a serialization header at byte 0 (0x0)");
  EXPECT_EQ(table, Sentinel());
}

TEST(DesignFileTruncation, EveryCutOfEveryReferenceFileIsRefused) {
  for (const char* name : {"empty.dat", "one.dat", "designed.dat", "capacity.dat"}) {
    const std::vector<std::uint8_t> whole = Fixture(name);
    // Stops one byte short of the whole file, because the full file is valid and would be read
    // without an error.
    for (std::size_t length = 1; length < whole.size(); ++length) {
      const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      // A fresh table for each cut, so damage done by one read cannot carry over and be blamed on
      // the next.
      LevelDesignData table = Sentinel();
      const auto error = ReadInto(cut, table);
      // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
      // empty.
      ASSERT_TRUE(error) << name << " cut at " << length;
      // The reason varies with the record the cut falls in, so the check asks for a shared word
      // rather than a full sentence.
      EXPECT_NE(error->what.find("end"), std::string::npos) << name << " cut at " << length << ": " << error->what;
      // The offset may equal the length: that is the position of the first missing byte, where a
      // read beginning exactly at the cut fails.
      EXPECT_LE(error->offset, length) << name;
      EXPECT_EQ(table, Sentinel()) << name << " cut at " << length;
    }
  }
}

// Bytes written over a fixture from the given offset. They replace and do not insert, so
// everything behind them keeps its offset and the positions in the annotated dumps still hold.
struct Patch {
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
};

// One damaged copy of a reference file and the refusal it must cause. The name becomes part of the
// test's name, so it must be unique in the list and made of letters, digits or underscores.
struct Corruption {
  const char* name;
  const char* fixture;
  std::vector<Patch> patches;
  const char* message;  // a part of the reason
  // Where the reader reports the problem, which need not be where the patch was made.
  // NullRunPastTheArray changes the run's length at 0x145, but the report names 0x144, where the
  // record starts.
  std::size_t offset;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Corruption. Without it a failure would print the struct's raw bytes.
void PrintTo(const Corruption& c, std::ostream* out) { *out << c.name; }

// The four bytes of a number as the file stores it, lowest first, whatever the byte order of the
// host: 2 gives 02 00 00 00 and -1 gives ff ff ff ff.
std::vector<std::uint8_t> Int(std::int32_t value) {
  // Shifting the unsigned form keeps sign bits out of the upper bytes when the value is negative.
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 24)};
}

// The characters alone, with no length in front and no terminating zero. The length byte already
// in the file stays in force, so a replacement must be as long as the name it covers: MemberTwice
// writes nine characters behind the length at 0x18b. The two pointers select the vector's iterator
// constructor, since a pointer does not convert to a byte.
std::vector<std::uint8_t> Text(const char* text) { return {text, text + std::char_traits<char>::length(text)}; }

// Applies the patches in their order to a copy of the fixture, so where two overlap the later one
// wins.
std::vector<std::uint8_t> Patched(const Corruption& c) {
  std::vector<std::uint8_t> bytes = Fixture(c.fixture);
  for (const Patch& patch : c.patches) {
    // Grows the file just for a patch that starts at or past its end; one that starts inside must
    // also end inside. BytesAfterTheEnd starts at 0x1d7, the size of one.dat, so the file grows
    // from 471 to 473 bytes.
    if (patch.offset >= bytes.size()) bytes.resize(patch.offset + patch.bytes.size());
    std::copy(patch.bytes.begin(), patch.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(patch.offset));
  }
  return bytes;
}

class DesignFileCorruptionTest : public ::testing::TestWithParam<Corruption> {};

// Reason and offset are checked apart: the text is searched in the bare reason, while a failure
// prints the full message with its position.
TEST_P(DesignFileCorruptionTest, IsRefusedWithItsReasonAndOffset) {
  const Corruption& c = GetParam();
  LevelDesignData table = Sentinel();
  const auto error = ReadInto(Patched(c), table);
  ASSERT_TRUE(error) << c.name;
  EXPECT_NE(error->what.find(c.message), std::string::npos) << error->Message();
  EXPECT_EQ(error->offset, c.offset) << error->Message();
  // BytesAfterTheEnd holds a complete, valid table before its surplus bytes, so this also catches
  // a reader that hands over its result before the last check.
  EXPECT_EQ(table, Sentinel());
}

// Offsets are those of the annotated dumps one.annotated.txt and capacity.annotated.txt.
INSTANTIATE_TEST_SUITE_P(
    ReferenceFiles, DesignFileCorruptionTest,
    ::testing::Values(
        // the header and the record kinds
        Corruption{"NoHeader", "one.dat", {{0x00, {0x01}}}, "does not start with a serialization header", 0x00},
        Corruption{"OtherFormatVersion", "one.dat", {{0x09, Int(2)}}, "format version 2.0, expected 1.0", 0x09},
        Corruption{"ClassWithoutMemberTypes", "one.dat", {{0x5d, {0x03}}}, "unexpected record 0x03 (ClassWithMembers)", 0x5d},
        Corruption{"NotARecordKind", "one.dat", {{0x5d, {0x20}}}, "record 0x20 (not a record kind)", 0x5d},
        Corruption{"StringInsteadOfSpawnTable", "one.dat", {{0x1d5, {0x06}}},
                   "LevelClass.enemies must be a reference or null, found record 0x06 (BinaryObjectString)", 0x1d5},
        Corruption{"BytesAfterTheEnd", "one.dat", {{0x1d7, {0x00, 0x0b}}}, "2 bytes after the end record", 0x1d7},
        Corruption{"LevelAsSystemClass", "capacity.dat", {{0x146, {0x04}}}, "LevelClass is described as a system class", 0x146},
        // lying lengths
        Corruption{"LibraryNameLongerThanTheFile", "one.dat", {{0x16, {0xff, 0xff, 0x03}}},
                   "string of 65535 bytes runs past the end of the file", 0x16},
        Corruption{"StringLengthInSixBytes", "one.dat", {{0x16, {0x80, 0x80, 0x80, 0x80, 0x80}}},
                   "string length takes more than 5 bytes", 0x16},
        Corruption{"ArrayLongerThanItsElements", "one.dat", {{0x121, Int(2)}},
                   "slot 1 of an array of 2 must be a reference or null, found record 0x05", 0x13a},
        Corruption{"HugeArrayLength", "one.dat", {{0x121, Int(0x7fffffff)}}, "slot 1 of an array of 2147483647", 0x13a},
        Corruption{"NegativeArrayLength", "one.dat", {{0x121, Int(-1)}}, "negative array length -1", 0x121},
        Corruption{"NullRunPastTheArray", "capacity.dat", {{0x145, {14}}},
                   "run of 14 nulls overruns the array: 13 slots left of 16", 0x144},
        Corruption{"EmptyNullRun", "capacity.dat", {{0x145, {0}}}, "run of 0 nulls", 0x144},
        // counts against the array
        Corruption{"CountLargerThanTheArray", "one.dat", {{0x10f, Int(2)}},
                   "the list counts 2 levels but its array has only 1 slot", 0x10f},
        Corruption{"NegativeCount", "one.dat", {{0x10f, Int(-1)}}, "negative level count -1", 0x10f},
        Corruption{"LevelPastTheCount", "capacity.dat", {{0x10f, Int(2)}},
                   "slot 2 lies past the list's count of 2 but holds a level", 0x13f},
        // array shapes
        Corruption{"JaggedArray", "one.dat", {{0x11c, {0x01}}}, "array of shape 1", 0x11c},
        Corruption{"TwoDimensionalArray", "one.dat", {{0x11d, Int(2)}}, "array of rank 2, expected 1", 0x11d},
        Corruption{"ArrayOfObjects", "one.dat", {{0x125, {0x02}}}, "array elements stored as Object, expected Class", 0x125},
        Corruption{"ArrayOfUnknownClass", "one.dat", {{0x127, {'Q'}}}, "array of unknown class \"QevelClass\"", 0x126},
        // classes and members
        Corruption{"UnknownClass", "one.dat", {{0x140, {'X'}}}, "unknown class \"XevelClass\"", 0x13f},
        Corruption{"MemberCount", "one.dat", {{0x14a, Int(7)}}, "LevelClass has 7 members, expected 6", 0x14a},
        Corruption{"UnknownMember", "one.dat", {{0x14f, {'W'}}}, "LevelClass has no member \"WaveCount\"", 0x14e},
        Corruption{"MemberTwice", "one.dat", {{0x18c, Text("waveCount")}}, "lists member \"waveCount\" twice", 0x18b},
        Corruption{"NumberStoredAsClass", "one.dat", {{0x19d, {0x04}}},
                   "LevelClass.waveCount is stored as Class, expected Primitive", 0x19d},
        Corruption{"UnknownMemberType", "one.dat", {{0x19e, {0x09}}},
                   "LevelClass.startingStarCount is stored as unknown type 0x09, expected Primitive", 0x19e},
        Corruption{"FlagStoredAsNumber", "one.dat", {{0x1a7, {0x08}}},
                   "LevelClass.hasInvert is stored as Int32, expected Boolean", 0x1a7},
        Corruption{"SpawnTableOfAnotherClass", "one.dat", {{0x1a9, {'M'}}},
                   "LevelClass.enemies holds class \"MeveledEnemyClass[]\", expected \"LeveledEnemyClass[]\"", 0x1a8},
        Corruption{"UndefinedLibrary", "one.dat", {{0x1c0, Int(9)}},
                   "library id 9 is used before any library record defines it", 0x1c0},
        Corruption{"FlagNeitherTrueNorFalse", "one.dat", {{0x1d4, {0x02}}},
                   "LevelClass.hasInvert holds 0x02, not a boolean (0 or 1)", 0x1d4},
        Corruption{"UndescribedLayout", "capacity.dat", {{0x1e7, Int(99)}},
                   "object 5 reuses the class description of object 99, which no earlier record describes", 0x1e7},
        // enemy kinds
        Corruption{"EnemyKindTooLarge", "capacity.dat", {{0x318, Int(12)}},
                   "enemy kind 12 is not one of the 12 kinds (0 to 11)", 0x318},
        Corruption{"NegativeEnemyKind", "capacity.dat", {{0x337, Int(-1)}}, "enemy kind -1 is not one of", 0x337},
        Corruption{"EnemyKindByReference", "capacity.dat", {{0x32e, {0x09}}},
                   "LeveledEnemyClass.enemyType must be an enemy kind written in place, found record 0x09", 0x32e},
        Corruption{"EnemyKindInAnEntryLayout", "capacity.dat", {{0x333, Int(9)}},
                   "LeveledEnemyClass.enemyType holds a LeveledEnemyClass object, expected LeveledEnemyClass+EnemyTypes",
                   0x32e},
        // ids and references
        Corruption{"RootMissing", "one.dat", {{0x01, Int(9)}}, "the root object 9 is not in the file", 0x01},
        Corruption{"RootIsALevel", "one.dat", {{0x01, Int(4)}}, "the root object 4 is a LevelClass, not a List<LevelClass>", 0x01},
        Corruption{"ObjectIdZero", "one.dat", {{0x13b, Int(0)}}, "object id 0 is not a valid id", 0x13a},
        Corruption{"IdDefinedTwice", "one.dat", {{0x13b, Int(3)}}, "object id 3 is defined twice", 0x13a},
        Corruption{"ReferenceToNoObject", "one.dat", {{0x136, Int(40)}},
                   "level 0 refers to object 40, which the file does not hold", 0x135},
        Corruption{"ReferenceToIdZero", "one.dat", {{0x136, Int(0)}}, "reference to object id 0", 0x135},
        Corruption{"LevelSlotToItsOwnArray", "one.dat", {{0x136, Int(3)}},
                   "level 0 refers to object 3, a LevelClass[], where a LevelClass belongs", 0x135},
        Corruption{"ListItemsToTheListItself", "one.dat", {{0x10b, Int(1)}},
                   "the list's _items refers to object 1, a List<LevelClass>, where a LevelClass[] belongs", 0x10a},
        Corruption{"SpawnTableToTheLevelArray", "capacity.dat", {{0x1fd, Int(3)}},
                   "LevelClass.enemies refers to object 3, a LevelClass[], where a LeveledEnemyClass[] belongs", 0x1fc},
        Corruption{"EntryToALevel", "capacity.dat", {{0x26b, Int(4)}},
                   "spawn table entry 0 refers to object 4, a LevelClass, where a LeveledEnemyClass belongs", 0x26a},
        Corruption{"EntryToAnEnemyKindValue", "capacity.dat", {{0x26b, Int(-11)}},
                   "refers to object -11, a LeveledEnemyClass+EnemyTypes value, where a LeveledEnemyClass belongs",
                   0x26a}),
    [](const auto& info) { return std::string(info.param.name); });

// Graphs only a hand-made file holds.
struct BadGraph {
  // A file put together record by record, for faults that overwriting a few bytes of a fixture
  // cannot easily make. No offset is kept, so these cases check the reason alone.
  const char* name;
  // A function rather than the bytes, so each file is built when its test runs and not while the
  // parameters are being registered.
  std::vector<std::uint8_t> (*file)();
  const char* message;
};
void PrintTo(const BadGraph& c, std::ostream* out) { *out << c.name; }

// The second record has another name, so the repeated id is what clashes.
std::vector<std::uint8_t> LibraryTwice() { return NrbfBuilder().Header().Library(2).Library(2, "Other").End().bytes; }

// An array id of 0 stands for null. The count is 0 as well, which shows that even an empty list
// needs its array.
std::vector<std::uint8_t> NoLevelArray() { return NrbfBuilder().Header().Library(2).List(0, 0, 0).End().bytes; }

std::vector<std::uint8_t> NullLevelInsideTheCount() {
  NrbfBuilder b;
  // Slot 0 is null and slot 1 holds level 4. With a count of 2 the null lies inside the list and
  // is refused, whereas capacity.dat has 16 slots for 3 levels and its nulls behind the count are
  // accepted.
  b.Header().Library(2).List(3, 2, 2).Array(3, "LevelClass", {0, 4});
  // The level itself is sound: its last value, 0, means no spawn table, which a level may have.
  // That leaves the empty slot as the one fault.
  b.Described(0x05, 4, "LevelClass", test::LevelMembers()).LevelValues(1, false, 0);
  return b.End().bytes;
}

std::vector<std::uint8_t> NullEntry() {
  NrbfBuilder b;
  b.Header().Library(2).List(3, 1, 1).Array(3, "LevelClass", {4});
  b.Described(0x05, 4, "LevelClass", test::LevelMembers()).LevelValues(1, false, 5);
  // Entry 0 is object 6 and entry 1 is null. A level may lack its whole spawn table, but a table
  // that exists may not have gaps.
  b.Array(5, "LeveledEnemyClass", {6, 0});
  // The enemy kind is written in place inside the entry, yet carries an object id of its own, here
  // -7. It must differ from the ids of all other objects in the file.
  b.Described(0x05, 6, "LeveledEnemyClass", test::EntryMembers()).EnemyKindDescribed(-7, 0).EntryValues(1, 1, false);
  return b.End().bytes;
}

// Kind 1 is within the valid range of 0 to 11, so the refusal comes from its place: it stands
// among the top-level records instead of inside an entry.
std::vector<std::uint8_t> EnemyKindStandingAlone() {
  return NrbfBuilder().Header().Library(2).EnemyKindDescribed(5, 1).End().bytes;
}

std::vector<std::uint8_t> EnemyKindIdTakenTwice() {
  NrbfBuilder b;
  b.Header().Library(2).List(3, 0, 0).Array(3, "LevelClass", {});
  // The kind takes id 3, which the level array already has. The list is empty and nothing refers
  // to entry 6, so the clash must be noticed in objects the table would not use too.
  b.Described(0x05, 6, "LeveledEnemyClass", test::EntryMembers()).EnemyKindDescribed(3, 0).EntryValues(1, 1, false);
  return b.End().bytes;
}

// 1,025 levels that all share one spawn table of 4,096 references to one entry: 30 KB that
// would unfold into more than four million entries.
std::vector<std::uint8_t> SharingBomb() {
  // 1,025 times 4,096 is 4,198,400 entries, past the limit of 4,194,304 even before the levels are
  // counted. The reader has to count what the references unfold to, because the size of the file
  // gives no hint of it.
  NrbfBuilder b;
  // Every slot names object 4, so a single level record stands for all 1,025. The count matches
  // the number of slots, or the file would be refused for that instead.
  b.Header().Library(2).List(3, 1025, 0).Array(3, "LevelClass", std::vector<std::int32_t>(1025, 4));
  b.Described(0x05, 4, "LevelClass", test::LevelMembers()).LevelValues(1, false, 5);
  b.Array(5, "LeveledEnemyClass", std::vector<std::int32_t>(4096, 6));
  b.Described(0x05, 6, "LeveledEnemyClass", test::EntryMembers()).EnemyKindDescribed(-7, 0).EntryValues(1, 1, false);
  return b.End().bytes;
}

class DesignFileBadGraphTest : public ::testing::TestWithParam<BadGraph> {};

TEST_P(DesignFileBadGraphTest, IsRefused) {
  LevelDesignData table = Sentinel();
  // The built bytes are a temporary that lives until the call returns, so the error has to carry
  // its own text.
  const auto error = ReadInto(GetParam().file(), table);
  ASSERT_TRUE(error);
  EXPECT_NE(error->what.find(GetParam().message), std::string::npos) << error->Message();
  EXPECT_EQ(table, Sentinel());
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, DesignFileBadGraphTest,
    ::testing::Values(BadGraph{"LibraryTwice", LibraryTwice, "library id 2 is defined twice"},
                    BadGraph{"NoLevelArray", NoLevelArray, "the list has no array of levels"},
                    BadGraph{"NullLevelInsideTheCount", NullLevelInsideTheCount, "level 0 of the list is null"},
                    BadGraph{"NullEntry", NullEntry, "entry 1 of a spawn table is null"},
                    BadGraph{"EnemyKindStandingAlone", EnemyKindStandingAlone, "an enemy kind value stands on its own"},
                    BadGraph{"EnemyKindIdTakenTwice", EnemyKindIdTakenTwice, "object id 3 is defined twice"},
                    BadGraph{"SharingBomb", SharingBomb, "unfolds into more than 4194304 levels and entries"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFileError, MessageGivesTheOffsetInDecimalAndHex) {
  // 0x1d5 is 256 + 13 * 16 + 5 = 469. The extra parentheses are needed because the preprocessor
  // would otherwise split the macro's arguments at the comma inside the braces.
  EXPECT_EQ((DesignFileError{0x1d5, "bad"}).Message(), "bad at byte 469 (0x1d5)");
}

}  // namespace
}  // namespace qm
