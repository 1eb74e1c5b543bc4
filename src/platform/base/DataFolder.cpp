#include "platform/base/DataFolder.h"

#include <cstdlib>

namespace qm {
namespace fs = std::filesystem;

fs::path DataFolder::Resolve(const std::optional<fs::path>& override) {
  fs::path folder;
  if (override) {
    folder = *override;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    folder = fs::path(xdg) / "quillmere";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = fs::path(home) / ".local" / "share" / "quillmere";
  } else {
    folder = fs::current_path() / "quillmere-data";
  }
  fs::create_directories(folder);
  return folder;
}

}  // namespace qm
