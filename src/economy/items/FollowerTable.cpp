// FollowerTable: the built-in follower table and the reader of assets/round/followers.json.
#include "economy/items/FollowerTable.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/Enumerations.h"
#include "core/NameTables.h"
#include "platform/base/Log.h"
#include "platform/base/JsonFields.h"

namespace qm {

namespace {

using Kind = FollowerDescriptionLine::Kind;
using Op = StatChange::Op;

// The reader indexes the built-in entries by position in the file, so this must equal the number
// of entries BuiltIn() makes.
constexpr int kFollowerCount = 10;

// Links a key of the JSON file to the operation it selects. Op::None has no key: a follower
// without a change leaves out the whole "regeneration" or "speed" object.
struct OpName {
  const char* key;
  Op op;
};
constexpr OpName kOps[] = {{"minusSeconds", Op::MinusSeconds},
                           {"times", Op::Times},
                           {"minusFraction", Op::MinusFraction},
                           {"plusFraction", Op::PlusFraction}};

// Links a JSON key to a line kind; the same three keys serve the "phrases" object and the lines of
// a description.
struct KindName {
  const char* key;
  Kind kind;
};
constexpr KindName kKinds[] = {{"regeneration", Kind::Regeneration}, {"heart", Kind::Heart}, {"speed", Kind::Speed}};

// The enum's numeric value is the slot in `phrases_`, which has three places, so adding a Kind
// also means enlarging that array.
size_t KindIndex(Kind kind) { return static_cast<size_t>(kind); }

// Builds one built-in entry. The sprite name is derived from the follower's name, as "follower_"
// plus the name in lower case, so renaming a follower in the name table also changes the sprite
// looked for.
FollowerEntry Entry(FollowerNames follower, int hearts, StatChange regeneration, StatChange speed,
                    std::vector<FollowerDescriptionLine> description) {
  FollowerEntry entry;
  entry.name = GetFollowerName(follower);
  entry.sprite = "follower_" + entry.name;
  // The cast to unsigned char matters because std::tower's relative, std::tolower, is undefined
  // for negative values, which a plain char can hold.
  for (char& c : entry.sprite) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  entry.extraHearts = hearts;
  entry.regeneration = regeneration;
  entry.speed = speed;
  entry.description = std::move(description);
  return entry;
}

// `ok` reports only whether the file opened. An empty file therefore gives true and an empty
// string, and it is left to the JSON parser to judge the text.
std::string ReadText(const std::filesystem::path& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// MinusSeconds takes the amount off directly, while the fraction operations scale it by the value
// itself. Starting from 12, MinusSeconds 1.28 gives 10.72, Times 0.72 gives 8.64, MinusFraction
// 0.35 gives 7.8 and PlusFraction 0.12 gives 13.44.
float StatChange::Apply(float value) const {
  switch (op) {
    case Op::None: return value;
    case Op::MinusSeconds: return value - amount;
    case Op::Times: return value * amount;
    case Op::MinusFraction: return value - amount * value;
    case Op::PlusFraction: return value + amount * value;
  }
  return value;
}

// Makes a fresh, complete table on each call. Load relies on this twice: as the base the file is
// read over, and as the clean replacement when the file has mistakes.
FollowerTable FollowerTable::BuiltIn() {
  const StatChange none;
  auto change = [](Op op, float amount, bool logged = true) { return StatChange{op, amount, logged}; };
  auto line = [](Kind kind, std::string value) { return FollowerDescriptionLine{kind, std::move(value)}; };
  FollowerTable table;
  table.phrases_[KindIndex(Kind::Regeneration)] = {"Item Selection/Follower Description/Health Regeneration Time",
                                                   "SSSS"};
  table.phrases_[KindIndex(Kind::Heart)] = {"Item Selection/Follower Description/Plus N Max Heart", "NNNN"};
  table.phrases_[KindIndex(Kind::Speed)] = {"Item Selection/Follower Description/Plus N Speed", "NNNN"};
  using F = FollowerNames;
  // Entries must stand in FollowerNames order, because Find() uses the enum value as the index.
  // The card texts are written by hand and not computed from the changes, so the two have to be
  // edited together: Pirate's factor 0.72 is the "-28%" on its card.
  table.entries_ = {
      Entry(F::Alien, 0, change(Op::MinusSeconds, 1.28f), none, {line(Kind::Regeneration, "-1.28s")}),
      Entry(F::Happy, 1, none, none, {line(Kind::Heart, "+1")}),
      Entry(F::Pirate, 1, change(Op::Times, 0.72f), none,
            {line(Kind::Regeneration, "-28%"), line(Kind::Heart, "+1")}),
      Entry(F::Ghost, 1, change(Op::MinusSeconds, 0.45f), none,
            {line(Kind::Heart, "+1"), line(Kind::Regeneration, "-0.45s")}),
      Entry(F::Cool, 0, none, change(Op::PlusFraction, 0.12f), {line(Kind::Speed, "+12%")}),
      Entry(F::Devil, 1, change(Op::MinusFraction, 0.55f), none, {line(Kind::Regeneration, "-55%")}),
      Entry(F::Cute, 0, change(Op::MinusSeconds, 0.3888f), none, {line(Kind::Regeneration, "-3.888s")}),
      Entry(F::Poop, 1, none, change(Op::MinusFraction, 0.35f),
            {line(Kind::Speed, "-35%"), line(Kind::Heart, "+1")}),
      Entry(F::Kiss, 0, change(Op::MinusFraction, 0.35f), change(Op::PlusFraction, 0.2f, false),
            {line(Kind::Regeneration, "-35%"), line(Kind::Speed, "+20%")}),
      Entry(F::Dumb, 1, none, change(Op::PlusFraction, 0.2659f),
            {line(Kind::Speed, "+26.59%"), line(Kind::Heart, "+1")}),
  };
  return table;
}

const FollowerEntry* FollowerTable::Find(int follower) const {
  // The returned pointer leads into this table's own vector, so it is good only while the table
  // lives.
  if (follower < 0 || follower >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<size_t>(follower)];
}

const FollowerPhrase& FollowerTable::Phrase(Kind kind) const { return phrases_[KindIndex(kind)]; }

// Reads the file field by field, collecting every mistake with its place in the file.
class FollowerTableReader {
 public:
  using Json = JsonFields::Json;

  // Mistakes go into the caller's list and Read() returns nothing, so the caller learns of failure
  // only by looking at that list afterwards.
  explicit FollowerTableReader(std::vector<std::string>& errors) : fields_(errors) {}

  void Read(const Json& root, FollowerTable& table) {
    if (!fields_.IsObject(root, "")) return;
    fields_.OnlyKeys(root, "", {"phrases", "followers"});
    // The phrases are optional: without them the table keeps the built-in ones it came with. The
    // followers are required.
    if (auto it = root.find("phrases"); it != root.end()) ReadPhrases(*it, table);
    auto followers = root.find("followers");
    if (followers == root.end()) return fields_.Error("followers", "missing");
    if (!fields_.IsArray(*followers, "followers", kFollowerCount)) return;
    // Must come before the loop, which writes to `table.entries_[i]` without a bounds check and
    // relies on the file having exactly as many entries as the table.
    if (followers->size() != kFollowerCount)
      return fields_.Error("followers", "needs one entry per follower, " + std::to_string(kFollowerCount));
    for (size_t i = 0; i < followers->size(); ++i)
      ReadFollower((*followers)[i], JsonFields::Index("followers", i), static_cast<int>(i),
                   table.entries_[i]);
  }

 private:
  void ReadPhrases(const Json& phrases, FollowerTable& table) {
    if (!fields_.IsObject(phrases, "phrases")) return;
    fields_.OnlyKeys(phrases, "phrases", {"regeneration", "heart", "speed"});
    for (const KindName& kind : kKinds) {
      auto it = phrases.find(kind.key);
      // A kind left out keeps its built-in phrase, but one that is present has to give both the
      // phrase and the placeholder.
      if (it == phrases.end()) continue;
      const std::string path = JsonFields::Join("phrases", kind.key);
      if (!fields_.IsObject(*it, path)) continue;
      fields_.OnlyKeys(*it, path, {"phrase", "placeholder"});
      FollowerPhrase& phrase = table.phrases_[KindIndex(kind.kind)];
      phrase.phrase = fields_.RequiredString(*it, "phrase", path);
      phrase.placeholder = fields_.RequiredString(*it, "placeholder", path);
    }
  }

  void ReadFollower(const Json& json, const std::string& path, int index, FollowerEntry& entry) {
    if (!fields_.IsObject(json, path)) return;
    fields_.OnlyKeys(json, path, {"name", "sprite", "hearts", "regeneration", "speed", "description"});
    // The position in the array decides which follower an entry belongs to; the name in the file
    // is only a cross-check that catches entries swapped or inserted in the wrong place.
    const std::string expected = GetFollowerName(static_cast<FollowerNames>(index));
    const std::string name = fields_.RequiredString(json, "name", path);
    if (name != expected)
      fields_.Error(JsonFields::Join(path, "name"), "is \"" + name + "\", the follower here is \"" + expected + "\"");
    entry.name = expected;
    // A missing sprite keeps the built-in one already in the entry. Hearts and the two changes
    // below do not work this way: left out, they become zero and no change.
    entry.sprite = fields_.String(json, "sprite", path, entry.sprite);
    // Read as a float so that a fraction can be noticed instead of silently cut: 1.5 casts to 1,
    // the two differ, and the mistake is reported.
    const float hearts = fields_.Number(json, "hearts", path, 0.0f, 0.0f, 5.0f);
    if (hearts != static_cast<float>(static_cast<int>(hearts)))
      fields_.Error(JsonFields::Join(path, "hearts"), "must be a whole number");
    entry.extraHearts = static_cast<int>(hearts);
    entry.regeneration = ReadChange(json, "regeneration", path);
    entry.speed = ReadChange(json, "speed", path);
    entry.description = ReadDescription(json, path);
  }

  StatChange ReadChange(const Json& json, const char* key, const std::string& parent) {
    auto it = json.find(key);
    // No key means no change at all, not the built-in change: an Alien entry without
    // "regeneration" loses its 1.28 seconds.
    if (it == json.end()) return {};
    const std::string path = JsonFields::Join(parent, key);
    if (!fields_.IsObject(*it, path)) return {};
    fields_.OnlyKeys(*it, path, {"minusSeconds", "times", "minusFraction", "plusFraction", "log"});
    StatChange change;
    // Counts the operations named, since an object with none or with several has no clear meaning.
    // With several, the last one in kOps order stays in `change`, but the error reported below
    // makes Load drop the table.
    int found = 0;
    for (const OpName& op : kOps) {
      if (!it->contains(op.key)) continue;
      ++found;
      change.op = op.op;
      change.amount = fields_.RequiredNumber(*it, op.key, path, -100.0f, 100.0f);
    }
    if (found != 1) fields_.Error(path, "needs exactly one of minusSeconds, times, minusFraction, plusFraction");
    change.logged = fields_.Bool(*it, "log", path, true);
    return change;
  }

  std::vector<FollowerDescriptionLine> ReadDescription(const Json& json, const std::string& parent) {
    std::vector<FollowerDescriptionLine> lines;
    auto it = json.find("description");
    const std::string path = JsonFields::Join(parent, "description");
    if (it == json.end()) {
      fields_.Error(path, "missing");
      return lines;
    }
    if (!fields_.IsArray(*it, path, 4)) return lines;
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& item = (*it)[i];
      const std::string itemPath = JsonFields::Index(path, i);
      if (!fields_.IsObject(item, itemPath)) continue;
      // With exactly one key in the item, the loop below can add at most one line, and the lines
      // keep the order of the file.
      if (item.size() != 1) {
        fields_.Error(itemPath, "needs exactly one of regeneration, heart, speed");
        continue;
      }
      bool known = false;
      for (const KindName& kind : kKinds)
        if (item.contains(kind.key)) {
          known = true;
          lines.push_back({kind.kind, fields_.RequiredString(item, kind.key, itemPath)});
        }
      // Reached with a single key that matches no kind, such as a misspelled one.
      if (!known) fields_.Error(itemPath, "needs exactly one of regeneration, heart, speed");
    }
    return lines;
  }

  JsonFields fields_;
};

FollowerTable FollowerTable::Load(const std::filesystem::path& file) {
  bool opened = false;
  const std::string text = ReadText(file, opened);
  if (!opened) {
    Log::Error(file.string(), ": cannot be read; the built-in follower table is used");
    return BuiltIn();
  }
  std::vector<std::string> errors;
  // The file is read over a built-in table, so the optional parts it leaves out already have their
  // values.
  FollowerTable table = BuiltIn();
  JsonFields fields(errors);
  // The parser and the reader share one error list, so broken JSON and wrong fields are both
  // caught by the single test that follows.
  if (auto root = fields.Parse(text)) FollowerTableReader(errors).Read(*root, table);
  if (errors.empty()) return table;
  for (const std::string& error : errors) Log::Error(file.string(), ": ", error);
  Log::Error(file.string(), ": the built-in follower table is used instead");
  // Builds a new table because `table` may already be partly overwritten; one mistake in one
  // follower rejects the whole file, so the values of file and built-in never mix after an error.
  return BuiltIn();
}

const FollowerTable& FollowerTable::Game() {
  // A function-local static is initialised once, even when threads race to the first call. Later
  // edits to the file are not seen until the program starts again.
  static const FollowerTable table = Load(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "followers.json");
  return table;
}

}  // namespace qm
