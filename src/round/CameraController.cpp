// CameraController: following the living head, swinging in beside the dead one.
#include "round/CameraController.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {

// Moves a camera smoothly towards a target that depends on whether the head is alive. Each Update
// picks the target position and rotation, from FollowTarget for a living head or DeathTarget for a
// dead one, and MoveTowards covers part of the remaining way. With the default follow of 3, a head
// at (3, 7) puts the target at (1, 2, -11.5).
Vec3 CameraController::FollowTarget(const Vec2& head) const {
  return Vec3(head.x / cameraHorizontalFollow, head.y / 7.0f * 2.0f, head.y / -7.0f * 3.5f - 8.0f);
}

Vec3 CameraController::DeathTarget(const Vec2& head) {
  // A head at x = 2 puts the camera at -0.5, one at x = -2 puts it at 0.24; exactly 0 counts as
  // left.
  const float x = head.x > 0.0f ? head.x + kDeathOffsetRight : head.x + kDeathOffsetLeft;
  return Vec3(x, head.y - kDeathDrop, kDeathDepth);
}

// The targets start at the camera's own pose, so the angles set in the scene carry over into the
// first Update.
void CameraController::Start() {
  targetPosition = transform().position();
  targetRotation = transform().rotation();
}

void CameraController::Update() {
  PlayerControllerBase* head = player.get();
  if (!head) return;
  const Vec3 at = head->transform().position();
  const float dt = time().deltaTime;
  if (head->IsDead()) {
    targetPosition = DeathTarget(Vec2(at));
    targetRotation = IdentityRotation();
    MoveTowards(dt * kDeathSwingSpeed, dt * kDeathSwingSpeed);
    return;
  }
  targetPosition = FollowTarget(Vec2(at));
  // Only the tilt follows the head; the other two angles stay what they were.
  const Vec3 previous = RotationToEuler(targetRotation);
  targetRotation = EulerToRotation(Vec3(cameraRotationFollow * at.y, previous.y, previous.z));
  MoveTowards(dt * cameraMotionSpeed, dt * cameraRotationSpeed);
}

void CameraController::MoveTowards(float positionFactor, float rotationFactor) {
  Transform& self = transform();
  // Factors are clamped to 1 so a slow frame cannot overshoot. At 0.02 seconds and the default
  // speed of 2.85 the camera covers 5.7% of the remaining distance.
  self.SetPosition(glm::mix(self.position(), targetPosition, std::clamp(positionFactor, 0.0f, 1.0f)));
  self.SetRotation(glm::normalize(glm::slerp(self.rotation(), targetRotation, std::clamp(rotationFactor, 0.0f, 1.0f))));
}

void CameraController::RemapReferences(const CloneMap& map) { map.RemapAll(player, cam); }

}  // namespace qm
