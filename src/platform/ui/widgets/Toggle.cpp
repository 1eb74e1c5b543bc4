/*
 * Clicks and callers' changes pass through Set, which asks the group for permission, stores the
 * state, updates the check mark, turns the other toggles off and then notifies. Enabled toggles
 * are registered with their group; disabling takes them out but keeps the reference, so enabling
 * can register them again.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/ui/widgets/ToggleGroup.h"

namespace qm {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

bool Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return false;
  ToggleGroup* owner = group_.get();
  if (!on && owner && !owner->MayTurnOff(*this)) return false;
  // Stored before the others are turned off, so their listeners already find this toggle on.
  isOn_ = on;
  ShowCheckMark();
  if (on && owner) owner->TurnOthersOff(*this);
  if (notify) onValueChanged.Invoke(on);
  return true;
}

void Toggle::ShowCheckMark() {
  if (Graphic* mark = graphic.get()) mark->fadeAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    // A toggle that joins while on wins over the one that was on before.
    if (isOn_) group->TurnOthersOff(*this);
  }
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* owner = group_.get()) owner->Register(*this);
  ShowCheckMark();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* owner = group_.get()) owner->Unregister(*this);
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  onValueChanged.Remap(map);
  map.RemapAll(graphic, group_);
}

}  // namespace qm
