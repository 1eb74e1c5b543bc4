/*
 * Turns the level table into JSON text and back. Writing builds the string by hand, from Document
 * through Level and Entry down to Field, with a Layout choosing the spacing, so the key order is
 * fixed by the code. Reading parses the text under KeyWatch, then TableFrom, LevelFrom and
 * EntryFrom check keys, types and ranges, passing a path along for the messages. A failed check
 * throws a Refusal, which LevelsFromJson catches and returns as text. The two directions name the
 * keys separately, so a new field has to be added to both.
 */
#include "levels/LevelJson.h"

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

namespace qm {
namespace {
using Json = nlohmann::json;

// ---- writing ----

struct Layout {
  const char* colon;
  const char* comma;
  // Puts levels and entries on lines of their own. The separator between them is then a bare
  // comma, not the comma member, which would leave a space at the line's end.
  bool lines;
};

constexpr Layout kCompact{":", ",", false};
constexpr Layout kReadable{": ", ", ", true};

// Neither name nor value is escaped or quoted beyond the name's own quotes, so value must already
// be JSON text. Level uses this to pass a lone "[" and fill in the array afterwards.
void Field(std::string& out, const Layout& layout, const char* name, const std::string& value, bool first = false) {
  if (!first) out += layout.comma;
  out += '"';
  out += name;
  out += '"';
  out += layout.colon;
  out += value;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

void Entry(std::string& out, const Layout& layout, const LeveledEnemyClass& entry) {
  out += '{';
  Field(out, layout, "enemyType", std::to_string(static_cast<int>(entry.enemyType)), true);
  Field(out, layout, "enemyMax", std::to_string(entry.enemyMax));
  Field(out, layout, "spawnPriority", std::to_string(entry.spawnPriority));
  Field(out, layout, "useOnce", Bool(entry.useOnce));
  out += '}';
}

void Level(std::string& out, const Layout& layout, const LevelClass& level) {
  out += '{';
  Field(out, layout, "waveCount", std::to_string(level.waveCount), true);
  Field(out, layout, "startingStarCount", std::to_string(level.startingStarCount));
  Field(out, layout, "maxEnemyCount", std::to_string(level.maxEnemyCount));
  Field(out, layout, "startingEnemyCount", std::to_string(level.startingEnemyCount));
  Field(out, layout, "hasInvert", Bool(level.hasInvert));
  // A level without a table gets null and is finished; otherwise this opens the array that the
  // block below closes. An empty table comes out as [], which keeps it distinct from null when
  // read back.
  Field(out, layout, "enemies", level.enemies ? "[" : "null");
  if (level.enemies) {
    for (std::size_t i = 0; i < level.enemies->size(); ++i) {
      if (i > 0) out += layout.lines ? "," : layout.comma;
      if (layout.lines) out += "\n    ";
      Entry(out, layout, (*level.enemies)[i]);
    }
    // Skipped for an empty table, so that its brackets stay together.
    if (layout.lines && !level.enemies->empty()) out += "\n  ";
    out += ']';
  }
  out += '}';
}

// An empty list gives {"levels":[]} in the compact layout, and {"levels": []} with a newline after
// it in the readable one.
std::string Document(const std::vector<LevelClass>& levels, const Layout& layout) {
  std::string out = "{\"levels\"";
  out += layout.colon;
  out += '[';
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) out += layout.lines ? "," : layout.comma;
    if (layout.lines) out += "\n  ";
    Level(out, layout, levels[i]);
  }
  if (layout.lines && !levels.empty()) out += '\n';
  out += "]}";
  if (layout.lines) out += '\n';
  return out;
}

// ---- reading ----

struct Refusal {
  std::string what;
};

// The deepest a value sits in a level table: an entry's member.
constexpr int kMaxDepth = 5;

// Refuses repeated keys (the parser would silently keep the last) and runaway nesting.
class KeyWatch {
 public:
  // The parser calls this for each event with the current depth. The root is at 0, the levels
  // array at 1, a level at 2, its members at 3, an entry at 4 and its members at 5. A container
  // placed in an entry's member still starts at 5; anything inside it is at 6 and is refused.
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    if (depth > kMaxDepth) throw Refusal{"values nest deeper than a level table does"};
    // One set of keys per open object, innermost last, so the same key may recur in sibling
    // entries or in a nested object but not within one object.
    if (event == Json::parse_event_t::object_start) open_.emplace_back();
    if (event == Json::parse_event_t::object_end && !open_.empty()) open_.pop_back();
    if (event == Json::parse_event_t::key && !open_.empty()) {
      std::string key = parsed.get<std::string>();
      if (!open_.back().insert(key).second) throw Refusal{"the key \"" + key + "\" appears twice in one object"};
    }
    // Returning false would make the parser drop the value, so problems are thrown instead.
    return true;
  }

 private:
  std::vector<std::set<std::string>> open_;
};

