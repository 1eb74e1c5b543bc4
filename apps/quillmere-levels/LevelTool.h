// LevelTool: the commands of the designers' level tool. Each returns the exit code; a
// failure prints one line on stderr and leaves every file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace qm::level_tool {

struct Places {
  std::filesystem::path levels;                  // the designed table (JSON)
  std::optional<std::filesystem::path> dataDir;  // else the game's data folder
};

int ToJson(const std::filesystem::path& designFile);
int FromJson(const std::filesystem::path& jsonFile, const std::filesystem::path& designFile);
int Save(const Places& places);
int Load(const Places& places);
int Insert(const Places& places, std::int64_t index);
int Delete(const Places& places, std::int64_t index);

}  // namespace qm::level_tool
