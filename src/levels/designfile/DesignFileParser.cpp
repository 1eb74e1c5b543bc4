/*
 * Turns the bytes of a design file into a ParsedGraph in one forward walk. One cursor is shared by
 * all the methods, so each must consume exactly its own part of a record before the next one
 * starts. Class descriptions are matched to the game's member tables once, stored under their
 * object's id, and reused by later records that carry values only. Objects go into one vector per
 * kind, with both array kinds sharing one, and the id table maps each id to its kind and index.
 * References are recorded as ids with their offsets and are not resolved here, so an object may
 * refer to one that comes later.
 */
#include "levels/designfile/DesignFileParser.h"

#include <array>
#include <bitset>
#include <string>
#include <unordered_set>

#include "levels/designfile/ByteCursor.h"
#include "levels/designfile/DesignFileFormat.h"
#include "levels/designfile/DesignFileText.h"

namespace qm::design_file {
namespace {

// An enemy kind value is written inside its entry, which is the deepest a record nests.
constexpr int kMaxNesting = 1;

// The text after the prefix must close the brackets at once or go on with a comma. This keeps out
// a longer class name such as LevelClassX, which shares the prefix.
bool IsListName(std::string_view name) {
  if (!name.starts_with(kListPrefix) || !name.ends_with("]]")) return false;
  const std::string_view rest = name.substr(kListPrefix.size());
  return rest == "]]" || rest.starts_with(",");  // any assembly of any build
}

// Leaves `kind` as it was when the name is unknown, so callers must look at the result first.
bool KindOfClass(std::string_view name, ClassKind& kind) {
  if (name == kLevelClass) kind = ClassKind::Level;
  else if (name == kEntryClass) kind = ClassKind::Entry;
  else if (name == kEnemyTypesClass) kind = ClassKind::EnemyKind;
  else if (IsListName(name)) kind = ClassKind::List;
  else return false;
  return true;
}

// A class description as read: which of the game's members stands at each position.
struct Layout {
  ClassKind kind;
  std::uint8_t count;
  // Maps file position to game slot. If a file lists an entry's useOnce first, slotAt[0] is 3,
  // because useOnce is the fourth of kEntryMembers.
  std::array<std::uint8_t, kMaxMembers> slotAt;
};

// Member values by the game's member order, whatever order the file wrote them in. A
// description names every member exactly once, so every slot of a class gets written.
struct Values {
  // Starts uninitialised, and the slot of a reference member stays unset: numbers[0] of a list and
  // numbers[5] of a level hold nothing and must not be read.
  std::array<std::int32_t, kMaxMembers> numbers;
  std::array<std::size_t, kMaxMembers> offsets;
  ObjectRef reference;  // each class has at most one reference member
};

class RecordParser {
 public:
  // Every object record takes more than 8 bytes, so no serialiser's id is beyond this.
  explicit RecordParser(std::span<const std::uint8_t> bytes)
      : in_(bytes), layouts_(bytes.size() / 8 + 16) {
    // Uses the same bound as the layout table: a file of 800 bytes gives 116.
    graph_.objects = IdTable<ObjectSlot>(bytes.size() / 8 + 16);
  }

  // Moves the graph out, so a parser is good for one run.
  ParsedGraph Run() {
    Header();
    while (TopLevelRecord()) {
    }
    return std::move(graph_);
  }

 private:
  void Header() {
    // Testing for the end first gives an empty buffer this message instead of the cursor's own
    // about bytes running out.
    if (in_.AtEnd() || in_.Byte() != static_cast<std::uint8_t>(Record::SerializedStreamHeader))
      FailAt(0, "not a level design file: it does not start with a serialization header");
    // Kept as read; whether an object with this id exists is not checked in this pass.
    graph_.rootId = in_.Int32();
    in_.Int32();  // header id: .NET writes -1 and nothing depends on it
    const std::size_t versionOffset = in_.Offset();
    const std::int32_t major = in_.Int32();
    const std::int32_t minor = in_.Int32();
    if (major != kMajorVersion || minor != kMinorVersion)
      FailAt(versionOffset, "format version " + std::to_string(major) + "." + std::to_string(minor) + ", expected 1.0");
  }

