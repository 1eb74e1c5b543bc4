// LevelSceneTunables: reading assets/round/round.json.
#include "scenes/level/LevelSceneTunables.h"

#include "platform/base/TunableFile.h"

namespace qm {

// The assets root is a macro set at build time, so reading another folder needs a rebuild or a
// different path for Load.
std::filesystem::path LevelSceneTunables::DefaultFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "round.json";
}

LevelSceneTunables LevelSceneTunables::Load(const std::filesystem::path& file) {
  return LoadTunableFile<LevelSceneTunables>(file);
}

}  // namespace qm
