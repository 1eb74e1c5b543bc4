// AnalogJoystick: an on-screen joystick. Its base appears where the finger (or the mouse
// button) goes down, its knob follows the finger within a radius, and it reports the knob's
// offset as a direction. It fades in while held and out when released.
#pragma once

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

class CanvasGroup;
class RectTransform;

class AnalogJoystick : public ComponentOf<AnalogJoystick> {
 public:
  static constexpr float kFadeInSpeed = 7.0f;
  static constexpr float kFadeOutSpeed = 10.0f;

  Ref<RectTransform> rectTransform;  // the base: taken from the widget when it starts
  Ref<CanvasGroup> canvasGroup;      // taken from the widget when it starts
  bool isEnable = false;
  Ref<RectTransform> controllerTransform;  // the knob, a child of the base
  float maxControllerDistance = 100.0f;
  float deadZone = 5.0f;
  Vec3 clampMagnitude{0.0f};

  // The knob's offset times `sensivity`, or zero inside the dead zone.
  Vec3 GetControllerDirection(float sensivity) const;

  void Start() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Press(const Vec2& screen);
  void Release();
  Vec2 PointerPosition() const;
};

}  // namespace qm
