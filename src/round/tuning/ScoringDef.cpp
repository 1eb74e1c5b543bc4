// ScoringDef: reading assets/round/scoring.json.
#include "round/tuning/ScoringDef.h"

#include "platform/base/TunableFile.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {

std::filesystem::path ScoringDefFile() { return std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "scoring.json"; }

// The path is the caller's choice, so values can be loaded from a file other than the one
// ScoringDefFile names.
ScoringDef LoadScoringDef(const std::filesystem::path& file) { return LoadTunableFile<ScoringDef>(file); }

}  // namespace qm
