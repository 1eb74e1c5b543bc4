// RemoteTuning: the local stand-in for a remote-config service. Tuning values are read
// from tuning.json in the data folder (an object of key -> integer); every value the game
// asks for has a code default, used when the file or the key is absent or unusable.
#pragma once

#include <filesystem>
#include <string_view>

namespace qm {

class RemoteTuning {
 public:
  // Replaces the values with those of `tuningJsonFile`. A missing file is normal; a
  // malformed file or a value that is not a 32-bit integer is reported in the log.
  static void Load(const std::filesystem::path& tuningJsonFile);
  // The loaded value of `key`, else `defaultValue`.
  static int GetInt(std::string_view key, int defaultValue);
  // For tests: forget every value / set one.
  static void Clear();
  static void Set(std::string_view key, int value);
};

}  // namespace qm
