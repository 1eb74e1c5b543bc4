// CameraController: the play camera's ride along with the head. It follows the head
// sideways at a third of its movement, rises and pulls back as the head climbs and tilts
// with its height, which gives the flat paper world its slight depth. When the head dies
// it swings in close beside the head, leaving room for the results panel on the far side.
#pragma once

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

class Camera;
class PlayerControllerBase;

class CameraController : public ComponentOf<CameraController> {
 public:
  static constexpr float kDeathSwingSpeed = 15.0f;
  static constexpr float kDeathOffsetRight = -2.5f;  // head right of centre: camera moves left of it
  static constexpr float kDeathOffsetLeft = 2.24f;
  static constexpr float kDeathDrop = 0.7f;
  static constexpr float kDeathDepth = -6.0f;

  Ref<PlayerControllerBase> player;
  Ref<Camera> cam;
  Vec3 targetPosition{0.0f};
  Quat targetRotation = IdentityRotation();
  float cameraHorizontalFollow = 3.0f;
  float cameraRotationFollow = -0.85f;
  float cameraMotionSpeed = 2.85f;
  float cameraRotationSpeed = 1.0f;

  // Where the camera heads for a living head at (x, y), and for a dead one.
  Vec3 FollowTarget(const Vec2& head) const;
  static Vec3 DeathTarget(const Vec2& head);

  void Start() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void MoveTowards(float positionFactor, float rotationFactor);
};

}  // namespace qm
