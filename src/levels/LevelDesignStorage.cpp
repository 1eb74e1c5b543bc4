/*
 * Moves the level table between memory and the design files and turns each failure into a message
 * for the log. Saving encodes the table and hands the bytes to ReplaceLevelFile; loading goes
 * through ReadDesignFileAt, which reads the bytes and then decodes them. The two directions ask
 * different functions for their path, so a load does not pick up what a save has just written.
 */
#include "levels/LevelDesignStorage.h"

#include <cstdint>

#include "levels/designfile/DesignFileLocations.h"
#include "levels/designfile/DesignFileReader.h"
#include "levels/designfile/DesignFileWriter.h"
#include "levels/LevelFiles.h"

namespace qm {
namespace fs = std::filesystem;

DesignStepResult SaveLevelDesign(const fs::path& dataFolder, const std::vector<LevelClass>& levels) {
  const fs::path file = SavedDesignFile(dataFolder);
  std::error_code ec;
  // A folder that already exists is not an error here, so repeated saves pass.
  fs::create_directories(file.parent_path(), ec);
  if (ec) return {false, file.parent_path().string() + ": cannot create the folder: " + ec.message()};
  if (auto problem = ReplaceLevelFile(file, WriteDesignFile(LevelDesignData::NewList(levels))))
    return {false, *problem};
  return {true, "Save completed"};
}

DesignStepResult LoadLevelDesign(const fs::path& dataFolder, std::vector<LevelClass>& levels) {
  const fs::path file = LoadedDesignFile(dataFolder);
  std::error_code ec;
  if (!fs::exists(file, ec)) return {false, "Load failed. file not exits: " + file.string()};
  // Decoding goes into a local, so a file that fails halfway cannot disturb the caller's table.
  LevelDesignData data;
  if (auto problem = ReadDesignFileAt(file, data)) return {false, *problem};
  // The stored capacity and version are dropped here; a later save makes new ones from the level
  // count through NewList.
  levels = std::move(data.levels);
  return {true, "Load Completed"};
}

std::optional<std::string> ReadDesignFileAt(const fs::path& file, LevelDesignData& out) {
  std::vector<std::uint8_t> bytes;
  if (auto problem = ReadLevelFile(file, bytes)) return problem;
  if (auto error = ReadDesignFile(bytes, out)) return file.string() + ": " + error->Message();
  return std::nullopt;
}

}  // namespace qm
