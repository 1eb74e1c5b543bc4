// Toggle: a switch that a click turns on or off, showing its check mark graphic while
// on and telling onValueChanged about every change. In a toggle group, turning one on
// turns the others off.
#pragma once

#include "platform/ui/events/UIEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace qm {

class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable> {
 public:
  UIEvent<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark

  bool isOn() const { return isOn_; }
  // A toggle alone in a group that must keep one on refuses to turn off.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& pointer) override;
  void OnEnable() override;
  void LateUpdate() override { ShowCheckMark(); }  // the check mark may be wired late
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;
  void ListNamedCalls(NamedCallList& calls) const override { onValueChanged.ListCalls(calls, "onValueChanged"); }

 private:
  bool Set(bool on, bool notify);
  void ShowCheckMark();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace qm
