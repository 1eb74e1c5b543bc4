/*
 * Passes two animation events on, one to the machine's lever animation and one to the spin itself;
 * an empty reference makes either do nothing.
 */
#include "menus/spinner/SpinnerAnimationEvents.h"

#include "menus/spinner/SpinerScript.h"
#include "platform/animation/Animator.h"
#include "platform/engine/calls/MethodTable.h"

namespace qm {

void SpinnerAnimationEvents::PlayHandlePullAnimation() {
  if (Animator* machine = machineAnimator.get()) machine->SetTrigger("pull handle");
}

// Spin does its own checks, so an event without a ready lever starts nothing.
void SpinnerAnimationEvents::StartMachine() {
  if (SpinerScript* spinner = spinnerScript.get()) spinner->Spin();
}

const MethodTable* SpinnerAnimationEvents::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("PlayHandlePullAnimation", &SpinnerAnimationEvents::PlayHandlePullAnimation)
                                       .Add("StartMachine", &SpinnerAnimationEvents::StartMachine);
  return &table;
}

}  // namespace qm
