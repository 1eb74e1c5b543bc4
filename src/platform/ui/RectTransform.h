// RectTransform: a widget's rectangle. Its anchors are fractions of the parent widget's
// rectangle (equal anchors pin the widget to a point, different ones stretch it), the
// pivot is the point of the widget its transform's position names, and sizeDelta is
// what the widget adds to the span of its anchors. Rectangles are in canvas units; an
// overlay canvas maps them to screen pixels, a world-space canvas to world units.
//
// The object's Transform stays the one place its position lives: anchoredPosition is
// the pivot's offset from the point between the anchors, and when the parent's
// rectangle changes (a new screen size) Reanchor moves the widget with its anchors.
// A widget keeps the local position it was created with; place one relative to its
// anchors with SetAnchoredPosition.
#pragma once

#include <array>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/NotCopied.h"
#include "platform/ui/Rect.h"

namespace qm {

class Canvas;
class GameObject;
struct Ray;

class RectTransform;

// A widget's layout input (an anchor, the pivot, the size): it reads as a Vec2, and
// assigning it marks the widget's canvas to be laid out again. Assign the whole pair:
// its parts are read-only, so no change goes unnoticed.
class LayoutVec2 {
 public:
  LayoutVec2(RectTransform& owner, const Vec2& value) : owner_(&owner), value_(value) {}
  LayoutVec2(const LayoutVec2&) = delete;
  LayoutVec2& operator=(const Vec2& value);
  LayoutVec2& operator=(const LayoutVec2& other) { return *this = other.value_; }
  operator const Vec2&() const { return value_; }  // NOLINT: reads as the value
  const Vec2& get() const { return value_; }
  float operator[](int axis) const { return value_[axis]; }
  friend bool operator==(const LayoutVec2& a, const Vec2& b) { return a.value_ == b; }

 private:
  RectTransform* owner_;
  Vec2 value_;
};

class RectTransform : public ComponentOf<RectTransform> {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other);

  LayoutVec2 anchorMin{*this, Vec2(0.5f, 0.5f)};
  LayoutVec2 anchorMax{*this, Vec2(0.5f, 0.5f)};
  LayoutVec2 pivot{*this, Vec2(0.5f, 0.5f)};
  LayoutVec2 sizeDelta{*this, Vec2(100.0f, 100.0f)};

  // The object's RectTransform, added if it has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(const Vec2& position);
  // New anchors; the widget keeps its anchoredPosition and sizeDelta.
  void SetAnchors(const Vec2& min, const Vec2& max);

  Vec2 size() const;
  void SetSize(const Vec2& size);  // through sizeDelta, for the current anchors
  // The lower-left corner's offset from the lower-left anchor point, and the
  // upper-right corner's from the upper-right one (insets of a stretched widget).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsets(const Vec2& lowerLeft, const Vec2& upperRight);

  // The rectangle in the widget's own units, with the pivot at the origin.
  Rect rect() const;
  // Corners in world space: lower-left, upper-left, upper-right, lower-right. On an
  // overlay canvas world space is the screen, in pixels.
  std::array<Vec3, 4> GetWorldCorners() const;
  // The pixels the widget covers on the screen (a bounding box); none when it is
  // behind the camera or its world-space canvas has no camera.
  std::optional<Rect> screenRect() const;
  // Where a screen point falls in rect() units; none when the pointer's ray misses the
  // widget's plane (a widget scaled to nothing, a world canvas without a camera).
  std::optional<Vec2> ScreenPointToLocal(const Vec2& screen) const;
  bool ContainsScreenPoint(const Vec2& screen) const;
  // The same for a pointer ray already worked out (the canvas's ray for a screen point).
  std::optional<Vec2> RayToLocal(const Ray& pointer) const;
  bool ContainsRay(const Ray& pointer) const;

  RectTransform* parentRect() const;
  // The outermost canvas above (or on) this widget, or null.
  Canvas* canvas() const;

  // Follows the anchors after the parent's rectangle changed, keeping anchoredPosition.
  void Reanchor();
  // Asks the widget's canvas to lay itself out again before its next use (a layout
  // input changed, or the widget joined or moved in a canvas).
  void MarkLayoutDirty() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override;

 private:
  struct Placement {
    bool known = false;
    Vec2 reference{0.0f};              // the anchor point the position was measured from
    const GameObject* parent = nullptr;  // under which parent
  };
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;
  Vec2 KnownReference() const;
  void Remember(const Vec2& reference) const;

  mutable NotCopied<Placement> placement_;
};

}  // namespace qm
