/*
 * Moves a rig towards a target that fingers and the wheel shift. Each frame Pan, Pinch and Wheel
 * add to boundedPos, Update clamps it to the box, and the rig then covers part of the remaining
 * gap. Start aims at one point and CenterCamera at the origin a tenth of a second later, unless
 * SetOptionsPosition was called first.
 */
#include "menus/mainmenu/MainMenuCameraController.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace qm {
namespace {

Vec3 AsVec3(Vec2 screen) { return Vec3(screen, 0.0f); }

}  // namespace

void MainMenuCameraController::SetOptionsPosition() {
  overridePos = true;
  boundedPos = kOptionsPosition;
}

Routine MainMenuCameraController::CenterCamera() {
  co_await Wait(0.1);
  boundedPos = Vec3(0.0f);
}

Vec3 MainMenuCameraController::TiltFor(Vec2 at) {
  // Level at x 7, y 5 and linear from there: a rig at (0, 0) gives -13.75, 21 and -11 degrees.
  return Vec3((5.0f - at.y) * 0.125f * -22.0f, (7.0f - at.x) / 7.0f * 21.0f, (7.0f - at.x) / 7.0f * -11.0f);
}

void MainMenuCameraController::Start() {
  if (overridePos) return;
  // Its z of -6 lies outside the box, so the first clamp makes it -3.
  boundedPos = kStartTarget;
  StartCoroutine(CenterCamera());
}

void MainMenuCameraController::Update() {
  Pan();
  Pinch();
  Wheel();
  const Vec3 at = transform().localPosition;
  if (Camera* lens = menuCamera.get()) lens->gameObject().transform().SetLocalEulerAngles(TiltFor(Vec2(at)));
  boundedPos = glm::clamp(boundedPos, kBoxMin, kBoxMax);
  // A frame of 0.02 s closes a tenth of the gap; the cap at 1 stops a long frame from overshooting
  // the target.
  const float share = std::min(1.0f, kApproachRate * time().deltaTime);
  transform().localPosition = at + (boundedPos - at) * share;
}

void MainMenuCameraController::Pan() {
  if (input().touchCount() < 1) return;
  const Touch& first = input().GetTouch(0);
  if (first.phase == TouchPhase::Began) {
    startDragPosition = AsVec3(first.position);
    prevDragPosition = startDragPosition;
  } else if (first.phase == TouchPhase::Moved) {
    currentDragPosition = AsVec3(first.position);
    const float scale = first.deltaTime > 0.0f ? time().deltaTime / first.deltaTime : 1.0f;
    // Previous minus current, so dragging right moves the target left: 10 pixels give -0.1 units
    // at a scale of 1.
    deltaPosition = (prevDragPosition - currentDragPosition) * scale;
    prevDragPosition = currentDragPosition;
  } else if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) {
    deltaPosition = Vec3(0.0f);
    if (input().touchCount() > 1) {  // the pan goes on with the second finger
      // Starting from the second finger's place avoids a jump by the distance between the fingers.
      currentDragPosition = AsVec3(input().GetTouch(1).position);
      prevDragPosition = currentDragPosition;
    }
  }
  boundedPos += deltaPosition * kPanScale;
}

void MainMenuCameraController::Pinch() {
  if (input().touchCount() != 2) return;
  const Touch& zero = input().GetTouch(0);
  const Touch& one = input().GetTouch(1);
  touchZeroPrevPos = zero.position - zero.deltaPosition;
  touchOnePrevPos = one.position - one.deltaPosition;
  prevTouchDeltaMag = glm::length(touchZeroPrevPos - touchOnePrevPos);
  touchDeltaMag = glm::length(zero.position - one.position);
  // Negative when the fingers spread, as kPinchScale is: going from 100 to 120 pixels apart gives
  // -20 * -0.035, so z rises by 0.7.
  deltaMagnitudeDiff = prevTouchDeltaMag - touchDeltaMag;
  magnitudeVector = Vec3(0.0f, 0.0f, deltaMagnitudeDiff * kPinchScale);
  boundedPos += magnitudeVector;
}

void MainMenuCameraController::Wheel() {
  const float notches = input().wheelNotches();
  if (notches == 0.0f) return;
  // Scrolling up brings the set nearer, as spreading two fingers does.
  boundedPos.z += -notches * kWheelPixelsPerNotch * kPinchScale;
}

void MainMenuCameraController::RemapReferences(const CloneMap& map) { map.Remap(menuCamera); }

}  // namespace qm
