// StoreLinks: reading the store links file.
#include "services/rating/StoreLinks.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {

// Reads the store links from a JSON file on top of the built-in ones. Load starts from a default
// StoreLinks and overwrites a field only when its key holds a string, so one bad entry does not
// cost the others.
std::filesystem::path StoreLinks::DefaultFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "services" / "store_links.json";
}

StoreLinks StoreLinks::Load(const std::filesystem::path& file) {
  StoreLinks links;
  std::ifstream in(file);
  if (!in) {
    Log::Warning("store links: cannot read ", file.string(), "; the built-in links are used");
    return links;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, a syntax error yields a discarded value that is not an object, so
  // the check below catches broken text as well as a valid array.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    Log::Error("store links: ", file.string(), " is not a JSON object; the built-in links are used");
    return links;
  }
  // The pointers lead into the local links, so writing through them changes the returned value. A
  // new field needs its pair here to be read.
  const std::pair<const char*, std::string*> fields[] = {
      {"package", &links.package},         {"googlePlay", &links.googlePlay},
      {"cafeBazaar", &links.cafeBazaar},   {"cafeBazaarWeb", &links.cafeBazaarWeb},
      {"charkhoone", &links.charkhoone},   {"charkhooneWeb", &links.charkhooneWeb}};
  for (const auto& [key, target] : fields) {
    const auto found = json.find(key);
    if (found != json.end() && found->is_string()) {
      *target = found->get<std::string>();
    } else {
      Log::Warning("store links: ", file.string(), ": \"", key, "\" ",
                   found == json.end() ? "is missing" : "is not a string", "; the built-in link is used");
    }
  }
  return links;
}

}  // namespace qm
