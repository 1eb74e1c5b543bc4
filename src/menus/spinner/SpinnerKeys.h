// SpinnerKeys: the spinner without a mouse. Enter or Space (a game controller's A) pulls the
// lever all the way, or closes the reward panel when it is open; Up or Tab (the pad's up)
// skips the wait with a video while the skip is offered. Escape (B) is the back key, which
// the machine itself reads.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class SpinerScript;
class SpinnerHandleScript;

class SpinnerKeys : public ComponentOf<SpinnerKeys> {
 public:
  Ref<SpinerScript> spinner;
  Ref<SpinnerHandleScript> lever;

  void Update() override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(spinner, lever); }
};

}  // namespace qm
