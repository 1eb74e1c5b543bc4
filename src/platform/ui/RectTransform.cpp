/*
 * Works out a widget's rectangle from its anchors, pivot and sizeDelta, and converts between that
 * rectangle, the world and the screen. Sizes are not stored: size and rect climb through the
 * parent rectangles on each call. The position lives in the object's Transform, and placement_
 * remembers which reference point and parent it was last measured against, so Reanchor can shift
 * the widget by as much as that point moved. Layout inputs are written through LayoutVec2, which
 * marks the outermost canvas dirty.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <limits>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/RaycastTargetList.h"

namespace qm {
namespace {

// The ray of an element outside any canvas: straight into the screen.
Ray ScreenRay(const Vec2& screen) { return Ray{Vec3(screen, -1.0e4f), Vec3(0.0f, 0.0f, 1.0f)}; }

}  // namespace

// Assigning an equal value returns early, so repeating the same anchors or size does not force
// another layout.
LayoutVec2& LayoutVec2::operator=(const Vec2& value) {
  if (value_ == value) return *this;
  value_ = value;
  owner_->MarkLayoutDirty();
  return *this;
}

// Each LayoutVec2 is rebuilt around this object, because a copied owner pointer would mark the
// source widget's canvas instead. placement_ is left out and starts unknown, so the copy measures
// from its own parent.
RectTransform::RectTransform(const RectTransform& other)
    : ComponentOf(other), anchorMin(*this, other.anchorMin), anchorMax(*this, other.anchorMax),
      pivot(*this, other.pivot), sizeDelta(*this, other.sizeDelta) {}

void RectTransform::MarkLayoutDirty() const {
  // Layout inputs can be assigned before the component is attached, and canvas() needs an object
  // to climb from.
  if (!hasGameObject()) return;
  if (Canvas* owner = canvas()) owner->MarkLayoutDirty();
}

// A widget turning up, going away or moving changes what touches can land on too.
void RectTransform::OnEnable() {
  MarkLayoutDirty();
  RaycastTargetList::MarkCanvasesAbove(gameObject());
}

void RectTransform::OnDisable() { RaycastTargetList::MarkCanvasesAbove(gameObject()); }

void RectTransform::OnHierarchyChanged() {
  MarkLayoutDirty();
  RaycastTargetList::MarkCanvasesAbove(gameObject());
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  const GameObject* up = gameObject().parent();
  return up ? up->GetComponent<RectTransform>() : nullptr;
}

// The climb goes on past the first canvas found, each later one replacing it, so a widget under
// nested canvases resolves to the root one.
Canvas* RectTransform::canvas() const {
  Canvas* outermost = nullptr;
  for (const GameObject* at = &gameObject(); at; at = at->parent())
    if (auto* found = at->GetComponent<Canvas>()) outermost = found;
  return outermost;
}

// A parent without a RectTransform counts as zero-sized, which leaves sizeDelta as the whole size.
Vec2 RectTransform::ParentSize() const {
  const RectTransform* up = parentRect();
  return up ? up->rect().size : Vec2(0.0f);
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* up = parentRect();
  if (!up) return Vec2(0.0f);
  const Rect parent = up->rect();
  return parent.min + parent.size * glm::mix(anchorMin.get(), anchorMax.get(), pivot.get());
}

// Between a change of the parent's size and Reanchor, the local position still belongs to the old
// reference, so the remembered one is used. After a move to another parent it no longer applies
// and the current one is worked out.
Vec2 RectTransform::KnownReference() const {
  const Placement& p = placement_.value;
  return p.known && p.parent == gameObject().parent() ? p.reference : AnchorReference();
}

void RectTransform::Remember(const Vec2& reference) const {
  placement_.value = Placement{true, reference, gameObject().parent()};
}

Vec2 RectTransform::anchoredPosition() const { return Vec2(gameObject().transform().localPosition) - KnownReference(); }

// Only x and y are written; the widget's depth stays as it was.
void RectTransform::SetAnchoredPosition(const Vec2& position) {
  const Vec2 reference = AnchorReference();
  Vec3& local = gameObject().transform().localPosition;
  local.x = reference.x + position.x;
  local.y = reference.y + position.y;
  Remember(reference);
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
  // Read before the anchors change: with no remembered placement, the position would otherwise be
  // measured from the new anchors.
  const Vec2 kept = anchoredPosition();
  anchorMin = min;
  anchorMax = max;
  SetAnchoredPosition(kept);
}

// Adds the movement of the reference point to the local position. If a centred parent grows from
// 100 to 200 wide, a widget anchored at 1 sees its reference go from 50 to 100 and moves by 50. On
// a first call, or under a new parent, it only records the reference.
void RectTransform::Reanchor() {
  const Placement& p = placement_.value;
  const Vec2 reference = AnchorReference();
  if (p.known && p.parent == gameObject().parent() && p.reference != reference) {
    Vec3& local = gameObject().transform().localPosition;
    local.x += reference.x - p.reference.x;
    local.y += reference.y - p.reference.y;
  }
  Remember(reference);
}

Vec2 RectTransform::size() const { return ParentSize() * (anchorMax.get() - anchorMin.get()) + sizeDelta.get(); }

// Takes the anchors' span off the wanted size: 150 wanted across a full stretch of a 200 wide
// parent stores -50, so the widget still follows the parent's later changes.
void RectTransform::SetSize(const Vec2& wanted) {
  sizeDelta = wanted - ParentSize() * (anchorMax.get() - anchorMin.get());
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta.get() * pivot.get(); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta.get() * (Vec2(1.0f) - pivot.get()); }

void RectTransform::SetOffsets(const Vec2& lowerLeft, const Vec2& upperRight) {
  // The size goes first because the position is derived from it. Insets of 10 and -10 with pivot
  // 0.5 give sizeDelta -20 and position 10 - 10 = 0.
  sizeDelta = upperRight - lowerLeft;
  SetAnchoredPosition(lowerLeft + sizeDelta.get() * pivot.get());
}

Rect RectTransform::rect() const {
  const Vec2 extent = size();
  return Rect{-pivot.get() * extent, extent};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = gameObject().transform();
  return {t.TransformPoint(Vec3(r.min.x, r.min.y, 0.0f)), t.TransformPoint(Vec3(r.min.x, r.max().y, 0.0f)),
          t.TransformPoint(Vec3(r.max().x, r.max().y, 0.0f)), t.TransformPoint(Vec3(r.max().x, r.min.y, 0.0f))};
}

// A widget outside any canvas is treated like one on an overlay: its world corners are taken as
// pixels.
std::optional<Rect> RectTransform::screenRect() const {
  const Canvas* owner = canvas();
  const Camera* camera = owner && !owner->isOverlay() ? owner->eventCamera() : nullptr;
  if (owner && !owner->isOverlay() && !camera) return std::nullopt;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  Vec2 lo(kFar), hi(-kFar);
  for (const Vec3& corner : GetWorldCorners()) {
    Vec3 screen = corner;
    if (camera) {
      screen = camera->WorldToScreenPoint(corner);
      // One corner at or behind the camera rejects the whole widget, since its projection would
      // not give a usable bound.
      if (screen.z <= 0.0f) return std::nullopt;
    }
    lo = glm::min(lo, Vec2(screen));
    hi = glm::max(hi, Vec2(screen));
  }
  return Rect::FromMinMax(lo, hi);
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(const Vec2& screen) const {
  const Canvas* owner = canvas();
  const std::optional<Ray> ray = owner ? owner->PointerRay(screen) : std::optional<Ray>(ScreenRay(screen));
  if (!ray) return std::nullopt;
  return RayToLocal(*ray);
}

std::optional<Vec2> RectTransform::RayToLocal(const Ray& pointer) const {
  // The widget's plane is spanned by its local x and y axes; solving in that basis
  // works for rotated and unevenly scaled widgets alike.
  const glm::mat4 m = gameObject().transform().localToWorldMatrix();
  const Vec3 axisX(m[0]), axisY(m[1]), origin(m[3]);
  const Vec3 normal = glm::cross(axisX, axisY);
  const float facing = glm::dot(normal, pointer.direction);
  // The limit scales with the normal's length, so widget scale does not affect it. It catches rays
  // parallel to the plane and, as 0 <= 0, a zero normal.
  if (std::abs(facing) <= 1e-6f * glm::length(normal)) return std::nullopt;
  const float distance = glm::dot(normal, origin - pointer.origin) / facing;
  // The plane lies behind the ray's start.
  if (distance < 0.0f) return std::nullopt;
  const Vec3 offset = pointer.GetPoint(distance) - origin;
  const float xx = glm::dot(axisX, axisX), xy = glm::dot(axisX, axisY), yy = glm::dot(axisY, axisY);
  const float det = xx * yy - xy * xy;
  if (det <= 1e-6f * xx * yy) return std::nullopt;  // scaled to nothing
  const float dx = glm::dot(offset, axisX), dy = glm::dot(offset, axisY);
  // Solves the two dot-product equations for the local coordinates. With axes (2,0,0) and (0,3,0)
  // and offset (4,6,0), dx is 8, dy is 18 and det is 36, giving (72/36, 72/36) = (2, 2).
  return Vec2((dx * yy - dy * xy) / det, (dy * xx - dx * xy) / det);
}

bool RectTransform::ContainsScreenPoint(const Vec2& screen) const {
  const std::optional<Vec2> local = ScreenPointToLocal(screen);
  return local && rect().Contains(*local);
}

bool RectTransform::ContainsRay(const Ray& pointer) const {
  const std::optional<Vec2> local = RayToLocal(pointer);
  return local && rect().Contains(*local);
}

}  // namespace qm
