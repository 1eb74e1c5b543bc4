// RoundPacingDef: reading assets/round/pacing.json.
#include "round/tuning/RoundPacingDef.h"

#include "round/tuning/DefFile.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {
namespace {

constexpr float kLongestWait = 60.0f;
// The enemies divide by the factors again when the inversion ends: never zero.
constexpr float kSmallestFactor = 0.05f;
constexpr float kLargestFactor = 10.0f;

}  // namespace

std::filesystem::path RoundPacingDefFile() { return std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "pacing.json"; }

RoundPacingDef LoadRoundPacingDef(const std::filesystem::path& file) {
  RoundPacingDef def;
  ReadDefFile(file, {
                        {"sceneChangeDelay", &def.sceneChangeDelay, 0.0f, kLongestWait},
                        {"levelTitleTime", &def.levelTitleTime, 0.0f, kLongestWait},
                        {"reviewRequestDelay", &def.reviewRequestDelay, 0.0f, kLongestWait},
                        {"waveDelay", &def.waveDelay, 0.0f, kLongestWait},
                        {"starEatTime", &def.starEatTime, 0.0f, kLongestWait},
                        {"reverseRunSpeedMult", &def.reverseRunSpeedMult, kSmallestFactor, kLargestFactor},
                        {"reverseShootDelayMult", &def.reverseShootDelayMult, kSmallestFactor, kLargestFactor},
                        {"invertStartDelay", &def.invertStartDelay, 0.0f, kLongestWait},
                        {"lootInvertTime", &def.lootInvertTime, 0.0f, kLongestWait},
                        {"lastWaveTimePerLevel", &def.lastWaveTimePerLevel, 0.0f, kLongestWait},
                    });
  return def;
}

}  // namespace qm
