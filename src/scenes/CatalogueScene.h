// The scene "Catalogue_world": the enemy catalogue, one animated model a page with its name
// and description, reached from the main menu.
#pragma once

#include <filesystem>

#include "scenes/startup/LaunchSettings.h"

namespace qm {

class Scene;

inline constexpr const char* kCatalogueSceneName = "Catalogue_world";

void BuildCatalogueScene(Scene& scene, const LaunchSettings& settings);
void BuildCatalogueScene(Scene& scene, const std::filesystem::path& pagesFile);

}  // namespace qm
