// WalkSpeedController: steps and shots passed on to the big soldier.
#include "enemies/relays/WalkSpeedController.h"

#include "enemies/ground/BigSoldierAI.h"
#include "platform/engine/GameObject.h"

namespace qm {

// Passes animation calls on to the big soldier's script, so that it walks in steps: SetMove gives
// it a speed of 0.47, and it keeps that until SetStop sets 0. Without a script the calls do
// nothing.
void WalkSpeedController::SetMove() {
  if (AIScript) AIScript->setWalkSpeed(kStepSpeed);
}

void WalkSpeedController::SetStop() {
  if (AIScript) AIScript->setWalkSpeed(0.0f);
}

void WalkSpeedController::Shoot() {
  if (AIScript) AIScript->AnimShoot();
}

// These names are what the clips call, so they must stay in step with the animation data.
const MethodTable* WalkSpeedController::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("SetMove", &WalkSpeedController::SetMove)
                                       .Add("SetStop", &WalkSpeedController::SetStop)
                                       .Add("Shoot", &WalkSpeedController::Shoot);
  return &table;
}

void WalkSpeedController::RemapReferences(const CloneMap& map) { map.RemapAll(AIScript); }

}  // namespace qm
