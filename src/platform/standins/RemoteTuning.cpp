/*
 * Keeps a process-wide table of integers that Load fills from a JSON object and GetInt reads, with
 * the caller's default for an absent key. Load empties the table before it looks at the file, so a
 * failed load leaves no old values behind. Entries are judged one at a time: a bad one is logged
 * and left out while the others still count.
 */
#include "platform/standins/RemoteTuning.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace qm {
namespace {

// The transparent comparison lets GetInt search with a string_view without building a string.
std::map<std::string, int, std::less<>>& Values() {
  static std::map<std::string, int, std::less<>> values;
  return values;
}

// Gives nothing for a value that is not an integer, 3.0 included, or does not fit an int:
// 2147483647 passes, 2147483648 does not.
std::optional<int> AsInt(const nlohmann::json& value) {
  if (value.is_number_integer()) {  // signed or unsigned
    // The parser holds non-negative integers as unsigned. One above the signed 64-bit range would
    // wrap if read as signed, so each kind is compared in its own type.
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
      return std::nullopt;
    }
    auto i = value.get<std::int64_t>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

void RemoteTuning::Load(const std::filesystem::path& tuningJsonFile) {
  auto& values = Values();
  values.clear();
  const std::string name = tuningJsonFile.string();

  std::error_code ec;
  // Checked before opening, so that a missing file is merely noted while an unreadable one is a
  // warning.
  auto status = std::filesystem::status(tuningJsonFile, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    Log::Info("tuning: no ", name, "; the code defaults are used");
    return;
  }
  std::ifstream in(tuningJsonFile, std::ios::binary);
  // On some platforms a folder opens as a stream without an error, hence the test for a regular
  // file.
  if (ec || !std::filesystem::is_regular_file(status) || !in) {
    Log::Warning("tuning: cannot read ", name, "; the code defaults are used");
    return;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    Log::Warning("tuning: ", name, " is not valid JSON (", e.what(), "); the code defaults are used");
    return;
  }
  if (!root.is_object()) {
    Log::Warning("tuning: ", name, " must hold a JSON object of name -> integer (it holds ", root.type_name(),
                 "); the code defaults are used");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (std::optional<int> number = AsInt(value)) {
      values[key] = *number;
    } else {
      // Scalars are shown as written; a nested value only by its kind (it may be huge).
      std::string shown = value.is_structured() ? std::string("an ") + value.type_name() : value.dump();
      Log::Warning("tuning: ", name, ": \"", key, "\" is ", shown,
                   ", not a 32-bit integer; the code default is used");
    }
  }
}

int RemoteTuning::GetInt(std::string_view key, int defaultValue) {
  const auto& values = Values();
  auto found = values.find(key);
  return found == values.end() ? defaultValue : found->second;
}

void RemoteTuning::Clear() { Values().clear(); }

void RemoteTuning::Set(std::string_view key, int value) { Values()[std::string(key)] = value; }

}  // namespace qm
