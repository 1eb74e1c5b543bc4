#include "platform/base/DataFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <system_error>

namespace qm {
namespace fs = std::filesystem;

fs::path DataFolder::Default() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "quillmere";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "quillmere";
  std::error_code ec;
  return fs::current_path(ec) / "quillmere-data";
}

std::optional<fs::path> DataFolder::Resolve(const std::optional<fs::path>& override, std::string& error) {
  const fs::path folder = override ? *override : Default();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec && fs::is_directory(folder, ec)) return folder;
  error = "cannot use the data folder " + folder.string() + ": " +
          (ec ? ec.message() : std::string("something that is not a folder is in its place"));
  return std::nullopt;
}

ThrowAwayDataFolder::ThrowAwayDataFolder() {
  std::error_code ec;
  std::string name = (fs::temp_directory_path(ec) / "quillmere-run-XXXXXX").string();
  if (ec) name = "/tmp/quillmere-run-XXXXXX";
  if (mkdtemp(name.data())) path_ = name;
}

ThrowAwayDataFolder::~ThrowAwayDataFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace qm
