/*
 * Works out the pressed state and the tint on each query from the press flags, the widget's own
 * flag and the canvas groups, so no cached state can go stale when a group changes. A press on a
 * widget that is not interactable is still recorded, but shows as disabled.
 */
#include "platform/ui/widgets/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/RaycastTargetList.h"

namespace qm {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::isPressed() const { return press_.value.down && press_.value.inside && IsInteractable(); }

Vec4 Selectable::CurrentTint() const {
  if (!IsInteractable()) return colors.disabled;
  return isPressed() ? colors.pressed : colors.normal;
}

Graphic* Selectable::tintedGraphic() const {
  if (Graphic* chosen = targetGraphic.get()) return chosen;
  return gameObject().GetComponent<Graphic>();
}

// The pointer counts as inside from the start, so the pressed tint shows without waiting for
// OnPointerInside.
void Selectable::OnPointerDown(const PointerEventData&) { press_.value = {true, true}; }

void Selectable::OnPointerUp(const PointerEventData&) { press_.value = {}; }

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

void Selectable::OnHierarchyChanged() { RaycastTargetList::MarkCanvasesAbove(gameObject()); }

}  // namespace qm
