// Shared helpers of the level tests: the design-file fixtures written by the reference
// .NET serialiser, a throwaway folder, and a short way to write a level down.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "levels/LevelClass.h"
#include "support/TempFolder.h"

namespace qm::test {

// QM_TEST_DATA is a macro the build must define as the path of the test data folder.
inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(QM_TEST_DATA) / "nrbf" / name;
}

// A file that cannot be opened gives an empty vector, not an error, because both iterators then
// compare equal at once.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the whole text is written before a
// tool or reader opens the file. An earlier content is dropped.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::vector<std::uint8_t> Fixture(const std::string& name) { return ReadBytes(FixturePath(name)); }

using qm::testing::TempFolder;

inline LeveledEnemyClass Entry(EnemyTypes kind, std::int32_t max, std::int32_t priority, bool useOnce = false) {
  return {kind, max, priority, useOnce};
}

// The values go in by position, so they must follow the member order of LevelClass. Passing
// std::nullopt means no spawn table at all, which is distinct from an empty one.
inline LevelClass Level(std::int32_t waves, std::int32_t stars, std::int32_t maxEnemies, std::int32_t startEnemies,
                        bool invert, std::optional<std::vector<LeveledEnemyClass>> enemies) {
  return {waves, stars, maxEnemies, startEnemies, invert, std::move(enemies)};
}

}  // namespace qm::test
