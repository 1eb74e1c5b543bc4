/*
 * Writes a level table as a stream of records: header, library, list, array of levels, levels,
 * spawn tables, entries and an end mark. Objects refer to each other by id, often before the
 * target has been written, so IdPlan works out the id ranges from the table sizes beforehand. The
 * Write functions then walk the levels in the order IdPlan counted them and count up from the
 * start of each range. Changing the order in one place therefore means changing it in the others.
 */
#include "levels/designfile/DesignFileWriter.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "levels/designfile/DesignFileFormat.h"

namespace qm {
namespace {
using namespace design_file;

constexpr std::int32_t kListId = 1;
constexpr std::int32_t kLibraryId = 2;
// IdPlan numbers the levels from the id after this one, so this has to stay the highest of the
// three fixed ids.
constexpr std::int32_t kItemsId = 3;

class ByteSink {
 public:
  explicit ByteSink(std::size_t expected) { bytes_.reserve(expected); }

  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Type(Record record) { Byte(static_cast<std::uint8_t>(record)); }
  void Int32(std::int32_t value) {
    // Shifting the unsigned bits writes the low byte first and gives negative ids in two's
    // complement: 258 becomes 02 01 00 00, and -1 becomes ff ff ff ff.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
  }
  void Bool(bool value) { Byte(value ? 1 : 0); }
  // A length-prefixed string: the byte count in 7-bit groups, low group first.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The high bit of a byte says that another group follows. A length of 200 gives c8 01: the low
    // seven bits are 0x48, plus 0x80, then the remaining 1. The loop runs at least once, so an
    // empty string still gets its zero byte.
    do {
      std::uint8_t group = length & 0x7f;
      length >>= 7;
      Byte(length ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  void Reference(std::int32_t id) {
    Type(Record::MemberReference);
    Int32(id);
  }

  // Hands the buffer over, so this has to be the last call on the sink.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Object ids in the order the reference hands them out: breadth first from the list, so
// all levels, then all spawn tables, then all entries; enumeration values written in place
// take the next id, negated.
class IdPlan {
 public:
  // Two levels, the first with a table of three entries and the second with none, get levels 4 and
  // 5, table 6 and entries 7 to 9, with 10 as the next id. A missing table uses no id, but an
  // empty one does.
  explicit IdPlan(const std::vector<LevelClass>& levels) {
    std::int32_t next = kItemsId + 1;
    firstLevel_ = next;
    next += static_cast<std::int32_t>(levels.size());
    firstTable_ = next;
    for (const LevelClass& level : levels)
      if (level.enemies) ++next;
    firstEntry_ = next;
    for (const LevelClass& level : levels)
      if (level.enemies) next += static_cast<std::int32_t>(level.enemies->size());
    firstEnemyKind_ = next;
  }
  std::int32_t Level(std::size_t index) const { return firstLevel_ + static_cast<std::int32_t>(index); }
  std::int32_t FirstTable() const { return firstTable_; }
  std::int32_t FirstEntry() const { return firstEntry_; }
  // Mirrors the position of the entry within its range. In the constructor's example entry 8 is
  // the second one, so its enemy kind is -(10 + 1) = -11.
  std::int32_t EnemyKind(std::int32_t entryId) const { return -(firstEnemyKind_ + (entryId - firstEntry_)); }

 private:
  std::int32_t firstLevel_ = 0, firstTable_ = 0, firstEntry_ = 0, firstEnemyKind_ = 0;
};

void Description(ByteSink& out, Record record, std::int32_t id, std::string_view name,
                 std::span<const MemberLayout> members) {
  out.Type(record);
  out.Int32(id);
  out.String(name);
  out.Int32(static_cast<std::int32_t>(members.size()));
  // The format wants the names of the members together, then their type bytes, then the extra
  // details, so the three loops can't be merged.
  for (const MemberLayout& member : members) out.String(member.name);
  for (const MemberLayout& member : members) out.Byte(static_cast<std::uint8_t>(member.type));
  for (const MemberLayout& member : members) {
    // Members that aren't primitive are written as classes, with a name and a library id. A layout
    // with another type, such as String, would need its own branch, because that type has no extra
    // details.
    if (member.type == BinaryType::Primitive) {
      out.Byte(static_cast<std::uint8_t>(member.primitive));
    } else {
      out.String(member.className);
      out.Int32(kLibraryId);
    }
  }
  // The system class record used for the list has no library field.
  if (record == Record::ClassWithMembersAndTypes) out.Int32(kLibraryId);
}

// The first object of a class carries the description; later ones point back to it.
void ObjectStart(ByteSink& out, std::int32_t id, std::int32_t firstId, std::string_view name,
                 std::span<const MemberLayout> members) {
  // The first object has to be written before the others, because their records name it by id. The
  // caller must follow with the member values in layout order.
  if (id == firstId) {
    Description(out, Record::ClassWithMembersAndTypes, id, name, members);
  } else {
    out.Type(Record::ClassWithId);
    out.Int32(id);
    out.Int32(firstId);
  }
}

// The caller must follow with exactly `length` slots, where a run of nulls counts as that many.
void ArrayStart(ByteSink& out, std::int32_t id, std::int32_t length, std::string_view elementClass) {
  out.Type(Record::BinaryArray);
  out.Int32(id);
  out.Byte(kSingleArray);
  out.Int32(1);  // rank
  out.Int32(length);
  out.Byte(static_cast<std::uint8_t>(BinaryType::Class));
  out.String(elementClass);
  out.Int32(kLibraryId);
}

// Picks the shortest record that can hold the count: one byte for a single null, two bytes up to
// 255, five bytes from 256. The count must be positive, which WriteItems checks before calling.
void NullRun(ByteSink& out, std::int32_t count) {
  if (count == 1) {
    out.Type(Record::ObjectNull);
  } else if (count < 256) {
    out.Type(Record::ObjectNullMultiple256);
    out.Byte(static_cast<std::uint8_t>(count));
  } else {
    out.Type(Record::ObjectNullMultiple);
    out.Int32(count);
  }
}

void WriteList(ByteSink& out, std::int32_t count, std::int32_t version) {
  std::string name(kListPrefix);
  name.append(", ").append(kGameLibrary).append("]]");
  Description(out, Record::SystemClassWithMembersAndTypes, kListId, name, kListMembers);
  // The values carry no names, so they must come in the order of kListMembers.
  out.Reference(kItemsId);
  out.Int32(count);
  out.Int32(version);
}

void WriteItems(ByteSink& out, const IdPlan& ids, std::int32_t count, std::int32_t capacity) {
  ArrayStart(out, kItemsId, capacity, kLevelClass);
  for (std::int32_t i = 0; i < count; ++i) out.Reference(ids.Level(static_cast<std::size_t>(i)));
  // With 5 levels and a capacity of 8 this adds one run of three nulls after the five references.
  if (capacity > count) NullRun(out, capacity - count);
}

void WriteLevels(ByteSink& out, const IdPlan& ids, const std::vector<LevelClass>& levels) {
  // Advances only for levels that have a table, as in WriteTables, so the reference written here
  // meets the table with the same id there.
  std::int32_t table = ids.FirstTable();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelClass& level = levels[i];
    ObjectStart(out, ids.Level(i), ids.Level(0), kLevelClass, kLevelMembers);
    out.Int32(level.waveCount);
    out.Int32(level.startingStarCount);
    out.Int32(level.maxEnemyCount);
    out.Int32(level.startingEnemyCount);
    out.Bool(level.hasInvert);
    if (level.enemies)
      out.Reference(table++);
    else
      out.Type(Record::ObjectNull);
  }
}

void WriteTables(ByteSink& out, const IdPlan& ids, const std::vector<LevelClass>& levels) {
  std::int32_t table = ids.FirstTable();
  // Runs on across the tables without restarting, matching the ids that WriteEntries gives the
  // entries in the same walk.
  std::int32_t entry = ids.FirstEntry();
  for (const LevelClass& level : levels) {
    if (!level.enemies) continue;
    ArrayStart(out, table++, static_cast<std::int32_t>(level.enemies->size()), kEntryClass);
    for (std::size_t i = 0; i < level.enemies->size(); ++i) out.Reference(entry++);
  }
}

void WriteEntries(ByteSink& out, const IdPlan& ids, const std::vector<LevelClass>& levels) {
  const std::int32_t firstEntry = ids.FirstEntry();
  std::int32_t id = firstEntry;
  for (const LevelClass& level : levels) {
    if (!level.enemies) continue;
    for (const LeveledEnemyClass& e : *level.enemies) {
      ObjectStart(out, id, firstEntry, kEntryClass, kEntryMembers);
      // The enemy kind is an object nested in the entry, standing where the entry's first member
      // value belongs. The next Int32 is that object's single value, and enemyMax resumes the
      // entry itself.
      ObjectStart(out, ids.EnemyKind(id), ids.EnemyKind(firstEntry), kEnemyTypesClass, kEnemyKindMembers);
      out.Int32(static_cast<std::int32_t>(e.enemyType));
      out.Int32(e.enemyMax);
      out.Int32(e.spawnPriority);
      out.Bool(e.useOnce);
      ++id;
    }
  }
}

std::size_t ExpectedSize(const std::vector<LevelClass>& levels) {
  // An estimate used just to reserve memory; a low guess costs a reallocation, not correctness.
  // Ten levels of five entries give 1024 + 10 * (64 + 200) = 3664.
  std::size_t size = 1024;
  for (const LevelClass& level : levels) size += 64 + (level.enemies ? level.enemies->size() * 40 : 0);
  return size;
}

}  // namespace

std::vector<std::uint8_t> WriteDesignFile(const LevelDesignData& data) {
  const auto count = static_cast<std::int32_t>(data.levels.size());
  // The array must have a slot for each level, and the reader refuses a count above its length.
  // Six levels with a stored capacity of 4 are written with a capacity of 6.
  const std::int32_t capacity = std::max(data.capacity, count);
  const IdPlan ids(data.levels);

  ByteSink out(ExpectedSize(data.levels));
  out.Type(Record::SerializedStreamHeader);
  out.Int32(kHeaderRootId);
  out.Int32(kHeaderId);
  out.Int32(kMajorVersion);
  out.Int32(kMinorVersion);
  out.Type(Record::BinaryLibrary);
  out.Int32(kLibraryId);
  out.String(kGameLibrary);
  WriteList(out, count, data.version);
  WriteItems(out, ids, count, capacity);
  WriteLevels(out, ids, data.levels);
  WriteTables(out, ids, data.levels);
  WriteEntries(out, ids, data.levels);
  out.Type(Record::MessageEnd);
  return out.Take();
}

}  // namespace qm
