// VersionFeed: the local stand-in for a store's "latest version" feed. The latest version
// text per store name comes from a JSON file shipped with the game; a file of the same
// form in the data folder overrides it name by name (a tester announces a newer version
// by writing one). Unknown names answer with nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class VersionFeed {
 public:
  // Reads `shipped` and then `override` ({"latest": {"Store": "1.4.2", ...}}). A missing
  // override is normal; an unreadable or malformed file is logged and adds nothing.
  static void Load(const std::filesystem::path& shipped, const std::filesystem::path& override);
  static std::optional<std::string> Latest(std::string_view store);
  // A page by name from the shipped file's "pages" object (where updating sends a player).
  static std::optional<std::string> Page(std::string_view store);
  // For tests.
  static void Clear();
  static void SetLatest(std::string_view store, std::string version);
};

}  // namespace qm
