/*
 * Rebuilds a canvas's list of touchable widgets lazily: MarkCanvasesAbove only sets a flag on the
 * canvases, and Under walks the tree again when it finds that flag set.
 */
#include "platform/ui/events/RaycastTargetList.h"

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace qm {
namespace {

// Asks only for the component's type, not its IsRaycastTarget(), so a widget whose flag is off
// stays listed and can be switched on without a new gather.
bool MayTakeTouches(const GameObject& object) {
  for (const auto& component : object.components())
    if (ComponentAs<UIRaycastTarget>(component.get())) return true;
  return false;
}

}  // namespace

const std::vector<RaycastTargetList::Entry>& RaycastTargetList::Under(const GameObject& root) {
  if (stale_) {
    entries_.clear();
    Gather(root);
    stale_ = false;
  }
  return entries_;
}

void RaycastTargetList::Gather(const GameObject& object) {
  // An inactive branch is left out: activating it enables its widgets, which mark the list.
  if (!object.activeInHierarchy()) return;
  if (MayTakeTouches(object))
    if (RectTransform* area = object.GetComponent<RectTransform>())
      entries_.push_back(Entry{Ref<GameObject>(const_cast<GameObject*>(&object)), Ref<RectTransform>(area)});
  for (const auto& child : object.children()) Gather(*child);
}

// Gather does not stop at a nested canvas, so one widget can be in several lists.
void RaycastTargetList::MarkCanvasesAbove(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent())
    if (Canvas* canvas = at->GetComponent<Canvas>()) canvas->raycastTargets().MarkChanged();
}

}  // namespace qm
