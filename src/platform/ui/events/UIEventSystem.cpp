/*
 * Turns each frame's pointer samples into press, click and drag calls on widgets. AfterFixedSteps
 * ends presses whose pointer has vanished, then gives each sample to Follow, which finds the
 * widget hit and runs Begin, Move or End. A Press per pointer id carries the chosen widgets and
 * the drag state between frames, and widget callbacks go out through Dispatch.
 */
#include "platform/ui/events/UIEventSystem.h"

#include <algorithm>

#include "platform/camera/CameraRegistry.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/events/UIRaycast.h"

namespace qm {
namespace {

using Accepts = bool (PointerHandler::*)() const;

bool Takes(Component& component, Accepts accepts, PointerHandler*& handler) {
  // An inactive or disabled component takes no event, whatever it says it handles.
  handler = component.isActiveAndEnabled() ? ComponentAs<PointerHandler>(&component) : nullptr;
  return handler && (handler->*accepts)();
}

// The nearest object at or above `from` with a component that takes the event.
GameObject* HandlerAbove(GameObject* from, Accepts accepts) {
  for (GameObject* at = from; at; at = at->parent()) {
    PointerHandler* handler = nullptr;
    for (const auto& component : at->components())
      if (Takes(*component, accepts, handler)) return at;
  }
  return nullptr;
}

// Every component of the object that takes the event gets it.
template <typename Call>
void Dispatch(GameObject* target, Accepts accepts, Call call) {
  if (!target) return;
  // The receivers are gathered before the first call because a handler may add or remove
  // components during the walk. Each is asked again just before its turn, since an earlier call
  // may have destroyed or disabled it.
  std::vector<Ref<Component>> receivers;
  PointerHandler* handler = nullptr;
  for (const auto& component : target->components())
    if (Takes(*component, accepts, handler)) receivers.emplace_back(component.get());
  for (const Ref<Component>& receiver : receivers)
    if (Component* live = receiver.get())
      if (Takes(*live, accepts, handler)) call(*handler);
}

bool IsAtOrAbove(const GameObject* ancestor, const GameObject* from) {
  for (const GameObject* at = from; at; at = at->parent())
    if (at == ancestor) return true;
  return false;
}

}  // namespace

UIEventSystem::UIEventSystem(Engine& engine) : EngineSystem(engine) {
  // Made now, so a widget's listener that enables the first camera or canvas does not
  // add a system while the engine is walking its systems.
  engine.System<CanvasRegistry>();
  engine.System<CameraRegistry>();
}

GameObject* UIEventSystem::RaycastAt(const Vec2& screen) const {
  const auto* canvases = engine().FindSystem<CanvasRegistry>();
  return canvases ? RaycastCanvases(*canvases, screen) : nullptr;
}

bool UIEventSystem::IsPointerOverUI(int pointerId) const {
  return std::find(overUI_.begin(), overUI_.end(), pointerId) != overUI_.end();
}

GameObject* UIEventSystem::pressedObject(int pointerId) const {
  for (const Press& press : presses_)
    if (press.id == pointerId) return press.pressed.get();
  return nullptr;
}

UIEventSystem::Press* UIEventSystem::Find(int pointerId) {
  for (Press& press : presses_)
    if (press.id == pointerId) return &press;
  return nullptr;
}

void UIEventSystem::AfterFixedSteps() {
  if (auto* canvases = engine().FindSystem<CanvasRegistry>()) canvases->LayoutAll();
  const std::vector<PointerSample>& pointers = tracker_.Sample(engine().input);
  overUI_.clear();
  // A pointer that is gone without a release (the mouse gave way to a finger) lets go.
  for (size_t i = presses_.size(); i-- > 0;)
    if (!FindPointer(pointers, presses_[i].id)) {
      End(presses_[i], nullptr, nullptr);
      // Walking from the back means this erase shifts only presses already looked at.
      presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  for (const PointerSample& pointer : pointers) Follow(pointer);
}

void UIEventSystem::Follow(const PointerSample& pointer) {
  GameObject* hit = RaycastAt(pointer.position);
  if (hit) overUI_.push_back(pointer.id);
  // A tap that goes down and up in one sample runs Begin and then End, so it can still click; Move
  // is skipped in the frame of the press.
  if (pointer.wentDown) {
    // A new press under an id still held closes the old one without a click, so an id has at most
    // one press.
    if (Press* stale = Find(pointer.id)) End(*stale, nullptr, nullptr);
    std::erase_if(presses_, [&](const Press& p) { return p.id == pointer.id; });
    Begin(pointer, hit);
  } else if (Press* press = Find(pointer.id)) {
    Move(*press, pointer, hit);
  }
  if (pointer.wentUp) {
    if (Press* press = Find(pointer.id)) End(*press, &pointer, hit);
    std::erase_if(presses_, [&](const Press& p) { return p.id == pointer.id; });
  }
}

PointerEventData UIEventSystem::DataFor(const Press& press, const PointerSample& pointer, GameObject* hit) const {
  return PointerEventData{pointer.id, pointer.position, pointer.delta, press.pressPosition, hit};
}

void UIEventSystem::Begin(const PointerSample& pointer, GameObject* hit) {
  Press press;
  press.id = pointer.id;
  press.pressPosition = pointer.position;
  // Press and drag look for their widgets separately: on a button inside a scroll view, the button
  // takes the press and the scroll view the drag.
  press.pressed = HandlerAbove(hit, &PointerHandler::HandlesPress);
  press.dragged = HandlerAbove(hit, &PointerHandler::HandlesDrag);
  presses_.push_back(press);
  const PointerEventData data = DataFor(press, pointer, hit);
  Dispatch(press.pressed.get(), &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerDown(data); });
  bool atOnce = false;
  Dispatch(press.dragged.get(), &PointerHandler::HandlesDrag,
           [&](PointerHandler& h) { atOnce = atOnce || h.DragStartsAtOnce(); });
  // StartDrag must change the stored press; the local one is only a copy.
  if (atOnce)
    if (Press* stored = Find(pointer.id)) StartDrag(*stored, data);
}

void UIEventSystem::Move(Press& press, const PointerSample& pointer, GameObject* hit) {
  const PointerEventData data = DataFor(press, pointer, hit);
  const bool inside = IsAtOrAbove(press.pressed.get(), hit);
  Dispatch(press.pressed.get(), &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerInside(inside); });
  // Distance is measured from the press, not per frame, so slow movement adds up: from (100, 100)
  // to (106, 108) is 10 pixels, which meets the default threshold.
  const bool travelled = glm::length(pointer.position - press.pressPosition) >= dragThreshold;
  if (press.dragged && !press.dragging && travelled) StartDrag(press, data);
  if (press.dragging && pointer.delta != Vec2(0.0f))
    Dispatch(press.dragged.get(), &PointerHandler::HandlesDrag, [&](PointerHandler& h) { h.OnDrag(data); });
}

