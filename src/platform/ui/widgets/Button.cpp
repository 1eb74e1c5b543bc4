/*
 * Fires onClick only while interactable, and points a copy's named calls at its own components.
 */
#include "platform/ui/widgets/Button.h"

namespace qm {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  onClick.Remap(map);
}

}  // namespace qm
