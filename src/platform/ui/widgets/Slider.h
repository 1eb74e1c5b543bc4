// Slider: a value between a minimum and a maximum, set by pressing or dragging along
// the slider's track (whole numbers only, if asked). It keeps its fill and handle
// widgets where the value puts them and tells onValueChanged about every change.
#pragma once

#include "platform/ui/events/UIEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Selectable.h"

namespace qm {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public ComponentOf<Slider, Selectable> {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // centred on the value
  UIEvent<float> onValueChanged;

  float value() const { return Clamped(value_); }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;  // 0..1 between minimum and maximum
  void SetNormalizedValue(float normalized);

  bool HandlesDrag() const override { return true; }
  bool DragStartsAtOnce() const override { return true; }
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnDrag(const PointerEventData& pointer) override;
  void OnEnable() override { UpdateVisuals(); }
  void RemapReferences(const CloneMap& map) override;
  void ListNamedCalls(NamedCallList& calls) const override { onValueChanged.ListCalls(calls, "onValueChanged"); }

 private:
  float Clamped(float value) const;
  void Set(float value, bool notify);
  void FollowPointer(const Vec2& screen);
  RectTransform* Track() const;
  int Axis() const;
  bool Reversed() const;
  void UpdateVisuals();

  float value_ = 0.0f;
};

}  // namespace qm
