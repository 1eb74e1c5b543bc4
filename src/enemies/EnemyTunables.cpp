// EnemyTunables: each kind's file read through its definition.
#include "enemies/EnemyTunables.h"

#include "platform/base/TunableFile.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {

// The assets root is fixed at build time by QM_SOURCE_ASSETS; a build without that macro stops at
// the #error above.
std::filesystem::path EnemyAssetsFolder() { return std::filesystem::path(QM_SOURCE_ASSETS) / "enemies"; }

// The template argument alone sets these loaders apart: it picks the struct whose defaults and
// Describe() keys apply, so each path must name a file of that kind.
EnemyTunables LoadEnemyTunables(const std::filesystem::path& file) { return LoadTunableFile<EnemyTunables>(file); }

AircraftTunables LoadAircraftTunables(const std::filesystem::path& file) {
  return LoadTunableFile<AircraftTunables>(file);
}

TreeTunables LoadTreeTunables(const std::filesystem::path& file) { return LoadTunableFile<TreeTunables>(file); }

WindTunables LoadWindTunables(const std::filesystem::path& file) { return LoadTunableFile<WindTunables>(file); }

CloudTunables LoadCloudTunables(const std::filesystem::path& file) { return LoadTunableFile<CloudTunables>(file); }

}  // namespace qm