// Describes a found value for an error message. Objects and arrays are named by type, which keeps
// the message short and reads correctly with "an" for both; other values are printed and cut after
// 40 bytes. The replace handler keeps dump from throwing on invalid UTF-8.
std::string Shown(const Json& value) {
  if (value.is_structured()) return std::string("an ") + value.type_name();
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Must run before the object is indexed: operator[] on a const Json object has undefined behaviour
// for a missing key. Missing keys are reported before unknown ones, so a misspelt key shows up
// first as the absence of the right one.
template <std::size_t N>
void RequireKeys(const Json& object, const std::string& path, const std::array<const char*, N>& keys) {
  if (!object.is_object()) throw Refusal{path + ": expected an object, found " + Shown(object)};
  for (const char* key : keys)
    if (!object.contains(key)) throw Refusal{path + ": the key \"" + key + "\" is missing"};
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* expected : keys) known = known || key == expected;
    if (!known) throw Refusal{path + ": unknown key \"" + key + "\""};
  }
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so 5 passes the
// first test and -5 the second. 2147483648 is out of range, and 3.0 is a floating-point number;
// both are refused.
std::int32_t Int32(const Json& value, const std::string& path) {
  if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max())
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
  // is_number_integer is also true for unsigned values. Without the exclusion,
  // 18446744073709551615 would be read as the signed value -1 and accepted.
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
      return static_cast<std::int32_t>(number);
  }
  throw Refusal{path + ": expected a 32-bit integer, found " + Shown(value)};
}

// Numbers are not converted: 0 and 1 are refused.
bool Boolean(const Json& value, const std::string& path) {
  if (!value.is_boolean()) throw Refusal{path + ": expected true or false, found " + Shown(value)};
  return value.get<bool>();
}

LeveledEnemyClass EntryFrom(const Json& object, const std::string& path) {
  RequireKeys(object, path, std::array{"enemyType", "enemyMax", "spawnPriority", "useOnce"});
  // Kept as a plain number until IsEnemyType has accepted it, so the cast below cannot produce a
  // kind outside the enumeration.
  const std::int32_t kind = Int32(object["enemyType"], path + ".enemyType");
  if (!IsEnemyType(kind))
    throw Refusal{path + ".enemyType: " + std::to_string(kind) + " is not an enemy kind (0 to " +
                  std::to_string(kEnemyTypeCount - 1) + ")"};
  // The values are matched to members by position. Two of them are plain integers, so swapping
  // enemyMax and spawnPriority would still compile. Braces evaluate left to right, so the first
  // bad member is the one reported.
  return {static_cast<EnemyTypes>(kind), Int32(object["enemyMax"], path + ".enemyMax"),
          Int32(object["spawnPriority"], path + ".spawnPriority"), Boolean(object["useOnce"], path + ".useOnce")};
}

LevelClass LevelFrom(const Json& object, const std::string& path) {
  RequireKeys(object, path,
              std::array{"waveCount", "startingStarCount", "maxEnemyCount", "startingEnemyCount", "hasInvert",
                         "enemies"});
  LevelClass level;
  level.waveCount = Int32(object["waveCount"], path + ".waveCount");
  level.startingStarCount = Int32(object["startingStarCount"], path + ".startingStarCount");
  level.maxEnemyCount = Int32(object["maxEnemyCount"], path + ".maxEnemyCount");
  level.startingEnemyCount = Int32(object["startingEnemyCount"], path + ".startingEnemyCount");
  level.hasInvert = Boolean(object["hasInvert"], path + ".hasInvert");
  const Json& enemies = object["enemies"];
  // The level's enemies keep no value here, which is how a level without a spawn table is told
  // apart from one with an empty table.
  if (enemies.is_null()) return level;
  if (!enemies.is_array())
    throw Refusal{path + ".enemies: expected an array of entries or null, found " + Shown(enemies)};
  // Creates the table before the loop, so that [] yields an empty table and not a missing one.
  level.enemies.emplace();
  level.enemies->reserve(enemies.size());
  for (std::size_t i = 0; i < enemies.size(); ++i)
    level.enemies->push_back(EntryFrom(enemies[i], path + ".enemies[" + std::to_string(i) + "]"));
  return level;
}

std::vector<LevelClass> TableFrom(const Json& root) {
  // RequireKeys would also refuse a root that is not an object, but this message shows the
  // expected shape.
  if (!root.is_object()) throw Refusal{"expected an object {\"levels\": [...]}, found " + Shown(root)};
  RequireKeys(root, "the document", std::array{"levels"});
  const Json& levels = root["levels"];
  if (!levels.is_array()) throw Refusal{"levels: expected an array of levels, found " + Shown(levels)};
  std::vector<LevelClass> table;
  table.reserve(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i)
    table.push_back(LevelFrom(levels[i], "levels[" + std::to_string(i) + "]"));
  return table;
}

}  // namespace

std::string LevelsToJson(const std::vector<LevelClass>& levels) { return Document(levels, kCompact); }

std::string LevelsToReadableJson(const std::vector<LevelClass>& levels) { return Document(levels, kReadable); }

std::optional<std::string> LevelsFromJson(std::string_view text, std::vector<LevelClass>& out) {
  try {
    // KeyWatch carries state between events, so each parse gets a fresh one.
    const Json root = Json::parse(text.begin(), text.end(), KeyWatch{});
    // The assignment happens after the whole table has been built, so a Refusal thrown on the last
    // entry still leaves out as it was.
    out = TableFrom(root);
    return std::nullopt;
  } catch (const Refusal& refusal) {
    // Refusal is not a JSON library exception, so it needs a handler of its own; its text already
    // holds the path.
    return refusal.what;
  } catch (const Json::exception& e) {
    return std::string("not valid JSON: ") + e.what();
  }
}

}  // namespace qm
