// NrbfBuilder: writes level design files record by record for tests, so a test can build
// the graphs the game's own writer never makes (shared objects, members in another order,
// other library names) and break any single field of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::test {

// Used both for the library record and inside the type name of the list. A test that wants another
// name has to pass it to each of the two.
inline const std::string kGameAssembly = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// binaryType decides which of the other fields counts: Described writes primitive when it is 0 and
// className otherwise.
struct MemberType {
  std::string name;
  std::uint8_t binaryType;  // 0 primitive, 4 class
  std::uint8_t primitive;   // 1 boolean, 8 int32
  std::string className;
};

// The order matters: values carry no names in the stream, and List writes the items reference, the
// size and the version in this order.
inline std::vector<MemberType> ListMembers() {
  return {{"_items", 4, 0, "LevelClass[]"}, {"_size", 0, 8, ""}, {"_version", 0, 8, ""}};
}
inline std::vector<MemberType> LevelMembers() {
  return {{"waveCount", 0, 8, ""},          {"startingStarCount", 0, 8, ""}, {"maxEnemyCount", 0, 8, ""},
          {"startingEnemyCount", 0, 8, ""}, {"hasInvert", 0, 1, ""},         {"enemies", 4, 0, "LeveledEnemyClass[]"}};
}
// enemyType comes first and is an object, so its record or a reference to it must be written
// before EntryValues adds the other three.
inline std::vector<MemberType> EntryMembers() {
  return {{"enemyType", 4, 0, "LeveledEnemyClass+EnemyTypes"},
          {"enemyMax", 0, 8, ""},
          {"spawnPriority", 0, 8, ""},
          {"useOnce", 0, 1, ""}};
}
// An enum is stored as an object with a single int member.
inline std::vector<MemberType> EnemyKindMembers() { return {{"value__", 0, 8, ""}}; }

// Each call appends to the bytes and returns the builder, so the order of a chain is the order in
// the file. Ids, counts and lengths are not checked against each other, which lets a test write a
// graph that does not fit together.
class NrbfBuilder {
 public:
  NrbfBuilder& Byte(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  // Writes the lowest byte first, so 258 becomes 02 01 00 00. The cast to unsigned makes the shift
  // well defined for negative values, and -1 gives four ff bytes.
  NrbfBuilder& Int32(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
    return *this;
  }
  // The length comes first in groups of seven bits, lowest group first, with the high bit set
  // while more follow: 200 is written as c8 01. It counts bytes, not characters. The loop runs at
  // least once, so an empty text still gets its zero length.
  NrbfBuilder& String(std::string_view text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    do {
      const std::uint8_t group = length & 0x7f;
      length >>= 7;
      Byte(length ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (length);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }

  // The default root is 1, the id that List gives its object.
  NrbfBuilder& Header(std::int32_t rootId = 1) { return Byte(0x00).Int32(rootId).Int32(-1).Int32(1).Int32(0); }
  // The other methods refer to library 2 unless told otherwise, so a plain file needs a library
  // record with that id.
  NrbfBuilder& Library(std::int32_t id, std::string_view name = kGameAssembly) { return Byte(0x0c).Int32(id).String(name); }
  NrbfBuilder& End() { return Byte(0x0b); }
  // Zero stands for null here and so cannot serve as the id of an object.
  NrbfBuilder& Reference(std::int32_t id) { return id == 0 ? Byte(0x0a) : Byte(0x09).Int32(id); }

  // A class record with its description; `record` 0x04 (system class) omits the library.
  NrbfBuilder& Described(std::uint8_t record, std::int32_t id, std::string_view name,
                         const std::vector<MemberType>& members, std::int32_t library = 2) {
    // The format groups the description: all names, then all type bytes, then the details of each
    // type, hence three passes over the members. The values are not written here; the caller adds
    // them next, in member order.
    Byte(record).Int32(id).String(name).Int32(static_cast<std::int32_t>(members.size()));
    for (const MemberType& m : members) String(m.name);
    for (const MemberType& m : members) Byte(m.binaryType);
    for (const MemberType& m : members) {
      if (m.binaryType == 0) Byte(m.primitive);
      else String(m.className).Int32(library);
    }
    if (record == 0x05) Int32(library);
    return *this;
  }
  // Reuses the description of an earlier object, named by metadataId, so only the values follow.
  NrbfBuilder& WithId(std::int32_t id, std::int32_t metadataId) { return Byte(0x01).Int32(id).Int32(metadataId); }

  NrbfBuilder& List(std::int32_t itemsId, std::int32_t size, std::int32_t version,
                    std::string_view assembly = kGameAssembly) {
    // The size is written as given and not taken from the array, so the two can be made to
    // disagree.
    Described(0x04, 1, "System.Collections.Generic.List`1[[LevelClass, " + std::string(assembly) + "]]", ListMembers());
    return Reference(itemsId).Int32(size).Int32(version);
  }
  // A single-dimension array of class references; 0 in `slots` is a single null.
  NrbfBuilder& Array(std::int32_t id, std::string_view elementClass, const std::vector<std::int32_t>& slots,
                     std::int32_t library = 2) {
    // After the id come the shape (0, single-dimension), the rank 1, the length and the element
    // type 4, a class.
    Byte(0x07).Int32(id).Byte(0).Int32(1).Int32(static_cast<std::int32_t>(slots.size())).Byte(4);
    String(elementClass).Int32(library);
    for (std::int32_t slot : slots) Reference(slot);
    return *this;
  }
  // Level members in the game's order: four numbers, the flag, then the spawn table.
  NrbfBuilder& LevelValues(std::int32_t first, bool hasInvert, std::int32_t enemiesId) {
    // The four numbers count up from first: 10 gives 10, 11, 12 and 13, so members read in the
    // wrong order show up.
    for (std::int32_t i = 0; i < 4; ++i) Int32(first + i);
    return Byte(hasInvert ? 1 : 0).Reference(enemiesId);
  }
  NrbfBuilder& EntryValues(std::int32_t max, std::int32_t priority, bool useOnce) {
    return Int32(max).Int32(priority).Byte(useOnce ? 1 : 0);
  }
  NrbfBuilder& EnemyKindDescribed(std::int32_t id, std::int32_t kind, std::int32_t library = 2) {
    return Described(0x05, id, "LeveledEnemyClass+EnemyTypes", EnemyKindMembers(), library).Int32(kind);
  }
  NrbfBuilder& EnemyKindWithId(std::int32_t id, std::int32_t metadataId, std::int32_t kind) {
    return WithId(id, metadataId).Int32(kind);
  }

  // Public so that a test can take the result or change single bytes of it.
  std::vector<std::uint8_t> bytes;
};

}  // namespace qm::test
