// ScrollRect: a scroll view. Its content widget is larger than its viewport and is
// moved inside it by dragging, horizontally and/or vertically, never past its edges; a
// released drag may glide on and slow down (inertia). The position is normalised per
// axis: 0 shows the content's left or bottom edge, 1 its right or top edge. The
// position lives here: move the content through SetNormalizedPosition, and it stays
// put when the content is resized. On an axis where the content fits inside the
// viewport the position can still be set and read back, with nothing visible moving.
#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "platform/ui/events/PointerHandler.h"
#include "platform/ui/events/UIEvent.h"
#include "platform/ui/NotCopied.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace qm {

class ScrollRect : public ComponentOf<ScrollRect>, public UIRaycastTarget, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // unset: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after one second
  UIEvent<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(const Vec2& position);  // clamped to 0..1
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  Vec2 velocity() const { return state_.value.velocity; }  // normalised units per second
  void StopMovement() { state_.value.velocity = Vec2(0.0f); }
  bool isDragging() const { return state_.value.dragging; }

  // Puts the content where the position says (after a layout or a resize).
  void ApplyPosition();
  // The outermost canvas above the scroll view, or null.
  const Canvas* canvasOf() const;

  bool IsRaycastTarget() const override { return isActiveAndEnabled(); }
  bool HandlesDrag() const override { return horizontal || vertical; }
  void OnBeginDrag(const PointerEventData& pointer) override;
  void OnDrag(const PointerEventData& pointer) override;
  void OnEndDrag(const PointerEventData& pointer) override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  // A touch-taking component joining a widget already in a canvas changes its touch list.
  void OnHierarchyChanged() override;
  void RemapReferences(const CloneMap& map) override;
  void ListNamedCalls(NamedCallList& calls) const override { onValueChanged.ListCalls(calls, "onValueChanged"); }

 private:
  struct State {
    bool known = false;
    Vec2 position{0.0f};
    Vec2 velocity{0.0f};
    bool dragging = false;
  };
  struct Bounds {
    Rect view;
    Rect content;  // both in the viewport's units
  };
  RectTransform* View() const;
  std::optional<Bounds> Measure() const;
  Vec2 ReadFromContent() const;
  void Glide(float dt);

  mutable NotCopied<State> state_;
};

}  // namespace qm
