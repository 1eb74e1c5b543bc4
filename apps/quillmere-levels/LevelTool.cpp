/*
 * Carries out each command of the level tool as one pass: read a whole table into memory, change
 * it if the command asks for that, then print or write the result as the last step. ReadTable and
 * WriteTable answer with the problem's text, so an empty optional there means success, while an
 * empty folder from DataFolderFor means failure. Commands keep no state between them and meet only
 * in the files they read and write.
 */
#include "quillmere-levels/LevelTool.h"

#include <iostream>
#include <string>
#include <vector>

#include "levels/designfile/DesignFileWriter.h"
#include "levels/LevelDesignStorage.h"
#include "levels/LevelFiles.h"
#include "levels/LevelJson.h"
#include "levels/LevelTableEditing.h"
#include "platform/base/DataFolder.h"

namespace qm::level_tool {
namespace fs = std::filesystem;
namespace {

constexpr int kFailed = 1;

int Fail(const std::string& line) {
  std::cerr << "quillmere-levels: " << line << '\n';
  return kFailed;
}

int Done(const std::string& line) {
  std::cout << line << '\n';
  return 0;
}

std::optional<std::string> ReadTable(const fs::path& jsonFile, std::vector<LevelClass>& levels) {
  std::vector<std::uint8_t> bytes;
  if (auto problem = ReadLevelFile(jsonFile, bytes)) return problem;
  // The view borrows bytes and carries its length, so no terminating zero is needed, but bytes
  // must stay unchanged until LevelsFromJson is finished.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (auto problem = LevelsFromJson(text, levels)) return jsonFile.string() + ": " + *problem;
  return std::nullopt;
}

std::optional<std::string> WriteTable(const fs::path& jsonFile, const std::vector<LevelClass>& levels) {
  return ReplaceLevelFile(jsonFile, LevelsToReadableJson(levels));
}

// Save may create the data folder; load only looks into it.
std::optional<fs::path> DataFolderFor(const Places& places, bool create, std::string& problem) {
  // An explicit folder for load is returned as given, without going through Resolve; load without
  // one still goes through it, as save does.
  if (places.dataDir && !create) return *places.dataDir;
  return DataFolder::Resolve(places.dataDir, problem);
}

std::string Levels(std::size_t count) { return std::to_string(count) + (count == 1 ? " level" : " levels"); }

}  // namespace

int ToJson(const fs::path& designFile) {
  LevelDesignData data;
  if (auto problem = ReadDesignFileAt(designFile, data)) return Fail(*problem);
  std::cout << LevelsToJson(data.levels) << '\n';
  return 0;
}

int FromJson(const fs::path& jsonFile, const fs::path& designFile) {
  std::vector<LevelClass> levels;
  if (auto problem = ReadTable(jsonFile, levels)) return Fail(*problem);
  if (auto problem = ReplaceLevelFile(designFile, WriteDesignFile(LevelDesignData::NewList(levels))))
    return Fail(*problem);
  return Done("Wrote " + Levels(levels.size()) + " to " + designFile.string());
}

int Save(const Places& places) {
  std::vector<LevelClass> levels;
  // Reading comes before the folder is looked up, so a table that cannot be read ends the command
  // before a data folder could be created.
  if (auto problem = ReadTable(places.levels, levels)) return Fail(*problem);
  std::string problem;
  const auto folder = DataFolderFor(places, true, problem);
  if (!folder) return Fail(problem);
  const DesignStepResult result = SaveLevelDesign(*folder, levels);
  return result.done ? Done(result.message) : Fail(result.message);
}

int Load(const Places& places) {
  std::string problem;
  const auto folder = DataFolderFor(places, false, problem);
  if (!folder) return Fail(problem);
  std::vector<LevelClass> levels;
  const DesignStepResult result = LoadLevelDesign(*folder, levels);
  if (!result.done) return Fail(result.message);
  // Reached only after a complete load, so a failed one leaves the designed table alone; the
  // success message waits until this write has worked too.
  if (auto failure = WriteTable(places.levels, levels)) return Fail(*failure);
  return Done(result.message);
}

int Insert(const Places& places, std::int64_t index) {
  std::vector<LevelClass> levels;
  if (auto problem = ReadTable(places.levels, levels)) return Fail(*problem);
  // An index equal to the size is in range and appends: with 3 levels, 3 is accepted and 4
  // refused.
  if (!InsertLevel(levels, index))
    return Fail("index " + std::to_string(index) + " is outside the table: insert takes 0 to " +
                std::to_string(levels.size()) + " (" + Levels(levels.size()) + ")");
  if (auto problem = WriteTable(places.levels, levels)) return Fail(*problem);
  return Done("Inserted a new level at " + std::to_string(index) + "; the table has " + Levels(levels.size()));
}

int Delete(const Places& places, std::int64_t index) {
  std::vector<LevelClass> levels;
  if (auto problem = ReadTable(places.levels, levels)) return Fail(*problem);
  if (!DeleteLevel(levels, index)) {
    // An empty table needs its own message: size() is unsigned, so size() - 1 below would wrap
    // round to a huge upper bound.
    if (levels.empty()) return Fail("index " + std::to_string(index) + " is outside the table: it has no levels");
    return Fail("index " + std::to_string(index) + " is outside the table: delete takes 0 to " +
                std::to_string(levels.size() - 1) + " (" + Levels(levels.size()) + ")");
  }
  if (auto problem = WriteTable(places.levels, levels)) return Fail(*problem);
  return Done("Deleted level " + std::to_string(index) + "; the table has " + Levels(levels.size()));
}

}  // namespace qm::level_tool
