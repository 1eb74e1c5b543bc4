// Point values unlike the built-in ones, as a designer's scoring.json might give them: a
// scorer that paid what the code was written with, instead of what the round loaded, shows.
#pragma once

#include "round/tuning/ScoringDef.h"

namespace qm {

inline ScoringDef OddScoring() {
  ScoringDef points;
  points.soldierKillPoint = 151;
  points.assultKillPoint = 252;
  points.sniperKillPoint = 353;
  points.bigKillPoint = 604;
  points.robotKillPoint = 805;
  points.starPoint = 56;
  points.levelPoint = 807;
  points.hitCloudBonus = 58;
  points.wakeTreeBonus = 109;
  points.escapeVacuumBonus = 110;
  points.reviveMinScore = 700;
  points.xpPerSpinner = 1000;
  return points;
}

}  // namespace qm
