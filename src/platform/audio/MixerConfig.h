// MixerConfig: the mixing desk as designers describe it in assets/audio/mixer.json (see
// assets/audio/README.md): a tree of groups, parameters exposed by name, and mixers: a
// mixer is a group with everything below it and its own named snapshots.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class GroupProperty { Volume, Cutoff };

struct MixerGroupConfig {
  std::string name;
  std::string parent;               // empty for the single root
  float volume = 0.0f;              // dB
  std::optional<float> lowPass;     // cutoff in Hz when the group has a low-pass filter
  float resonance = 0.707f;
  bool dcBlocker = false;           // takes out any offset (a bus's last filter)
};

struct GroupSettings {
  std::optional<float> volume;  // dB
  std::optional<float> cutoff;  // Hz
};

struct SnapshotConfig {
  std::string name;
  std::map<std::string, GroupSettings> groups;  // what this snapshot sets; others go back to their defaults
};

struct SubMixerConfig {
  std::string root;   // the group the mixer starts at; also the mixer's name
  std::string start;  // snapshot in force at start-up; empty: the groups' defaults
  std::vector<SnapshotConfig> snapshots;
};

struct ExposedParameterConfig {
  std::string name;
  std::string group;
  GroupProperty property = GroupProperty::Volume;
};

struct MixerConfig {
  std::vector<MixerGroupConfig> groups;  // parents before children; groups[0] is the root
  std::vector<ExposedParameterConfig> exposed;
  std::vector<SubMixerConfig> mixers;

  // Just a "Master" group: what plays when the mixer file is unusable.
  static MixerConfig Fallback();
};

struct MixerConfigParseResult {
  std::optional<MixerConfig> config;
  std::vector<std::string> errors;
};

MixerConfigParseResult ParseMixerConfig(std::string_view text);

}  // namespace qm