  // Returns false only at the end record, which must also be the last byte. Running out of bytes
  // between records is therefore an error, not a normal stop.
  bool TopLevelRecord() {
    const std::size_t start = in_.Offset();
    if (in_.AtEnd()) FailAt(start, "the file ends before its end record");
    const std::uint8_t type = in_.Byte();
    switch (static_cast<Record>(type)) {
      case Record::BinaryLibrary: Library(start); return true;
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
      case Record::ClassWithId: TopLevelObject(static_cast<Record>(type), start); return true;
      case Record::BinaryArray: Array(start); return true;
      case Record::MessageEnd:
        if (!in_.AtEnd()) FailAt(in_.Offset(), Count(in_.Left(), "byte") + " after the end record");
        return false;
      default: FailAt(start, "unexpected " + RecordName(type));
    }
  }

  // Library ids live in their own set, apart from object ids, so a library and an object may carry
  // the same number.
  void Library(std::size_t start) {
    const std::int32_t id = in_.Int32();
    in_.String();  // any name: files of other builds carry other assembly names
    if (!libraries_.insert(id).second) FailAt(start, "library id " + std::to_string(id) + " is defined twice");
  }

  // Library records may stand directly before a member's value. Peeking leaves any other record
  // unread for the caller, and the loop takes several libraries in a row.
  void SkipLibraries() {
    while (!in_.AtEnd() && in_.Peek() == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
      const std::size_t start = in_.Offset();
      in_.Byte();
      Library(start);
    }
  }

  // Callers pass the cursor's offset, which is taken before the id is read, so the error points at
  // the id itself.
  void RequireLibrary(std::size_t offset) {
    const std::int32_t id = in_.Int32();
    if (!libraries_.contains(id))
      FailAt(offset, "library id " + std::to_string(id) + " is used before any library record defines it");
  }

  // `index` is the size of the target vector before the object is appended. It stays right only if
  // nothing is added to that vector between this call and the caller's push_back.
  void Define(std::int32_t id, ObjectKind kind, std::size_t index, std::size_t offset) {
    if (id == 0) FailAt(offset, "object id 0 is not a valid id");
    if (!graph_.objects.Insert(id, ObjectSlot{kind, static_cast<std::uint32_t>(index)}))
      FailAt(offset, "object id " + std::to_string(id) + " is defined twice");
  }

  // The start of a class record: its id and the layout it is written in.
  struct ObjectStart {
    std::int32_t id;
    Layout layout;
  };

  // Only a full description is stored as a layout. If object 5 is described in full and object 9
  // reuses it, object 12 must also name 5; naming 9 fails, since 9 has no layout of its own.
  ObjectStart ClassStart(Record record, std::size_t start) {
    const std::int32_t id = in_.Int32();
    if (record != Record::ClassWithId) return {id, Describe(record, start, id)};
    const std::size_t metadataOffset = in_.Offset();
    const std::int32_t metadataId = in_.Int32();
    const Layout* found = layouts_.Find(metadataId);
    if (!found)
      FailAt(metadataOffset, "object " + std::to_string(id) + " reuses the class description of object " +
                                 std::to_string(metadataId) + ", which no earlier record describes");
    return {id, *found};
  }

  // Reads in the order of the record: class name, member names, member types, then a library id,
  // which a system class record does not have.
  Layout Describe(Record record, std::size_t start, std::int32_t id) {
    const std::size_t nameOffset = in_.Offset();
    const std::string_view name = in_.String();
    ClassKind kind{};
    if (!KindOfClass(name, kind)) FailAt(nameOffset, "unknown class " + Quoted(name));
    if (record == Record::SystemClassWithMembersAndTypes && kind != ClassKind::List)
      FailAt(start, std::string(DisplayName(kind)) + " is described as a system class");
    const std::span<const MemberLayout> members = MembersOf(kind);
    Layout layout{kind, 0, {}};
    MemberNames(layout, members);
    MemberTypes(layout, members);
    if (record == Record::ClassWithMembersAndTypes) RequireLibrary(in_.Offset());
    // Stored before any values are read, so an enemy kind described inside the first entry can be
    // reused by the next ones.
    layouts_.Insert(id, layout);
    return layout;
  }

