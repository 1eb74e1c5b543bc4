// DesignFileFormat: the record kinds, type codes, class names and member layouts of the
// level design file (a .NET binary-serialised List<LevelClass>). The writer and the reader
// share these tables, so the members are described in one place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qm::design_file {

enum class Record : std::uint8_t {
  SerializedStreamHeader = 0x00,
  ClassWithId = 0x01,
  SystemClassWithMembers = 0x02,
  ClassWithMembers = 0x03,
  SystemClassWithMembersAndTypes = 0x04,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  BinaryArray = 0x07,
  MemberPrimitiveTyped = 0x08,
  MemberReference = 0x09,
  ObjectNull = 0x0a,
  MessageEnd = 0x0b,
  BinaryLibrary = 0x0c,
  ObjectNullMultiple256 = 0x0d,
  ObjectNullMultiple = 0x0e,
  ArraySinglePrimitive = 0x0f,
  ArraySingleObject = 0x10,
  ArraySingleString = 0x11,
  MethodCall = 0x15,
  MethodReturn = 0x16,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

// The only array shape the table uses: one dimension, counted from 0.
inline constexpr std::uint8_t kSingleArray = 0;

inline constexpr std::int32_t kHeaderRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// The game's own assembly, as the reference files name it.
inline constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[LevelClass";
inline constexpr std::string_view kLevelClass = "LevelClass";
inline constexpr std::string_view kLevelArray = "LevelClass[]";
inline constexpr std::string_view kEntryClass = "LeveledEnemyClass";
inline constexpr std::string_view kEntryArray = "LeveledEnemyClass[]";
inline constexpr std::string_view kEnemyTypesClass = "LeveledEnemyClass+EnemyTypes";
inline constexpr std::string_view kEnumValueMember = "value__";

// The classes of the graph.
enum class ClassKind : std::uint8_t { List, Level, Entry, EnemyKind };

// How one member is stored: a primitive, a reference to an object of a named class, or
// (the enemy kind) an enumeration value written in place.
struct MemberLayout {
  std::string_view name;
  BinaryType type;
  PrimitiveType primitive;      // for BinaryType::Primitive
  std::string_view className;   // for BinaryType::Class
};

inline constexpr std::array<MemberLayout, 3> kListMembers{{
    {"_items", BinaryType::Class, PrimitiveType::Int32, kLevelArray},
    {"_size", BinaryType::Primitive, PrimitiveType::Int32, {}},
    {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}},
}};

inline constexpr std::array<MemberLayout, 6> kLevelMembers{{
    {"waveCount", BinaryType::Primitive, PrimitiveType::Int32, {}},
    {"startingStarCount", BinaryType::Primitive, PrimitiveType::Int32, {}},
    {"maxEnemyCount", BinaryType::Primitive, PrimitiveType::Int32, {}},
    {"startingEnemyCount", BinaryType::Primitive, PrimitiveType::Int32, {}},
    {"hasInvert", BinaryType::Primitive, PrimitiveType::Boolean, {}},
    {"enemies", BinaryType::Class, PrimitiveType::Int32, kEntryArray},
}};

inline constexpr std::array<MemberLayout, 4> kEntryMembers{{
    {"enemyType", BinaryType::Class, PrimitiveType::Int32, kEnemyTypesClass},
    {"enemyMax", BinaryType::Primitive, PrimitiveType::Int32, {}},
    {"spawnPriority", BinaryType::Primitive, PrimitiveType::Int32, {}},
    {"useOnce", BinaryType::Primitive, PrimitiveType::Boolean, {}},
}};

inline constexpr std::array<MemberLayout, 1> kEnemyKindMembers{{
    {kEnumValueMember, BinaryType::Primitive, PrimitiveType::Int32, {}},
}};

// The largest member count of the four classes.
inline constexpr std::size_t kMaxMembers = kLevelMembers.size();

inline std::span<const MemberLayout> MembersOf(ClassKind kind) {
  switch (kind) {
    case ClassKind::List: return kListMembers;
    case ClassKind::Level: return kLevelMembers;
    case ClassKind::Entry: return kEntryMembers;
    case ClassKind::EnemyKind: return kEnemyKindMembers;
  }
  return {};
}

inline std::string_view DisplayName(ClassKind kind) {
  switch (kind) {
    case ClassKind::List: return "List<LevelClass>";
    case ClassKind::Level: return kLevelClass;
    case ClassKind::Entry: return kEntryClass;
    case ClassKind::EnemyKind: return kEnemyTypesClass;
  }
  return {};
}

}  // namespace qm::design_file
