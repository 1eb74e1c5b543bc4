// MainMenuCameraController: the menu camera's rig. One finger (the mouse on a desktop)
// pans the target, two fingers pinch it nearer or farther (the mouse wheel on a desktop);
// the target stays in its box and the rig glides to it, while the camera under the rig
// tilts with where the rig stands, so the paper set seems to turn as the view pans.
#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Component.h"

namespace qm {

class Camera;

class MainMenuCameraController : public ComponentOf<MainMenuCameraController> {
 public:
  static constexpr Vec3 kBoxMin{-4.5f, -2.0f, -3.0f};
  static constexpr Vec3 kBoxMax{11.0f, 6.5f, 0.5f};
  static constexpr Vec3 kOptionsPosition{2.1f, 0.86f, -2.65f};
  static constexpr Vec3 kStartTarget{1.0f, 1.5f, -6.0f};
  static constexpr float kPanScale = 0.01f;    // world units per screen pixel of drag
  static constexpr float kPinchScale = -0.035f;  // world units per pixel the fingers close
  // One wheel notch moves as far as fingers spreading by this many pixels.
  static constexpr float kWheelPixelsPerNotch = 10.0f;
  static constexpr float kApproachRate = 5.0f;  // share of the gap per second

  Ref<Camera> menuCamera;
  Vec3 startDragPosition{0.0f};
  Vec3 currentDragPosition{0.0f};
  Vec3 prevDragPosition{0.0f};
  Vec3 deltaPosition{0.0f};
  Vec2 touchZeroPrevPos{0.0f};
  Vec2 touchOnePrevPos{0.0f};
  float prevTouchDeltaMag = 0.0f;
  float touchDeltaMag = 0.0f;
  float deltaMagnitudeDiff = 0.0f;
  Vec3 magnitudeVector{0.0f};
  Vec3 boundedPos{0.0f};
  bool overridePos = false;

  void SetOptionsPosition();
  Routine CenterCamera();
  // The camera's tilt, in degrees, for a rig standing at (x, y).
  static Vec3 TiltFor(Vec2 rigPosition);

  void Start() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Pan();
  void Pinch();
  void Wheel();
};

}  // namespace qm
