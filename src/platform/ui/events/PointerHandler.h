// PointerHandler and UIRaycastTarget: what widgets implement to take part in touches.
// A raycast target is something a touch can land on (and is stopped by); a pointer
// handler reacts to presses, clicks or drags that land on it or on widgets inside it.
#pragma once

#include "platform/base/Math.h"

namespace qm {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0.0f};       // screen pixels from the bottom-left
  Vec2 delta{0.0f};          // since the last frame
  Vec2 pressPosition{0.0f};  // where the pointer went down
  GameObject* hit = nullptr; // the topmost raycast target under the pointer now
};

class UIRaycastTarget {
 public:
  virtual ~UIRaycastTarget() = default;
  virtual bool IsRaycastTarget() const = 0;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool HandlesPress() const { return false; }  // down, up, click
  virtual bool HandlesDrag() const { return false; }
  // True when a drag starts with the press (a slider), not after the pointer travels.
  virtual bool DragStartsAtOnce() const { return false; }

  virtual void OnPointerDown(const PointerEventData& /*pointer*/) {}
  virtual void OnPointerUp(const PointerEventData& /*pointer*/) {}
  virtual void OnPointerClick(const PointerEventData& /*pointer*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*pointer*/) {}
  virtual void OnDrag(const PointerEventData& /*pointer*/) {}
  virtual void OnEndDrag(const PointerEventData& /*pointer*/) {}
  // The event system tells a pressed widget whether the pointer is still over it.
  virtual void OnPointerInside(bool /*inside*/) {}
};

}  // namespace qm