  // The count must match, and unknown or repeated names fail. Together these mean each slot is
  // named exactly once, which MemberValues relies on to fill the values.
  void MemberNames(Layout& layout, std::span<const MemberLayout> members) {
    const std::string owner(DisplayName(layout.kind));
    const std::size_t countOffset = in_.Offset();
    const std::int32_t count = in_.Int32();
    if (count != static_cast<std::int32_t>(members.size()))
      FailAt(countOffset, owner + " has " + std::to_string(count) + " members, expected " +
                              std::to_string(members.size()));
    layout.count = static_cast<std::uint8_t>(count);
    std::bitset<kMaxMembers> seen;
    for (std::uint8_t position = 0; position < layout.count; ++position) {
      const std::size_t nameOffset = in_.Offset();
      const std::string_view name = in_.String();
      std::size_t slot = 0;
      while (slot < members.size() && members[slot].name != name) ++slot;
      if (slot == members.size()) FailAt(nameOffset, owner + " has no member " + Quoted(name));
      if (seen.test(slot)) FailAt(nameOffset, owner + " lists member " + Quoted(name) + " twice");
      seen.set(slot);
      layout.slotAt[position] = static_cast<std::uint8_t>(slot);
    }
  }

  // Needs two passes because the file writes the type bytes of all members first and their details
  // afterwards. For an entry in the game's order that is four type bytes, then the enemy kind's
  // class name and library id, then three primitive codes.
  void MemberTypes(const Layout& layout, std::span<const MemberLayout> members) {
    const std::string owner(DisplayName(layout.kind));
    for (std::uint8_t position = 0; position < layout.count; ++position) {
      const MemberLayout& member = members[layout.slotAt[position]];
      const std::size_t offset = in_.Offset();
      const std::uint8_t type = in_.Byte();
      if (type != static_cast<std::uint8_t>(member.type))
        FailAt(offset, owner + "." + std::string(member.name) + " is stored as " + TypeName(type) + ", expected " +
                           TypeName(static_cast<std::uint8_t>(member.type)));
    }
    for (std::uint8_t position = 0; position < layout.count; ++position) {
      const MemberLayout& member = members[layout.slotAt[position]];
      const std::size_t offset = in_.Offset();
      const std::string where = owner + "." + std::string(member.name);
      if (member.type == BinaryType::Primitive) {
        const std::uint8_t primitive = in_.Byte();
        if (primitive != static_cast<std::uint8_t>(member.primitive))
          FailAt(offset, where + " is stored as " + PrimitiveName(primitive) + ", expected " +
                             PrimitiveName(static_cast<std::uint8_t>(member.primitive)));
      } else {
        const std::string_view className = in_.String();
        if (className != member.className)
          FailAt(offset, where + " holds class " + Quoted(className) + ", expected " + Quoted(member.className));
        RequireLibrary(in_.Offset());
      }
    }
  }

  // Walks the members in file order but stores them by slot, so callers can use fixed indexes.
  // Offsets are taken before each read to let later checks point at the value.
  Values MemberValues(const Layout& layout, int depth) {
    const std::span<const MemberLayout> members = MembersOf(layout.kind);
    Values values;
    for (std::uint8_t position = 0; position < layout.count; ++position) {
      const std::uint8_t slot = layout.slotAt[position];
      const MemberLayout& member = members[slot];
      values.offsets[slot] = in_.Offset();
      if (member.type == BinaryType::Primitive && member.primitive == PrimitiveType::Int32) {
        values.numbers[slot] = in_.Int32();
      } else if (member.type == BinaryType::Primitive) {
        values.numbers[slot] = Boolean(layout.kind, member);
      } else if (member.className == kEnemyTypesClass) {
        // A top-level object passes depth 0, so its enemy kind is read at depth 1, the limit.
        values.numbers[slot] = EnemyKindValue(depth + 1);
      } else {
        values.reference = Reference(layout.kind, member);
      }
    }
    return values;
  }

  std::int32_t Boolean(ClassKind owner, const MemberLayout& member) {
    const std::size_t offset = in_.Offset();
    const std::uint8_t value = in_.Byte();
    if (value > 1)
      FailAt(offset, std::string(DisplayName(owner)) + "." + std::string(member.name) + " holds " + Hex(value) +
                         ", not a boolean (0 or 1)");
    return value;
  }

  // A null comes back as id 0. ReferencedId refuses 0 in a real reference, so the two cannot be
  // confused.
  ObjectRef Reference(ClassKind owner, const MemberLayout& member) {
    SkipLibraries();
    const std::size_t offset = in_.Offset();
    const std::uint8_t type = in_.Byte();
    if (type == static_cast<std::uint8_t>(Record::ObjectNull)) return {0, 0, offset};
    if (type != static_cast<std::uint8_t>(Record::MemberReference))
      FailAt(offset, std::string(DisplayName(owner)) + "." + std::string(member.name) +
                         " must be a reference or null, found " + RecordName(type));
    return {ReferencedId(offset), 0, offset};
  }

