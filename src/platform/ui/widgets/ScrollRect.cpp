/*
 * Keeps a normalised scroll position as the authority and moves the content to match it. Measure
 * brings viewport and content into the viewport's local units; ReadFromContent turns those bounds
 * into a position on first use, and ApplyPosition does the reverse from then on. Drags, glides and
 * callers' changes meet in SetNormalizedPosition, which clamps, moves the content and raises the
 * event. A drag also builds up the velocity that Glide spends in LateUpdate after the release.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/events/RaycastTargetList.h"

namespace qm {
namespace {

constexpr float kFits = 1e-4f;        // content this much larger than the view still fits
constexpr float kStopSpeed = 1e-3f;   // normalised units per second

float Range(const Rect& view, const Rect& content, int axis) { return content.size[axis] - view.size[axis]; }

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* chosen = viewport.get()) return chosen;
  return gameObject().GetComponent<RectTransform>();
}

std::optional<ScrollRect::Bounds> ScrollRect::Measure() const {
  RectTransform* view = View();
  RectTransform* moved = content.get();
  if (!view || !moved) return std::nullopt;
  const Transform& viewTransform = view->gameObject().transform();
  constexpr float kFar = std::numeric_limits<float>::infinity();
  // The box starts inside out, so the first corner sets both ends. Taking the extremes of all the
  // corners also covers content that is rotated or scaled relative to the viewport.
  Vec2 lo(kFar), hi(-kFar);
  for (const Vec3& corner : moved->GetWorldCorners()) {
    const Vec2 local(viewTransform.InverseTransformPoint(corner));
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  return Bounds{view->rect(), Rect::FromMinMax(lo, hi)};
}

Vec2 ScrollRect::ReadFromContent() const {
  const std::optional<Bounds> bounds = Measure();
  if (!bounds) return Vec2(0.0f);
  Vec2 position(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float range = Range(bounds->view, bounds->content, axis);
    const float offset = bounds->view.min[axis] - bounds->content.min[axis];
    // With a view from 0 to 100 and content from -50 to 250, the range is 200 and the offset 50,
    // which gives 0.25. Content that fits has no usable range to divide by, so it reads as one end
    // or the other.
    position[axis] = range > kFits ? std::clamp(offset / range, 0.0f, 1.0f) : (offset > 0.0f ? 1.0f : 0.0f);
  }
  return position;
}

Vec2 ScrollRect::normalizedPosition() const {
  // The position is read from the content once and then kept; that is why the state is mutable.
  // Later moves of the content made elsewhere do not change it.
  State& s = state_.value;
  if (!s.known) {
    s.position = ReadFromContent();
    s.known = true;
  }
  return s.position;
}

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
  // This read must come before the write: it marks the state as known. Otherwise ApplyPosition
  // would fetch the position from the content and overwrite the new one.
  const Vec2 before = normalizedPosition();
  const Vec2 clamped = glm::clamp(position, Vec2(0.0f), Vec2(1.0f));
  state_.value.position = clamped;
  ApplyPosition();
  if (clamped != before) onValueChanged.Invoke(clamped);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition(Vec2(x, normalizedPosition().y)); }

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition(Vec2(normalizedPosition().x, y)); }

void ScrollRect::ApplyPosition() {
  const Vec2 position = normalizedPosition();
  const std::optional<Bounds> bounds = Measure();
  if (!bounds) return;
  Vec2 shift(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float range = Range(bounds->view, bounds->content, axis);
    if (range <= kFits) continue;  // it fits: nothing to move
    // The inverse of ReadFromContent: position 0.25 with a range of 200 and a view starting at 0
    // puts the content's low edge at -50.
    const float wantedMin = bounds->view.min[axis] - position[axis] * range;
    shift[axis] = wantedMin - bounds->content.min[axis];
  }
  if (shift == Vec2(0.0f)) return;
  const Transform& viewTransform = View()->gameObject().transform();
  // The shift is in viewport units. Subtracting the transformed origin cancels the viewport's
  // translation and leaves its rotation and scale.
  const Vec3 worldShift = viewTransform.TransformPoint(Vec3(shift, 0.0f)) - viewTransform.TransformPoint(Vec3(0.0f));
  Transform& moved = content->gameObject().transform();
  moved.SetPosition(moved.position() + worldShift);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  StopMovement();
  state_.value.dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
  RectTransform* view = View();
  const std::optional<Bounds> bounds = Measure();
  if (!view || !bounds) return;
  const std::optional<Vec2> now = view->ScreenPointToLocal(pointer.position);
  // Both points go through the same conversion, so the difference is the finger's movement in
  // viewport units, whatever the canvas scale.
  const std::optional<Vec2> before = view->ScreenPointToLocal(pointer.position - pointer.delta);
  if (!now || !before) return;
  const Vec2 moved = *now - *before;
  Vec2 change(0.0f);
  const bool allowed[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    const float range = Range(bounds->view, bounds->content, axis);
    if (allowed[axis] && range > kFits) change[axis] = -moved[axis] / range;  // the content follows the finger
  }
  const float dt = time().unscaledDeltaTime;
  if (dt > 0.0f) {
    State& s = state_.value;
    // The newest speed is blended in by frame time, which evens out jerky input: a frame of 0.02 s
    // weighs 0.2, and one of 0.1 s or longer replaces the old speed.
    s.velocity = glm::mix(s.velocity, change / dt, std::min(1.0f, dt * 10.0f));
  }
  SetNormalizedPosition(normalizedPosition() + change);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  state_.value.dragging = false;
  if (!inertia) StopMovement();
}

void ScrollRect::Glide(float dt) {
  State& s = state_.value;
  // During a drag the velocity is being measured, not spent; moving here as well would add to the
  // finger's own movement.
  if (s.dragging || s.velocity == Vec2(0.0f) || dt <= 0.0f) return;
  if (!inertia) {
    StopMovement();
    return;
  }
  const Vec2 next = normalizedPosition() + s.velocity * dt;
  for (int axis = 0; axis < 2; ++axis)
    if (next[axis] <= 0.0f || next[axis] >= 1.0f) s.velocity[axis] = 0.0f;  // stopped by the edge
  // Raising the rate to the power of dt makes the slowdown independent of the frame rate: at
  // 0.135, half a second leaves about 0.37 of the speed.
  s.velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  if (glm::length(s.velocity) < kStopSpeed) s.velocity = Vec2(0.0f);
  SetNormalizedPosition(next);
}

void ScrollRect::LateUpdate() {
  Glide(time().unscaledDeltaTime);
  // Runs even without a glide, so content that was resized or laid out again returns to the kept
  // position.
  ApplyPosition();
}

const Canvas* ScrollRect::canvasOf() const {
  const Canvas* outermost = nullptr;
  for (const GameObject* at = &gameObject(); at; at = at->parent())
    if (const auto* found = at->GetComponent<Canvas>()) outermost = found;
  return outermost;
}

void ScrollRect::OnEnable() { engine().System<CanvasRegistry>().AddScrollView(*this); }

void ScrollRect::OnDisable() {
  if (auto* registry = engine().FindSystem<CanvasRegistry>()) registry->RemoveScrollView(*this);
  // Disabling can cut a drag short. A flag left set would keep Glide from running once the view is
  // enabled again.
  state_.value.dragging = false;
  StopMovement();
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  onValueChanged.Remap(map);
  map.RemapAll(content, viewport);
}

void ScrollRect::OnHierarchyChanged() { RaycastTargetList::MarkCanvasesAbove(gameObject()); }

}  // namespace qm
