// Reads assets/audio/mixer.json into a MixerConfig and checks that it hangs together.
#include <set>

#include "platform/audio/Decibels.h"
#include "platform/base/JsonFields.h"
#include "platform/audio/MixerConfig.h"

namespace qm {
namespace {

using Json = JsonFields::Json;

constexpr size_t kMaxGroups = 64;

// Builds config_ section by section while fields_ gathers the problems, so one pass can report
// several mistakes at once. A section may hold half-valid entries after an error; that is harmless
// only because Read hands out config_ after a final ok() check.
class MixerConfigReader {
 public:
  explicit MixerConfigReader(std::vector<std::string>& errors) : fields_(errors) {}

  std::optional<MixerConfig> Read(std::string_view text) {
    const std::optional<Json> root = fields_.Parse(text);
    if (!root || !fields_.IsObject(*root, "")) return std::nullopt;
    fields_.OnlyKeys(*root, "", {"groups", "exposed", "mixers"});
    ReadGroups(*root);
    // Exposed parameters and mixers look groups up by name, so reading them against a broken group
    // list would only add follow-on errors.
    if (!fields_.ok()) return std::nullopt;
    ReadExposed(*root);
    ReadMixers(*root);
    if (!fields_.ok()) return std::nullopt;
    return config_;
  }

 private:
  // Searches the groups read so far. The pointer leads into config_.groups and would dangle after
  // a push_back, so ReadGroup only tests it for null; the later sections may hold on to it because
  // the list no longer grows.
  const MixerGroupConfig* Group(std::string_view name) const {
    for (const MixerGroupConfig& group : config_.groups)
      if (group.name == name) return &group;
    return nullptr;
  }

  void ReadGroups(const Json& root) {
    const auto found = root.find("groups");
    if (found == root.end()) {
      fields_.Error("groups", "missing");
      return;
    }
    if (!fields_.IsArray(*found, "groups", kMaxGroups)) return;
    if (found->empty()) fields_.Error("groups", "needs at least the root group");
    for (size_t i = 0; i < found->size(); ++i) {
      const std::string path = JsonFields::Index("groups", i);
      if (fields_.IsObject((*found)[i], path)) ReadGroup((*found)[i], path, i == 0);
    }
  }

  // Checks one group against those already stored. Since it is appended last, it cannot match
  // itself: a group naming itself as parent is rejected like any unknown parent. Every accepted
  // parent therefore sits at a lower index, which rules out cycles.
  void ReadGroup(const Json& value, const std::string& path, bool first) {
    fields_.OnlyKeys(value, path, {"name", "parent", "volume", "lowPass", "dcBlocker"});
    MixerGroupConfig group;
    group.name = fields_.RequiredString(value, "name", path);
    group.parent = fields_.String(value, "parent", path, "");
    group.volume = fields_.Number(value, "volume", path, 0.0f, kSilentDecibels, kLoudestDecibels);
    group.dcBlocker = fields_.Bool(value, "dcBlocker", path, false);
    // Tests contains so that this message is for a name that is present but empty, not for a
    // missing one.
    if (group.name.empty() && value.contains("name")) fields_.Error(JsonFields::Join(path, "name"), "is empty");
    if (Group(group.name)) fields_.Error(JsonFields::Join(path, "name"), "\"" + group.name + "\" is used twice");
    if (first && !group.parent.empty())
      fields_.Error(JsonFields::Join(path, "parent"), "the first group is the root and has no parent");
    if (!first && group.parent.empty())
      fields_.Error(JsonFields::Join(path, "parent"), "missing (only the first group is the root)");
    if (!first && !group.parent.empty() && !Group(group.parent))
      fields_.Error(JsonFields::Join(path, "parent"),
                    "no group \"" + group.parent + "\" above this one (parents come before their children)");
    if (const auto lowPass = value.find("lowPass"); lowPass != value.end()) {
      const std::string lowPassPath = JsonFields::Join(path, "lowPass");
      if (fields_.IsObject(*lowPass, lowPassPath)) {
        fields_.OnlyKeys(*lowPass, lowPassPath, {"cutoff", "resonance"});
        // A lowPass object without a cutoff still gives the group a filter, at 22000 Hz, so the
        // group can have its cutoff exposed or set by a snapshot.
        group.lowPass = fields_.Number(*lowPass, "cutoff", lowPassPath, 22000.0f, 10.0f, 22000.0f);
        group.resonance = fields_.Number(*lowPass, "resonance", lowPassPath, 0.707f, 0.1f, 10.0f);
      }
    }
    // Stored even when a check above failed, so children naming this group as parent do not raise
    // errors of their own.
    config_.groups.push_back(std::move(group));
  }

