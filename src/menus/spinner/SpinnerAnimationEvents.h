// SpinnerAnimationEvents: the events of the spinner character's lever animation. Halfway
// down the character's pull the machine's own lever drops, and at the bottom the machine starts.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class SpinerScript;

class SpinnerAnimationEvents : public ComponentOf<SpinnerAnimationEvents> {
 public:
  Ref<Animator> machineAnimator;
  Ref<SpinerScript> spinnerScript;

  void PlayHandlePullAnimation();
  void StartMachine();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(machineAnimator, spinnerScript); }
};

}  // namespace qm
