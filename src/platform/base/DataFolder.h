// DataFolder: where saves, the log, tuning values and analytics live.
// $XDG_DATA_HOME/quillmere/, else ~/.local/share/quillmere/, unless --data-dir names another.
#pragma once

#include <filesystem>
#include <optional>

namespace qm {

class DataFolder {
 public:
  // The folder to use, created if missing; an override wins over the environment.
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);
};

}  // namespace qm
