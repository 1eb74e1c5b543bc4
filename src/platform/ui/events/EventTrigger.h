// EventTrigger: pointer events of any widget handed to listeners: press, release,
// click, and the start, moves and end of a drag. It takes part only in the events it
// has listeners for, so a trigger that listens to presses inside a scroll view does not
// stop the view from being dragged.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/events/PointerHandler.h"
#include "platform/ui/events/UIEvent.h"

namespace qm {

class EventTrigger : public ComponentOf<EventTrigger>, public UIRaycastTarget, public PointerHandler {
 public:
  UIEvent<const PointerEventData&> pointerDown;
  UIEvent<const PointerEventData&> pointerUp;
  UIEvent<const PointerEventData&> pointerClick;
  UIEvent<const PointerEventData&> beginDrag;
  UIEvent<const PointerEventData&> drag;
  UIEvent<const PointerEventData&> endDrag;

  bool IsRaycastTarget() const override { return isActiveAndEnabled(); }
  bool HandlesPress() const override;
  bool HandlesDrag() const override;
  void OnPointerDown(const PointerEventData& pointer) override { pointerDown.Invoke(pointer); }
  void OnPointerUp(const PointerEventData& pointer) override { pointerUp.Invoke(pointer); }
  void OnPointerClick(const PointerEventData& pointer) override { pointerClick.Invoke(pointer); }
  void OnBeginDrag(const PointerEventData& pointer) override { beginDrag.Invoke(pointer); }
  void OnDrag(const PointerEventData& pointer) override { drag.Invoke(pointer); }
  void OnEndDrag(const PointerEventData& pointer) override { endDrag.Invoke(pointer); }
  void RemapReferences(const CloneMap& map) override;
  void ListNamedCalls(NamedCallList& calls) const override;
  // A touch-taking component joining a widget already in a canvas changes its touch list.
  void OnHierarchyChanged() override;
};

}  // namespace qm
