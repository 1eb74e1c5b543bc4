#include "levels/designfile/DesignFileLocations.h"

#include <string>

namespace qm {
namespace {

// The names are appended to the folder as they stand, leading slash included.
std::filesystem::path Below(const std::filesystem::path& dataFolder, std::string_view name) {
  return std::filesystem::path(dataFolder.string() + std::string(name));
}

}  // namespace

std::filesystem::path LoadedDesignFile(const std::filesystem::path& dataFolder) {
  return Below(dataFolder, kLoadedDesignFileName);
}

std::filesystem::path SavedDesignFile(const std::filesystem::path& dataFolder) {
  return Below(dataFolder, kSavedDesignFileName);
}

}  // namespace qm
