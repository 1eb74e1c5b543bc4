// PointerEvents: presses on objects in the world, seen through the main camera. Each
// frame (after physics, before updates) it reads the primary pointer (the first touch,
// or the mouse's primary button when no finger touches) and calls, by name, on the
// components of the object hit:
//   "OnMouseDown"        when the pointer goes down over it;
//   "OnMouseDrag"        each later frame while the pointer is held, on the object that
//                        received the press, even if the pointer has left it;
//   "OnMouseUp"          when the pointer is released (or the press is lost);
//   "OnMouseUpAsButton"  when it is released over that same object.
// What is hit comes from a PointerHitTester (the physics world); without one, nothing is.
// A press that lands on a widget of the user interface belongs to the widget, not to the
// world behind it (a panel's close button over a button of the set).
#pragma once

#include <memory>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"
#include "platform/camera/PointerTracker.h"

namespace qm {

class Camera;
class GameObject;
class PointerHitTester;

class PointerEvents : public EngineSystem {
 public:
  explicit PointerEvents(Engine& engine);
  ~PointerEvents() override;

  bool ignorePressesOverUI = true;

  void SetHitTester(std::unique_ptr<PointerHitTester> tester);

  void AfterFixedSteps() override;

  // The object under a screen point through the main camera, or null.
  GameObject* HitAt(const Vec2& screen);
  // The object holding the pointer since its press, or null.
  GameObject* pressedObject() const { return pressed_.get(); }

 private:
  void Press(const PointerSample& pointer);
  void Release(const PointerSample* pointer);
  static void Send(GameObject* target, const char* operation);

  std::unique_ptr<PointerHitTester> tester_;
  PointerTracker tracker_;
  Ref<GameObject> pressed_;
  bool pressing_ = false;
  int pressId_ = 0;
};

}  // namespace qm
