// Button: calls its onClick listeners when a press and its release both land on it,
// while it is interactable.
#pragma once

#include "platform/ui/events/UIEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace qm {

class Button : public ComponentOf<Button, Selectable> {
 public:
  UIEvent<> onClick;

  void OnPointerClick(const PointerEventData& pointer) override;
  void RemapReferences(const CloneMap& map) override;
  void ListNamedCalls(NamedCallList& calls) const override { onClick.ListCalls(calls, "onClick"); }
};

}  // namespace qm
