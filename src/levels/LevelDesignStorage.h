// LevelDesignStorage: the designers' save and load of the whole level table through the
// design files below the data folder. Save writes the "Saved from pervious design" file,
// replacing the one a previous save left; load reads "level design data.dat" (the same name
// for the check that it exists and for the read) and replaces the table only when the whole
// file reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/LevelClass.h"
#include "levels/LevelDesignData.h"

namespace qm {

struct DesignStepResult {
  bool done = false;
  std::string message;  // the line to log: success or the reason it failed
};

// Logs "Save completed" on success.
DesignStepResult SaveLevelDesign(const std::filesystem::path& dataFolder, const std::vector<LevelClass>& levels);

// "Load failed. file not exits" when the file is missing, "Load Completed" on success; the
// table is unchanged unless it succeeds.
DesignStepResult LoadLevelDesign(const std::filesystem::path& dataFolder, std::vector<LevelClass>& levels);

// Reads any design file; on failure returns "<file>: <reason>" and leaves `out` unchanged.
std::optional<std::string> ReadDesignFileAt(const std::filesystem::path& file, LevelDesignData& out);

}  // namespace qm
