// ScoringDef: reading assets/round/scoring.json.
#include "round/tuning/ScoringDef.h"

#include "round/tuning/DefFile.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {
namespace {

constexpr float kMostPoints = 1000000.0f;
constexpr float kHighestThreshold = 1000000000.0f;

}  // namespace

std::filesystem::path ScoringDefFile() { return std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "scoring.json"; }

ScoringDef LoadScoringDef(const std::filesystem::path& file) {
  ScoringDef def;
  ReadDefFile(file, {
                        {"soldierKillPoint", &def.soldierKillPoint, 0.0f, kMostPoints},
                        {"assultKillPoint", &def.assultKillPoint, 0.0f, kMostPoints},
                        {"sniperKillPoint", &def.sniperKillPoint, 0.0f, kMostPoints},
                        {"bigKillPoint", &def.bigKillPoint, 0.0f, kMostPoints},
                        {"robotKillPoint", &def.robotKillPoint, 0.0f, kMostPoints},
                        {"starPoint", &def.starPoint, 0.0f, kMostPoints},
                        {"levelPoint", &def.levelPoint, 0.0f, kMostPoints},
                        {"hitCloudBonus", &def.hitCloudBonus, 0.0f, kMostPoints},
                        {"wakeTreeBonus", &def.wakeTreeBonus, 0.0f, kMostPoints},
                        {"escapeVacuumBonus", &def.escapeVacuumBonus, 0.0f, kMostPoints},
                        {"reviveMinScore", &def.reviveMinScore, 0.0f, kHighestThreshold},
                        // The carried score is taken modulo this: never zero.
                        {"xpPerSpinner", &def.xpPerSpinner, 1.0f, kHighestThreshold},
                        {"reviewMinScore", &def.reviewMinScore, 0.0f, kHighestThreshold},
                    });
  return def;
}

}  // namespace qm
