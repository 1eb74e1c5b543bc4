// HeadTable: the reader of assets/round/heads.json.
#include "economy/items/HeadTable.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/NameTables.h"
#include "platform/base/Log.h"
#include "platform/base/JsonFields.h"

namespace qm {

namespace {

using Json = JsonFields::Json;

// Works on its own copy of the text; the unsigned char cast keeps std::tolower defined for
// characters that are negative as plain char.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// One head's entry; returns the defaults when it has mistakes (collected in `errors`).
HeadTunables ReadHead(const Json& json, const std::string& path, const HeadTunables& defaults,
                      std::vector<std::string>& errors) {
  JsonFields fields(errors);
  // The list is shared by all heads, so success is judged by whether it grew during this call.
  // Testing it for emptiness would let a mistake in one head reset every head after it.
  const size_t before = errors.size();
  HeadTunables head = defaults;
  if (!fields.IsObject(json, path)) return defaults;
  fields.OnlyKeys(json, path,
                  {"name", "sprite", "speed", "riseMultiplier", "acceleration", "maxHealth", "healthRegenerationTime"});
  const std::string name = fields.RequiredString(json, "name", path);
  // The defaults carry the name expected at this position, so this catches heads listed out of
  // order.
  if (name != defaults.name)
    fields.Error(JsonFields::Join(path, "name"), "is \"" + name + "\", the head here is \"" + defaults.name + "\"");
  head.sprite = fields.String(json, "sprite", path, defaults.sprite);
  head.speed = fields.Number(json, "speed", path, defaults.speed, 0.1f, 100.0f);
  head.riseMultiplier = fields.Number(json, "riseMultiplier", path, defaults.riseMultiplier, 0.0f, 10.0f);
  head.acceleration = fields.Number(json, "acceleration", path, defaults.acceleration, 0.0f, 10.0f);
  // Read as a float to notice fractions: 2.5 differs from its floor of 2, is reported, and the
  // head keeps its default of 3.
  const float hearts = fields.Number(json, "maxHealth", path, static_cast<float>(defaults.maxHealth), 1.0f, 10.0f);
  if (hearts != std::floor(hearts)) fields.Error(JsonFields::Join(path, "maxHealth"), "must be a whole number");
  head.maxHealth = static_cast<int>(hearts);
  head.healthRegenerationTime =
      fields.Number(json, "healthRegenerationTime", path, defaults.healthRegenerationTime, 0.5f, 600.0f);
  // An entry counts as a whole: a wrong name also discards a good speed or sprite beside it.
  return errors.size() == before ? head : defaults;
}

}  // namespace

// Creates the entries in CharacterNames order, the order that Of() and the reader index by. Only
// the name and sprite differ between heads; the numbers come from the initialisers of
// HeadTunables.
HeadTable HeadTable::Defaults() {
  HeadTable table;
  for (int i = 0; i < kHeadCount; ++i) {
    HeadTunables head;
    head.name = EnumName(static_cast<CharacterNames>(i));
    head.sprite = "head_" + Lower(head.name);
    table.heads_.push_back(head);
  }
  return table;
}

HeadTable HeadTable::Load(const std::filesystem::path& file) {
  // Starts complete, so whichever step fails below, there is still an entry for every head to
  // return.
  HeadTable table = Defaults();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(file.string(), ": cannot be read; every head flies with the default tunables");
    return table;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  JsonFields fields(errors);
  const std::optional<Json> root = fields.Parse(text.str());
  if (root && fields.IsObject(*root, "")) {
    fields.OnlyKeys(*root, "", {"heads"});
    auto heads = root->find("heads");
    if (heads == root->end()) {
      fields.Error("heads", "missing");
    } else if (fields.IsArray(*heads, "heads", kHeadCount)) {
      if (heads->size() != static_cast<size_t>(kHeadCount))
        fields.Error("heads", "needs one entry per head, " + std::to_string(kHeadCount));
      // Bounded by both sizes because a wrong count is reported without stopping the read: with
      // seven entries the first seven are still read and the last two heads keep their defaults.
      for (size_t i = 0; i < heads->size() && i < table.heads_.size(); ++i)
        table.heads_[i] = ReadHead((*heads)[i], JsonFields::Index("heads", i), table.heads_[i], errors);
    }
  }
  // Errors are only logged here; the table is returned with the heads that were read correctly,
  // unlike the follower table, which falls back as a whole.
  for (const std::string& error : errors) Log::Error(file.string(), ": ", error);
  return table;
}

const HeadTable& HeadTable::Game() {
  // Loaded once, on the first call, and shared by every later caller.
  static const HeadTable table = Load(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "heads.json");
  return table;
}

const HeadTunables& HeadTable::Of(CharacterNames head) const {
  const int index = static_cast<int>(head);
  // A value outside the heads gets the first head, so a reference can be returned in every case.
  // This needs a table from Defaults() or Load(), since a plainly constructed one has no entries.
  return heads_[index >= 0 && index < kHeadCount ? static_cast<size_t>(index) : 0];
}

}  // namespace qm
