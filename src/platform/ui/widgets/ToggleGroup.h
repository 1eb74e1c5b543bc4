// ToggleGroup: toggles of which at most one is on (exactly one unless switching off
// is allowed). Toggles join it through Toggle::SetGroup.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/NotCopied.h"

namespace qm {

class Toggle;

class ToggleGroup : public ComponentOf<ToggleGroup> {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  Toggle* ActiveToggle() const;  // the first enabled toggle that is on
  void SetAllTogglesOff();

  // Used by toggles.
  void Register(Toggle& toggle);
  void Unregister(const Toggle& toggle);
  void TurnOthersOff(const Toggle& on);
  bool MayTurnOff(const Toggle& toggle) const;

 private:
  std::vector<Toggle*> Members() const;
  NotCopied<std::vector<Ref<Toggle>>> toggles_;
  NotCopied<bool> clearing_;
};

}  // namespace qm
