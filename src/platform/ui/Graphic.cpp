/*
 * Finds a graphic's rectangle on its own object, and passes hierarchy changes on to the canvases'
 * touch lists.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RaycastTargetList.h"

namespace qm {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::OnHierarchyChanged() { RaycastTargetList::MarkCanvasesAbove(gameObject()); }

}  // namespace qm
