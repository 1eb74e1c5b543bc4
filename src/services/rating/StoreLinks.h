// StoreLinks: the store pages that rating the game opens, a setting of the build read from
// assets/services/store_links.json. Anything missing or malformed keeps the built-in link
// and is reported with the file's name.
#pragma once

#include <filesystem>
#include <string>

namespace qm {

struct StoreLinks {
  std::string package = "com.quillmere.inkbolt";
  std::string googlePlay = "https://play.google.com/store/apps/details?id=com.quillmere.inkbolt";
  std::string cafeBazaar = "bazaar://details?id=com.quillmere.inkbolt";
  std::string cafeBazaarWeb = "https://cafebazaar.ir/app/com.quillmere.inkbolt";
  std::string charkhoone = "jhoobin://comment?q=com.quillmere.inkbolt";
  std::string charkhooneWeb = "https://www.jhoobin.com/app/com.quillmere.inkbolt";

  static StoreLinks Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
};

}  // namespace qm
