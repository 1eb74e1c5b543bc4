// AssetReaders: for each documented asset file, the game's own reader of it, run on a file
// that holds `{}`, giving back every value it ended up with as JSON (nested objects nested).
// The defaults test compares those values with the READMEs' default columns.
//
// A new tunables file gets one line in AssetReaders.cpp: its path below assets/ and its
// loader, `{"round/scoring.json", Values(&ScoringTunables::Load)},` when the loader returns a
// struct with a Describe() (platform/base/TunableFile.h); otherwise a function of its own
// that loads the file and puts the values under the README's keys.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/TunableFile.h"

namespace qm::test {

using ReadEmptyFile = std::function<nlohmann::json(const std::filesystem::path& fileHoldingEmptyObject)>;

template <typename Tunables>
ReadEmptyFile Values(Tunables (*load)(const std::filesystem::path&)) {
  return [load](const std::filesystem::path& file) { return TunableValues(load(file)); };
}

const std::map<std::string, ReadEmptyFile>& AssetReaders();

}  // namespace qm::test
