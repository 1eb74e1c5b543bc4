// AnalogJoystick: following the finger, clamping the knob, fading.
#include "round/AnalogJoystick.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace qm {

namespace {

// Turns a press, by mouse button or finger, into a direction read from a movable knob. Update
// first handles presses and releases, which move the base and set isEnable, then fades the widget
// and, while it is held, puts the knob under the pointer. ClampLength keeps the knob within its
// radius, and GetControllerDirection reads the knob's local offset afterwards.
Vec3 ClampLength(const Vec3& v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

}  // namespace

void AnalogJoystick::Start() {
  rectTransform = gameObject().GetComponent<RectTransform>();
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
}

Vec3 AnalogJoystick::GetControllerDirection(float sensivity) const {
  // Release leaves clampMagnitude at its last value but zeroes the knob's local position, so a
  // released stick still gives zero.
  if (glm::length(clampMagnitude) < deadZone || !controllerTransform) return Vec3(0.0f);
  return controllerTransform->transform().localPosition * sensivity;
}

void AnalogJoystick::Update() {
  const Input& in = input();
  if (in.GetMouseButtonDown(0)) Press(in.mousePosition());
  if (in.GetMouseButtonUp(0)) Release();
  if (in.touchCount() > 0) {
    const Touch& first = in.GetTouch(0);
    if (first.phase == TouchPhase::Began) Press(first.position);
    if (first.phase == TouchPhase::Ended) Release();
  }
  const float dt = time().deltaTime;
  if (!isEnable) {
    // The factor is clamped to 1, so a long frame ends exactly at the target alpha instead of
    // passing it.
    if (canvasGroup) canvasGroup->SetAlpha(glm::mix(canvasGroup->alpha(), 0.0f, std::clamp(dt * kFadeOutSpeed, 0.0f, 1.0f)));
    return;
  }
  if (canvasGroup) canvasGroup->SetAlpha(glm::mix(canvasGroup->alpha(), 1.0f, std::clamp(dt * kFadeInSpeed, 0.0f, 1.0f)));
  if (!controllerTransform) return;
  Transform& knob = controllerTransform->transform();
  // The pointer is set as a world position and read back as a local one, so the limit is measured
  // from the base. With a limit of 100, a local offset of (300, 400) has length 500 and becomes
  // (60, 80).
  knob.SetPosition(Vec3(PointerPosition(), 0.0f));
  knob.localPosition = ClampLength(knob.localPosition, maxControllerDistance);
  clampMagnitude = knob.localPosition;
}

void AnalogJoystick::Press(const Vec2& screen) {
  transform().SetPosition(Vec3(screen, 0.0f));
  isEnable = true;
}

void AnalogJoystick::Release() {
  isEnable = false;
  if (controllerTransform) controllerTransform->transform().localPosition = Vec3(0.0f);
}

// A finger when there is one, else the mouse: the pointer a phone reports.
Vec2 AnalogJoystick::PointerPosition() const {
  const Input& in = input();
  return in.touchCount() > 0 ? in.GetTouch(0).position : in.mousePosition();
}

void AnalogJoystick::RemapReferences(const CloneMap& map) { map.RemapAll(rectTransform, canvasGroup, controllerTransform); }

}  // namespace qm