  // Turns a property name into its enum value for this group. Cutoff is accepted only where the
  // group has a low-pass; otherwise the error is recorded at path and nothing is returned.
  std::optional<GroupProperty> Property(const std::string& name, const MixerGroupConfig& group,
                                        const std::string& path) {
    if (name == "volume") return GroupProperty::Volume;
    if (name == "cutoff") {
      if (group.lowPass) return GroupProperty::Cutoff;
      fields_.Error(path, "group \"" + group.name + "\" has no lowPass, so no cutoff");
      return std::nullopt;
    }
    fields_.Error(path, "unknown property \"" + name + "\" (expected volume or cutoff)");
    return std::nullopt;
  }

  void ReadExposed(const Json& root) {
    const auto found = root.find("exposed");
    if (found == root.end() || !fields_.IsObject(*found, "exposed")) return;
    for (const auto& [name, value] : found->items()) {
      if (JsonFields::IsComment(name)) continue;
      const std::string path = JsonFields::Join("exposed", name);
      if (!fields_.IsObject(value, path)) continue;
      fields_.OnlyKeys(value, path, {"group", "property"});
      ExposedParameterConfig parameter;
      parameter.name = name;
      parameter.group = fields_.RequiredString(value, "group", path);
      const MixerGroupConfig* group = Group(parameter.group);
      if (!group) {
        // An empty name skips this message, which would have no group to name.
        if (!parameter.group.empty())
          fields_.Error(JsonFields::Join(path, "group"), "no group \"" + parameter.group + "\"");
        continue;
      }
      // With a bad property the parameter keeps Volume and is still stored, but the recorded error
      // makes Read drop the whole config.
      if (auto property = Property(fields_.String(value, "property", path, "volume"), *group,
                                   JsonFields::Join(path, "property")))
        parameter.property = *property;
      config_.exposed.push_back(std::move(parameter));
    }
  }

  // The mixer a group belongs to: the nearest mixer root at or above it.
  std::string MixerOf(const std::string& groupName, const std::set<std::string>& roots) const {
    // The walk ends at the root group, whose empty parent matches no group. With mixers at
    // "Master" and "Music", a "Menu Music" group under "Music" yields "Music", not "Master".
    for (const MixerGroupConfig* at = Group(groupName); at; at = Group(at->parent))
      if (roots.count(at->name)) return at->name;
    return {};
  }

  void ReadMixers(const Json& root) {
    const auto found = root.find("mixers");
    if (found == root.end() || !fields_.IsObject(*found, "mixers")) return;
    // All roots are collected before any mixer is read, because MixerOf needs the full set.
    // Reading in one pass would let an outer mixer claim groups of a nested mixer listed after it.
    std::set<std::string> roots;
    for (const auto& [name, value] : found->items()) {
      if (JsonFields::IsComment(name)) continue;
      if (Group(name)) {
        roots.insert(name);
      } else {
        fields_.Error(JsonFields::Join("mixers", name), "no group \"" + name + "\" to start this mixer at");
      }
    }
    // Comment keys and names without a group never entered roots, so they are passed over here.
    for (const auto& [name, value] : found->items())
      if (roots.count(name)) ReadMixer(name, value, roots);
  }

