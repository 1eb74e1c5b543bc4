// RoundPacingDef: reading assets/round/pacing.json.
#include "round/tuning/RoundPacingDef.h"

#include "platform/base/TunableFile.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {

// Only builds the path, from a folder fixed at compile time; whether the file exists shows when it
// is loaded.
std::filesystem::path RoundPacingDefFile() { return std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "pacing.json"; }

RoundPacingDef LoadRoundPacingDef(const std::filesystem::path& file) {
  return LoadTunableFile<RoundPacingDef>(file);
}

}  // namespace qm
