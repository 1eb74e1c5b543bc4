/*
 * Turns pointer samples into named messages on world objects, following one press at a time.
 * AfterFixedSteps either continues the held press, ends it through Release, or starts a new one
 * through Press. The state between frames is pressing_, the pressed object and the pointer's id;
 * pressing_ is kept apart from the object, so a press runs on until its pointer ends it even if
 * the object is gone.
 */
#include "platform/ui/events/PointerEvents.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

#include "platform/camera/Camera.h"
#include "platform/camera/PointerHitTester.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/UIEventSystem.h"

namespace qm {

PointerEvents::PointerEvents(Engine& engine) : EngineSystem(engine) {
  // Made now, not while the engine walks its systems (a press may show the first canvas).
  engine.System<UIEventSystem>();
  engine.System<PhysicsWorld>();
  // Objects are found by their colliders; tests may swap in their own tester.
  tester_ = std::make_unique<OverlapPointHitTester>([&engine](Vec2 point) {
    std::vector<GameObject*> hits;
    for (Collider2D* collider : engine.System<PhysicsWorld>().OverlapPoint(point)) hits.push_back(&collider->gameObject());
    return hits;
  });
}
PointerEvents::~PointerEvents() = default;

void PointerEvents::SetHitTester(std::unique_ptr<PointerHitTester> tester) { tester_ = std::move(tester); }

GameObject* PointerEvents::HitAt(const Vec2& screen) {
  Camera* camera = Camera::main(engine());
  if (!camera || !tester_) return nullptr;
  return tester_->HitAlong(camera->ScreenPointToRay(screen));
}

void PointerEvents::AfterFixedSteps() {
  const std::vector<PointerSample>& pointers = tracker_.Sample(engine().input);
  if (pressing_) {
    const PointerSample* presser = FindPointer(pointers, pressId_);
    // A presser that is missing, or down afresh, has lost its earlier press, so that one is closed
    // first. The new press can then start below in the same frame.
    if (!presser || presser->wentUp || presser->wentDown) {
      Release(presser);
    } else {
      Send(pressed_.get(), "OnMouseDrag");
      // While the press is held no other pointer can start one.
      return;
    }
  }
  // Only the first pointer in the list starts a press.
  if (!pointers.empty() && pointers.front().wentDown) Press(pointers.front());
}

void PointerEvents::Press(const PointerSample& pointer) {
  if (ignorePressesOverUI)
    if (const auto* ui = engine().FindSystem<UIEventSystem>(); ui && ui->IsScreenPointOverUI(pointer.position)) return;
  GameObject* hit = HitAt(pointer.position);
  if (!hit) return;
  // Set before the message goes out, so a handler of OnMouseDown already sees this object as
  // pressed.
  pressed_ = hit;
  pressing_ = true;
  pressId_ = pointer.id;
  Send(hit, "OnMouseDown");
  if (pointer.wentUp) Release(&pointer);  // a tap within one frame
}

// The state is cleared before the messages, so their handlers find no press under way. The pointer
// is null when the press was lost; a lost or canceled press still sends OnMouseUp but never
// OnMouseUpAsButton.
void PointerEvents::Release(const PointerSample* pointer) {
  GameObject* target = pressed_.get();
  pressing_ = false;
  pressed_.reset();
  Send(target, "OnMouseUp");
  const bool meant = pointer && pointer->wentUp && !pointer->canceled;
  if (target && meant && HitAt(pointer->position) == target) Send(target, "OnMouseUpAsButton");
}

// An object that is gone or inactive is skipped silently, even halfway through a press.
void PointerEvents::Send(GameObject* target, const char* operation) {
  if (target && target->activeInHierarchy()) target->SendMessage(MessageName(operation));
}

}  // namespace qm