  std::int32_t ReferencedId(std::size_t offset) {
    const std::int32_t id = in_.Int32();
    if (id == 0) FailAt(offset, "reference to object id 0, which no object can have");
    return id;
  }

  // The enemy kind of an entry: an enumeration object written in place, one Int32 member.
  std::int32_t EnemyKindValue(int depth) {
    if (depth > kMaxNesting) FailAt(in_.Offset(), "records nest deeper than a level table does");
    SkipLibraries();
    const std::size_t start = in_.Offset();
    const std::uint8_t type = in_.Byte();
    if (type != static_cast<std::uint8_t>(Record::ClassWithMembersAndTypes) &&
        type != static_cast<std::uint8_t>(Record::ClassWithId))
      FailAt(start, "LeveledEnemyClass.enemyType must be an enemy kind written in place, found " + RecordName(type));
    const ObjectStart object = ClassStart(static_cast<Record>(type), start);
    if (object.layout.kind != ClassKind::EnemyKind)
      FailAt(start, "LeveledEnemyClass.enemyType holds a " + std::string(DisplayName(object.layout.kind)) +
                        " object, expected LeveledEnemyClass+EnemyTypes");
    // No vector holds enemy kinds, so index 0 means nothing here. The id is still registered so
    // that another object using it is reported as a duplicate.
    Define(object.id, ObjectKind::EnemyKindValue, 0, start);
    const Values values = MemberValues(object.layout, depth);
    const std::int32_t kind = values.numbers[0];
    // TopLevelObject casts this number to EnemyTypes without another check, so the range is
    // enforced here: 11 passes and 12 fails.
    if (!IsEnemyType(kind))
      FailAt(values.offsets[0], "enemy kind " + std::to_string(kind) + " is not one of the " +
                                    std::to_string(kEnemyTypeCount) + " kinds (0 to " +
                                    std::to_string(kEnemyTypeCount - 1) + ")");
    return kind;
  }

  // The fixed indexes below follow the order of the member tables in DesignFileFormat.h.
  // Reordering a table means changing the matching case here too.
  void TopLevelObject(Record record, std::size_t start) {
    const ObjectStart object = ClassStart(record, start);
    switch (object.layout.kind) {
      case ClassKind::List: {
        Define(object.id, ObjectKind::List, graph_.lists.size(), start);
        const Values values = MemberValues(object.layout, 0);
        graph_.lists.push_back({values.reference, values.numbers[1], values.numbers[2], values.offsets[1]});
        return;
      }
      case ClassKind::Level: {
        Define(object.id, ObjectKind::Level, graph_.levels.size(), start);
        const Values v = MemberValues(object.layout, 0);
        LevelClass level;
        level.waveCount = v.numbers[0];
        level.startingStarCount = v.numbers[1];
        level.maxEnemyCount = v.numbers[2];
        level.startingEnemyCount = v.numbers[3];
        level.hasInvert = v.numbers[4] != 0;
        // The level's own spawn table is left at its default; the reference beside it says which
        // array holds the entries.
        graph_.levels.push_back({level, v.reference});
        return;
      }
      case ClassKind::Entry: {
        Define(object.id, ObjectKind::Entry, graph_.entries.size(), start);
        const Values v = MemberValues(object.layout, 0);
        graph_.entries.push_back({static_cast<EnemyTypes>(v.numbers[0]), v.numbers[1], v.numbers[2], v.numbers[3] != 0});
        return;
      }
      case ClassKind::EnemyKind:
        FailAt(start, "an enemy kind value stands on its own; it belongs inside a LeveledEnemyClass");
    }
  }

