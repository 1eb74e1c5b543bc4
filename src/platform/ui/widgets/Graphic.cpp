/*
 * Looks up the widget's rectangle on each call, and marks the touch lists above it when its
 * hierarchy changes.
 */
#include "platform/ui/widgets/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/events/RaycastTargetList.h"
#include "platform/ui/RectTransform.h"

namespace qm {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::OnHierarchyChanged() { RaycastTargetList::MarkCanvasesAbove(gameObject()); }

}  // namespace qm
