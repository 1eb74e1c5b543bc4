// LevelFiles: reading and replacing the files of the level tools. A file is read whole up
// to a size limit; a file is replaced by writing a temporary file beside it and renaming
// it over the old one, so a failed write leaves the old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

// Far above any level table; keeps a wrong file from being read into memory whole.
inline constexpr std::size_t kMaxLevelFileBytes = std::size_t{64} << 20;

// On failure returns "<file>: <reason>" and leaves `out` unchanged.
std::optional<std::string> ReadLevelFile(const std::filesystem::path& file, std::vector<std::uint8_t>& out);

// On failure returns "<file>: <reason>"; the target is then untouched.
std::optional<std::string> ReplaceLevelFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
std::optional<std::string> ReplaceLevelFile(const std::filesystem::path& file, const std::string& text);

}  // namespace qm