void UIEventSystem::StartDrag(Press& press, const PointerEventData& data) {
  // A different widget holding the press is released and can no longer click. A widget that
  // handles both keeps its press through the drag and may still click.
  if (press.pressed && press.pressed != press.dragged) {
    Dispatch(press.pressed.get(), &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerUp(data); });
    press.pressed.reset();
    press.mayClick = false;
  }
  press.dragging = true;
  Dispatch(press.dragged.get(), &PointerHandler::HandlesDrag, [&](PointerHandler& h) { h.OnBeginDrag(data); });
}

// A null `pointer` ends the press without a release: handlers still get their up and end-drag
// calls, with the press position and no movement, but no click follows.
void UIEventSystem::End(Press& press, const PointerSample* pointer, GameObject* hit) {
  PointerEventData data{press.id, press.pressPosition, Vec2(0.0f), press.pressPosition, hit};
  if (pointer) data = DataFor(press, *pointer, hit);
  const bool meant = pointer && pointer->wentUp && !pointer->canceled;
  GameObject* pressed = press.pressed.get();
  Dispatch(pressed, &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerUp(data); });
  // The hit is walked up to its press handler before comparing, so a release on a label inside the
  // button counts, but one on another button nested in it does not.
  if (meant && press.mayClick && pressed && HandlerAbove(hit, &PointerHandler::HandlesPress) == pressed)
    Dispatch(pressed, &PointerHandler::HandlesPress, [&](PointerHandler& h) { h.OnPointerClick(data); });
  if (press.dragging)
    Dispatch(press.dragged.get(), &PointerHandler::HandlesDrag, [&](PointerHandler& h) { h.OnEndDrag(data); });
}

}  // namespace qm
