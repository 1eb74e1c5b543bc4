/*
 * Tells the event system which gestures a trigger takes part in, judged by its listeners at the
 * time of asking, and keeps those listeners listed and remapped.
 */
#include "platform/ui/events/EventTrigger.h"

#include "platform/ui/events/RaycastTargetList.h"

namespace qm {

// One listener of the three is enough to claim the whole press.
bool EventTrigger::HandlesPress() const {
  return pointerDown.HasListeners() || pointerUp.HasListeners() || pointerClick.HasListeners();
}

bool EventTrigger::HandlesDrag() const {
  return beginDrag.HasListeners() || drag.HasListeners() || endDrag.HasListeners();
}

void EventTrigger::ListNamedCalls(NamedCallList& calls) const {
  pointerDown.ListCalls(calls, "pointerDown");
  pointerUp.ListCalls(calls, "pointerUp");
  pointerClick.ListCalls(calls, "pointerClick");
  beginDrag.ListCalls(calls, "beginDrag");
  drag.ListCalls(calls, "drag");
  endDrag.ListCalls(calls, "endDrag");
}

void EventTrigger::RemapReferences(const CloneMap& map) {
  // An event added to the class needs its place both here and in ListNamedCalls, as neither finds
  // it by itself.
  for (auto* event : {&pointerDown, &pointerUp, &pointerClick, &beginDrag, &drag, &endDrag}) event->Remap(map);
}

void EventTrigger::OnHierarchyChanged() { RaycastTargetList::MarkCanvasesAbove(gameObject()); }

}  // namespace qm
