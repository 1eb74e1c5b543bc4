// DesignFileLocations: where the level design files live below the game's data folder.
// Save writes the "Saved from pervious design" file (the spelling is the game's own) and
// never touches the file that load reads, so a save cannot overwrite the design a
// designer put in place to load.
#pragma once

#include <filesystem>
#include <string_view>

namespace qm {

inline constexpr std::string_view kLoadedDesignFileName = "/Level Design/level design data.dat";
inline constexpr std::string_view kSavedDesignFileName = "/Level Design/level design data - Saved from pervious design.dat";

// The file load reads.
std::filesystem::path LoadedDesignFile(const std::filesystem::path& dataFolder);
// The file save writes.
std::filesystem::path SavedDesignFile(const std::filesystem::path& dataFolder);

}  // namespace qm
