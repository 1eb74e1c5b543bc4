/*
 * Stores a raw value and clamps it whenever it is read, so limits may change at any time. Pointer
 * input is turned into a fraction of the track, then into a value, and ends in Set like callers'
 * changes do. Set stores the value, moves fill and handle through their anchors, and last of all
 * notifies, so listeners see a finished slider.
 */
#include "platform/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace qm {

float Slider::Clamped(float value) const {
  // The limits are sorted because std::clamp needs them in order, and maxValue may lie below
  // minValue.
  float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) clamped = std::round(clamped);
  return clamped;
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  // Compares with the value as the current limits show it: if 8 is stored and maxValue drops to 5,
  // setting 5 raises no event.
  const float before = this->value();
  value_ = Clamped(value);
  UpdateVisuals();
  if (notify && value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

int Slider::Axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// The rectangle the handle travels in: the handle's parent, else the fill's, else the slider.
RectTransform* Slider::Track() const {
  for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
    if (RectTransform* widget = part->get())
      if (RectTransform* parent = widget->parentRect()) return parent;
  return gameObject().GetComponent<RectTransform>();
}

void Slider::FollowPointer(const Vec2& screen) {
  RectTransform* track = Track();
  if (!track) return;
  const std::optional<Vec2> local = track->ScreenPointToLocal(screen);
  if (!local) return;
  const Rect area = track->rect();
  const int axis = Axis();
  if (area.size[axis] <= 0.0f) return;
  // On a track starting at -100 and 200 long, a touch at 50 gives 0.75, or 0.25 when the direction
  // is reversed.
  float normalized = std::clamp(((*local)[axis] - area.min[axis]) / area.size[axis], 0.0f, 1.0f);
  if (Reversed()) normalized = 1.0f - normalized;
  SetNormalizedValue(normalized);
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
  Selectable::OnPointerDown(pointer);
  if (IsInteractable()) FollowPointer(pointer.position);
}

void Slider::OnDrag(const PointerEventData& pointer) {
  if (IsInteractable()) FollowPointer(pointer.position);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float at = Reversed() ? 1.0f - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    // The fill spans the whole track until one end is moved: at value 0.25 it covers 0 to 0.25, or
    // 0.75 to 1 when reversed.
    Vec2 lo(0.0f), hi(1.0f);
    (Reversed() ? lo : hi)[axis] = at;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo(0.0f), hi(1.0f);
    lo[axis] = hi[axis] = at;
    // Read before the anchors change, so the handle's offset across the track is put back as it
    // was; along the track it becomes zero.
    Vec2 offset = handle->anchoredPosition();
    handle->SetAnchors(lo, hi);
    offset[axis] = 0.0f;
    handle->SetAnchoredPosition(offset);
  }
}

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  onValueChanged.Remap(map);
  map.RemapAll(fillRect, handleRect);
}

}  // namespace qm
