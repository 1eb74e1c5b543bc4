/*
 * Merges two JSON files into one process-wide feed of two name-to-text maps and answers lookups
 * from it. Load clears the feed, reads the shipped file and then the override on top, so a version
 * named in both takes the override's text. A malformed file, section or entry is logged and passed
 * over, and what was read before it stays.
 */
#include "platform/standins/VersionFeed.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace qm {
namespace {

struct Feed {
  std::map<std::string, std::string, std::less<>> latest;
  std::map<std::string, std::string, std::less<>> pages;
};

Feed& TheFeed() {
  static Feed feed;
  return feed;
}

// An absent section is passed over silently. Entries overwrite those already in the map, which is
// what lets the second file replace the first name by name and leave other names alone.
void ReadTexts(const nlohmann::json& object, const char* key, const std::filesystem::path& file,
               std::map<std::string, std::string, std::less<>>& into) {
  if (!object.contains(key)) return;
  const nlohmann::json& texts = object[key];
  if (!texts.is_object()) {
    Log::Error("version feed: \"", key, "\" in ", file.string(), " is not an object; ignored");
    return;
  }
  for (const auto& [name, value] : texts.items()) {
    if (value.is_string())
      into[name] = value.get<std::string>();
    else
      Log::Error("version feed: \"", key, "/", name, "\" in ", file.string(), " is not a text; ignored");
  }
}

void Read(const std::filesystem::path& file, bool mustExist) {
  std::ifstream in(file);
  if (!in) {
    if (mustExist) Log::Warning("version feed: cannot read ", file.string());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in the error below. The last argument lets the file hold comments.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false, true);
  if (!json.is_object()) {
    Log::Error("version feed: ", file.string(), " is not a JSON object; ignored");
    return;
  }
  ReadTexts(json, "latest", file, TheFeed().latest);
  ReadTexts(json, "pages", file, TheFeed().pages);
}

// Returns a copy, so the answer stays valid after the feed is cleared or loaded again.
std::optional<std::string> Find(const std::map<std::string, std::string, std::less<>>& texts, std::string_view key) {
  auto found = texts.find(key);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void VersionFeed::Load(const std::filesystem::path& shipped, const std::filesystem::path& override) {
  Clear();
  Read(shipped, true);
  // The data folder may announce versions, never pages: where a player is sent stays the build's.
  const auto pages = TheFeed().pages;
  Read(override, false);
  TheFeed().pages = pages;
}

std::optional<std::string> VersionFeed::Latest(std::string_view store) { return Find(TheFeed().latest, store); }
std::optional<std::string> VersionFeed::Page(std::string_view store) { return Find(TheFeed().pages, store); }

void VersionFeed::Clear() { TheFeed() = Feed{}; }
void VersionFeed::SetLatest(std::string_view store, std::string version) {
  TheFeed().latest[std::string(store)] = std::move(version);
}

}  // namespace qm
