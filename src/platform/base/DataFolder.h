// DataFolder: where saves, the log, tuning values and analytics live.
// $XDG_DATA_HOME/quillmere/, else ~/.local/share/quillmere/, unless --data-dir names another.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qm {

class DataFolder {
 public:
  // The folder to use, created if missing; an override wins over the environment. When it
  // cannot be created (a file in its place, a read-only parent) returns nullopt and says
  // why in `error`.
  static std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& override,
                                                      std::string& error);
  // The folder the environment names, without creating it (for messages such as --help).
  static std::filesystem::path Default();
};

// A fresh folder below the system's temporary folder for one run (demos, autopilot runs),
// removed with everything in it when this object goes.
class ThrowAwayDataFolder {
 public:
  ThrowAwayDataFolder();
  ~ThrowAwayDataFolder();
  ThrowAwayDataFolder(const ThrowAwayDataFolder&) = delete;
  ThrowAwayDataFolder& operator=(const ThrowAwayDataFolder&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace qm