  void ReadMixer(const std::string& name, const Json& value, const std::set<std::string>& roots) {
    const std::string path = JsonFields::Join("mixers", name);
    if (!fields_.IsObject(value, path)) return;
    fields_.OnlyKeys(value, path, {"start", "snapshots"});
    SubMixerConfig mixer;
    mixer.root = name;
    mixer.start = fields_.String(value, "start", path, "");
    const std::string snapshotsPath = JsonFields::Join(path, "snapshots");
    if (const auto snapshots = value.find("snapshots");
        snapshots != value.end() && fields_.IsObject(*snapshots, snapshotsPath)) {
      for (const auto& [snapshotName, settings] : snapshots->items())
        if (!JsonFields::IsComment(snapshotName))
          mixer.snapshots.push_back(
            ReadSnapshot(snapshotName, settings, JsonFields::Join(snapshotsPath, snapshotName), name, roots));
    }
    // An empty start is valid and means the groups' defaults; any other name has to match one of
    // the snapshots just read.
    bool startFound = mixer.start.empty();
    for (const SnapshotConfig& snapshot : mixer.snapshots) startFound = startFound || snapshot.name == mixer.start;
    if (!startFound) fields_.Error(JsonFields::Join(path, "start"), "no snapshot \"" + mixer.start + "\" in this mixer");
    config_.mixers.push_back(std::move(mixer));
  }

  SnapshotConfig ReadSnapshot(const std::string& name, const Json& value, const std::string& path,
                              const std::string& mixer, const std::set<std::string>& roots) {
    SnapshotConfig snapshot;
    snapshot.name = name;
    // The snapshot is returned with its name alone, so a start that refers to it does not also
    // fail as unknown.
    if (!fields_.IsObject(value, path)) return snapshot;
    for (const auto& [groupName, settings] : value.items()) {
      if (JsonFields::IsComment(groupName)) continue;
      const std::string groupPath = JsonFields::Join(path, groupName);
      const MixerGroupConfig* group = Group(groupName);
      if (!group) {
        fields_.Error(groupPath, "no group \"" + groupName + "\"");
        continue;
      }
      // A snapshot may set only groups whose nearest mixer root is its own mixer. If "Music" is a
      // mixer inside "Master", a "Master" snapshot that names "Music" or a group below it is
      // refused, so two mixers never steer the same group.
      if (MixerOf(groupName, roots) != mixer) {
        fields_.Error(groupPath, "group \"" + groupName + "\" is not part of mixer \"" + mixer + "\"");
        continue;
      }
      if (!fields_.IsObject(settings, groupPath)) continue;
      fields_.OnlyKeys(settings, groupPath, {"volume", "cutoff"});
      GroupSettings values;
      // An absent value stays empty rather than becoming 0, which is a real setting (0 dB,
      // unchanged).
      values.volume = fields_.OptionalNumber(settings, "volume", groupPath, kSilentDecibels, kLoudestDecibels);
      values.cutoff = fields_.OptionalNumber(settings, "cutoff", groupPath, 10.0f, 22000.0f);
      if (values.cutoff && !group->lowPass)
        fields_.Error(JsonFields::Join(groupPath, "cutoff"), "group \"" + groupName + "\" has no lowPass");
      snapshot.groups[groupName] = values;
    }
    return snapshot;
  }

  JsonFields fields_;
  MixerConfig config_;
};

}  // namespace

MixerConfig MixerConfig::Fallback() {
  MixerConfig config;
  // The values follow the field order of MixerGroupConfig, so reordering that struct would change
  // their meaning; dcBlocker is left at false.
  config.groups.push_back(MixerGroupConfig{"Master", "", 0.0f, std::nullopt, 0.707f});
  return config;
}

MixerConfigParseResult ParseMixerConfig(std::string_view text) {
  MixerConfigParseResult result;
  // The reader reports into result.errors while it works, so result has to be declared before it.
  MixerConfigReader reader(result.errors);
  result.config = reader.Read(text);
  return result;
}

}  // namespace qm
