// DesignFileParser: the first pass of reading a design file. It walks the records from the
// header to the end record, accepts only the records a level table is made of, checks each
// class description against the game's member layouts, and keeps every object by id. The
// second pass (DesignFileReader) follows the references from the root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "levels/designfile/IdTable.h"
#include "levels/LevelClass.h"

namespace qm::design_file {

// A reference found in a member or an array slot; id 0 is a null.
struct ObjectRef {
  std::int32_t id = 0;
  std::int32_t index = 0;  // slot in its array
  std::size_t offset = 0;  // where the reference was read
};

enum class ObjectKind : std::uint8_t { List, Level, Entry, LevelArray, EntryArray, EnemyKindValue };

std::string_view KindName(ObjectKind kind);

struct ParsedList {
  ObjectRef items;
  std::int32_t size = 0;
  std::int32_t version = 0;
  std::size_t sizeOffset = 0;
};

struct ParsedLevel {
  LevelClass values;  // every field but the spawn table
  ObjectRef enemies;
};

struct ParsedArray {
  std::int32_t length = 0;
  std::vector<ObjectRef> elements;  // the non-null slots, in order
  std::int32_t firstNull = -1;      // slot of the first null, -1 when none
  std::size_t firstNullOffset = 0;
};

struct ObjectSlot {
  ObjectKind kind;
  std::uint32_t index;  // into the vector of its kind
};

struct ParsedGraph {
  std::int32_t rootId = 0;
  std::vector<ParsedList> lists;
  std::vector<ParsedLevel> levels;
  std::vector<LeveledEnemyClass> entries;
  std::vector<ParsedArray> arrays;
  IdTable<ObjectSlot> objects;
};

// Throws DesignFileFailure (levels/ByteCursor.h) on the first thing that is wrong.
ParsedGraph ParseRecords(std::span<const std::uint8_t> bytes);

}  // namespace qm::design_file
