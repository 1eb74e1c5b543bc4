/*
 * Holds references to its toggles and enforces the group's rule through two calls made by Toggle:
 * MayTurnOff before one goes off and TurnOthersOff after one goes on. The clearing flag suspends
 * the refusal while the group itself is switching toggles off.
 */
#include "platform/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/widgets/Toggle.h"

namespace qm {

std::vector<Toggle*> ToggleGroup::Members() const {
  // A separate list, so a listener that registers or unregisters a toggle does not upset a loop
  // over the members.
  std::vector<Toggle*> members;
  for (const Ref<Toggle>& held : toggles_.value)
    if (Toggle* toggle = held.get()) members.push_back(toggle);
  return members;
}

void ToggleGroup::Register(Toggle& toggle) {
  for (const Ref<Toggle>& held : toggles_.value)
    if (held.get() == &toggle) return;
  toggles_.value.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
  // References whose toggle is gone are dropped along the way.
  std::erase_if(toggles_.value, [&](const Ref<Toggle>& held) { return !held || held.get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on) {
  for (Toggle* other : Members())
    if (other != &on && other->isOn()) {
      clearing_.value = true;
      other->SetIsOn(false);
      clearing_.value = false;
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
  if (allowSwitchOff || clearing_.value) return true;
  // With two toggles on, the first may go off; the second is then the last and is refused.
  for (const Toggle* other : Members())
    if (other != &toggle && other->isOn()) return true;
  return false;
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* toggle : Members())
    if (toggle->isOn() && toggle->isActiveAndEnabled()) return toggle;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  clearing_.value = true;
  for (Toggle* toggle : Members()) toggle->SetIsOn(false);
  clearing_.value = false;
}

}  // namespace qm