  // The declared length reserves no memory. Elements are added only for references actually read,
  // so a huge length in a short file ends in an error, not a large allocation.
  void Array(std::size_t start) {
    const std::int32_t id = in_.Int32();
    const std::size_t shapeOffset = in_.Offset();
    if (const std::uint8_t shape = in_.Byte(); shape != kSingleArray)
      FailAt(shapeOffset, "array of shape " + std::to_string(shape) + "; a level table has single-dimension arrays only");
    const std::size_t rankOffset = in_.Offset();
    if (const std::int32_t rank = in_.Int32(); rank != 1)
      FailAt(rankOffset, "array of rank " + std::to_string(rank) + ", expected 1");
    const std::size_t lengthOffset = in_.Offset();
    const std::int32_t length = in_.Int32();
    if (length < 0) FailAt(lengthOffset, "negative array length " + std::to_string(length));
    const ObjectKind kind = ArrayElementClass();
    // Level arrays and entry arrays go into the same vector, so the kind stored with the id is
    // what tells them apart.
    Define(id, kind, graph_.arrays.size(), start);
    graph_.arrays.push_back(ArrayElements(length));
  }

  ObjectKind ArrayElementClass() {
    const std::size_t typeOffset = in_.Offset();
    if (const std::uint8_t type = in_.Byte(); type != static_cast<std::uint8_t>(BinaryType::Class))
      FailAt(typeOffset, "array elements stored as " + TypeName(type) + ", expected Class");
    const std::size_t nameOffset = in_.Offset();
    const std::string_view name = in_.String();
    ObjectKind kind = ObjectKind::LevelArray;
    if (name == kLevelClass) kind = ObjectKind::LevelArray;
    else if (name == kEntryClass) kind = ObjectKind::EntryArray;
    else FailAt(nameOffset, "array of unknown class " + Quoted(name));
    RequireLibrary(in_.Offset());
    return kind;
  }

  // Runs until each slot is accounted for. With length 4, a reference, a run of two nulls and
  // another reference give two elements with indexes 0 and 3, and firstNull is 1.
  ParsedArray ArrayElements(std::int32_t length) {
    ParsedArray array;
    array.length = length;
    std::int32_t filled = 0;
    while (filled < length) {
      const std::size_t offset = in_.Offset();
      const std::uint8_t type = in_.Byte();
      switch (static_cast<Record>(type)) {
        case Record::MemberReference: array.elements.push_back({ReferencedId(offset), filled++, offset}); break;
        case Record::ObjectNull: Nulls(array, filled, 1, offset); break;
        case Record::ObjectNullMultiple256: Nulls(array, filled, in_.Byte(), offset); break;
        case Record::ObjectNullMultiple: Nulls(array, filled, in_.Int32(), offset); break;
        // Fills no slot, so `filled` stays put while the cursor moves on.
        case Record::BinaryLibrary: Library(offset); break;
        default:
          FailAt(offset, "slot " + std::to_string(filled) + " of an array of " + std::to_string(length) +
                             " must be a reference or null, found " + RecordName(type));
      }
    }
    return array;
  }

  // A run must cover at least one slot, which also rejects negative counts, and may not pass the
  // end. With 3 of 4 slots filled, a run of 2 fails. This keeps `filled` from ever exceeding the
  // length.
  static void Nulls(ParsedArray& array, std::int32_t& filled, std::int64_t count, std::size_t offset) {
    if (count < 1) FailAt(offset, "run of " + std::to_string(count) + " nulls");
    if (count > array.length - filled)
      FailAt(offset, "run of " + std::to_string(count) + " nulls overruns the array: " +
                         Count(static_cast<std::size_t>(array.length - filled), "slot") + " left of " +
                         std::to_string(array.length));
    if (array.firstNull < 0) {
      array.firstNull = filled;
      array.firstNullOffset = offset;
    }
    filled += static_cast<std::int32_t>(count);
  }

  ByteCursor in_;
  ParsedGraph graph_;
  IdTable<Layout> layouts_;
  std::unordered_set<std::int32_t> libraries_;
};

}  // namespace

std::string_view KindName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::List: return "List<LevelClass>";
    case ObjectKind::Level: return "LevelClass";
    case ObjectKind::Entry: return "LeveledEnemyClass";
    case ObjectKind::LevelArray: return "LevelClass[]";
    case ObjectKind::EntryArray: return "LeveledEnemyClass[]";
    case ObjectKind::EnemyKindValue: return "LeveledEnemyClass+EnemyTypes value";
  }
  return {};
}

// The graph keeps numbers and offsets but no views into `bytes`, so the buffer need only live
// until this returns.
ParsedGraph ParseRecords(std::span<const std::uint8_t> bytes) { return RecordParser(bytes).Run(); }

}  // namespace qm::design_file
