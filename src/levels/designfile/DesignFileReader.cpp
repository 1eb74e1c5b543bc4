/*
 * Turns the bytes of a design file into a LevelDesignData in two stages. ParseRecords first
 * collects the objects into a graph, then TableBuilder starts at the root list and follows ids to
 * its array, its levels, their spawn tables and the entries. References below the root are
 * resolved by Find, which also checks the kind of object they land on. The checks rely on FailAt
 * not returning, since the code after a check uses what it has just established.
 */
#include "levels/designfile/DesignFileReader.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "levels/designfile/ByteCursor.h"
#include "levels/designfile/DesignFileParser.h"

namespace qm {
namespace {
using namespace design_file;

// Shared objects are copied wherever they are referenced, so a small file could otherwise
// unfold into a huge table; no designed table comes near this.
constexpr std::size_t kMaxLevelsAndEntries = std::size_t{1} << 22;

// Follows the references from the root and builds the table, checking that every
// reference lands on an object of the class its place asks for.
class TableBuilder {
 public:
  // Keeps a reference to the graph, so the graph has to outlive the builder.
  explicit TableBuilder(const ParsedGraph& graph) : graph_(graph) {}

  LevelDesignData Build() {
    const ParsedList& list = Root();
    // Id 0 stands for a null reference. Level accepts one for a missing spawn table, but without
    // the array there is nothing to read levels from.
    if (list.items.id == 0) FailAt(list.items.offset, "the list has no array of levels (its _items is null)");
    const ParsedArray& items = graph_.arrays[Find(list.items, ObjectKind::LevelArray, "the list's _items").index];
    // Must pass before the levels are built. With a count of 3, an array length of 4, levels in
    // slots 0 to 2 and the first null in slot 3, the checks pass and the result has three levels
    // and a capacity of 4.
    CheckCount(list, items);
    LevelDesignData data;
    data.levels.reserve(items.elements.size());
    for (const ObjectRef& slot : items.elements) data.levels.push_back(Level(slot));
    data.capacity = items.length;
    data.version = list.version;
    return data;
  }

 private:
  const ParsedList& Root() {
    const ObjectSlot* found = graph_.objects.Find(graph_.rootId);
    // Byte 1 is where the header's root id starts, right after the record type byte.
    if (!found) FailAt(1, "the root object " + std::to_string(graph_.rootId) + " is not in the file");
    if (found->kind != ObjectKind::List)
      FailAt(1, "the root object " + std::to_string(graph_.rootId) + " is a " + std::string(KindName(found->kind)) +
                    ", not a List<LevelClass>");
    return graph_.lists[found->index];
  }

  static void CheckCount(const ParsedList& list, const ParsedArray& items) {
    if (list.size < 0) FailAt(list.sizeOffset, "negative level count " + std::to_string(list.size));
    if (list.size > items.length)
      FailAt(list.sizeOffset, "the list counts " + std::to_string(list.size) + " levels but its array has only " +
                                  std::to_string(items.length) + (items.length == 1 ? " slot" : " slots"));
    for (const ObjectRef& slot : items.elements)
      if (slot.index >= list.size)
        FailAt(slot.offset, "slot " + std::to_string(slot.index) + " lies past the list's count of " +
                                std::to_string(list.size) + " but holds a level");
    // Looking at the first null is enough: if it lies at or past the count, the later ones do too,
    // and those slots are spare capacity.
    if (items.firstNull >= 0 && items.firstNull < list.size)
      FailAt(items.firstNullOffset, "level " + std::to_string(items.firstNull) + " of the list is null");
  }

  // `place` names where the reference stands; `slot` is added when it is an array slot.
  const ObjectSlot& Find(const ObjectRef& ref, ObjectKind expected, std::string_view placeName, bool inArray = false) {
    const ObjectSlot* found = graph_.objects.Find(ref.id);
    // The kind has to match before the index is used, because an index has meaning only within the
    // graph's vector for that kind.
    if (found && found->kind == expected) return *found;
    std::string place(placeName);
    if (inArray) place.append(" ").append(std::to_string(ref.index));
    if (!found)
      FailAt(ref.offset, place + " refers to object " + std::to_string(ref.id) + ", which the file does not hold");
    FailAt(ref.offset, place + " refers to object " + std::to_string(ref.id) + ", a " +
                           std::string(KindName(found->kind)) + ", where a " +
                           std::string(KindName(expected)) + " belongs");
  }

  LevelClass Level(const ObjectRef& slot) {
    Count(slot.offset);
    const ParsedLevel& parsed = graph_.levels[Find(slot, ObjectKind::Level, "level", true).index];
    LevelClass level = parsed.values;
    // A table without entries becomes a present but empty vector, which stays distinct from a
    // level that has no table.
    if (parsed.enemies.id != 0) level.enemies = SpawnTable(parsed.enemies);
    return level;
  }

  std::vector<LeveledEnemyClass> SpawnTable(const ObjectRef& ref) {
    const ParsedArray& table = graph_.arrays[Find(ref, ObjectKind::EntryArray, "LevelClass.enemies").index];
    // A list may have null slots past its count, but a spawn table has no separate count, so one
    // null anywhere in it is refused.
    if (table.firstNull >= 0)
      FailAt(table.firstNullOffset, "entry " + std::to_string(table.firstNull) + " of a spawn table is null");
    std::vector<LeveledEnemyClass> entries;
    entries.reserve(table.elements.size());
    for (const ObjectRef& slot : table.elements) {
      Count(slot.offset);
      entries.push_back(graph_.entries[Find(slot, ObjectKind::Entry, "spawn table entry", true).index]);
    }
    return entries;
  }

  void Count(std::size_t offset) {
    // Levels and entries share this counter, and references are counted, not distinct objects:
    // 1000 levels sharing one table of 5000 entries would need 5001000 and are stopped at number
    // 4194305.
    if (++built_ > kMaxLevelsAndEntries)
      FailAt(offset, "the table unfolds into more than " + std::to_string(kMaxLevelsAndEntries) +
                         " levels and entries");
  }

  const ParsedGraph& graph_;
  std::size_t built_ = 0;
};

}  // namespace

std::string DesignFileError::Message() const {
  // Room for "0x", the 16 digits of a 64-bit offset and the terminator.
  char hex[24];
  std::snprintf(hex, sizeof hex, "0x%zx", offset);
  return what + " at byte " + std::to_string(offset) + " (" + hex + ")";
}

std::optional<DesignFileError> ReadDesignFile(std::span<const std::uint8_t> bytes, LevelDesignData& out) {
  try {
    const ParsedGraph graph = ParseRecords(bytes);
    // Build returns a separate value, so a failure inside it is thrown before the assignment
    // touches `out`.
    out = TableBuilder(graph).Build();
    return std::nullopt;
  } catch (const DesignFileFailure& failure) {
    return failure.error;
  }
}

}  // namespace qm
