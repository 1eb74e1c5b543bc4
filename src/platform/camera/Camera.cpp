/*
 * Converts points and rays between world, viewport and screen space and builds the matching GL
 * matrices. The conversions meet in viewport space: world points pass through ToCameraSpace and
 * HalfExtentAtDepth, screen points are scaled by pixelSize. The transform and the public fields
 * are read on each call and nothing is cached, so a change counts at once. Enabling a camera puts
 * it in the engine's CameraRegistry, which main and allCameras ask.
 */
#include "platform/camera/Camera.h"

#include "platform/ui/events/PointerEvents.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/camera/CameraRegistry.h"

namespace qm {
namespace {

constexpr float kMinDepth = 1e-6f;  // keeps a point on the camera plane finite

// Camera space looks along +z; GL eye space looks along -z.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));

}  // namespace

// No registry yet means no camera was ever enabled.
Camera* Camera::main(const Engine& engine) {
  const auto* registry = engine.FindSystem<CameraRegistry>();
  return registry ? registry->main() : nullptr;
}

std::vector<Camera*> Camera::allCameras(const Engine& engine) {
  const auto* registry = engine.FindSystem<CameraRegistry>();
  return registry ? registry->camerasInDrawOrder() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
  engine().System<CameraRegistry>().Add(*this);
  // A scene seen through a camera can be pressed: objects by their colliders, widgets too.
  engine().System<PointerEvents>();
}

void Camera::OnDisable() {
  // Uses FindSystem, as the lookups above do: without a registry there is no entry to take out.
  if (auto* registry = engine().FindSystem<CameraRegistry>()) registry->Remove(*this);
}

Vec2 Camera::pixelSize() const {
  const GameObject& object = gameObject();
  if (!object.scene()) return Vec2(1080.0f, 1920.0f);
  const Input& screen = object.scene()->engine().input;
  return Vec2(static_cast<float>(screen.screenWidth()), static_cast<float>(screen.screenHeight()));
}

float Camera::aspect() const {
  const Vec2 size = pixelSize();
  return size.x / size.y;
}

Vec3 Camera::ToCameraSpace(const Vec3& world) const {
  const Transform& t = gameObject().transform();
  // Takes off the position first, then undoes the rotation. The transform's scale is left out, so
  // depth stays in world units.
  return glm::inverse(t.rotation()) * (world - t.position());
}

Vec2 Camera::HalfExtentAtDepth(float atDepth) const {
  if (orthographic) return Vec2(orthographicSize * aspect(), orthographicSize);
  // At 60 degrees and depth 10 this is tan(30 degrees) * 10, about 5.77. A negative depth gives
  // negative extents.
  const float halfHeight = std::tan(fieldOfView * 0.5f * kDegToRad) * atDepth;
  return Vec2(halfHeight * aspect(), halfHeight);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 local = ToCameraSpace(world);
  float projectDepth = local.z;
  // Keeps the sign, so a point just behind the camera stays on its side. Only the divisor is
  // changed; the returned z is the true depth.
  if (std::abs(projectDepth) < kMinDepth) projectDepth = std::copysign(kMinDepth, projectDepth);
  const Vec2 half = HalfExtentAtDepth(projectDepth);
  // With half.x 4, a local x of 2 gives 0.5 + 0.5 * 2 / 4 = 0.75. In perspective, points behind
  // the camera come out mirrored in x and y, and their negative z tells them apart.
  return Vec3(0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const Vec2 half = HalfExtentAtDepth(viewport.z);
  // Undoes the mapping in WorldToViewportPoint: x 0.75 becomes 0.5 of the half width. In
  // perspective a depth of 0 makes the extents zero, so any x and y land on the camera's own
  // position.
  const Vec3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z);
  const Transform& t = gameObject().transform();
  return t.position() + t.rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const Vec2 size = pixelSize();
  return Vec3(screen.x / size.x, screen.y / size.y, screen.z);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  const Vec2 size = pixelSize();
  return Vec3(viewport.x * size.x, viewport.y * size.y, viewport.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  const Vec3 viewport = ScreenToViewportPoint(Vec3(screen, 0.0f));
  return ViewportPointToRay(Vec2(viewport));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  const Transform& t = gameObject().transform();
  const Vec3 onNearPlane = ViewportToWorldPoint(Vec3(viewport, nearClipPlane));
  if (orthographic) return Ray{onNearPlane, t.forward()};
  // Perspective view lines all meet at the camera's position, so any positive depth gives the same
  // direction; 1 keeps it independent of nearClipPlane.
  const Vec3 atUnitDepth = ViewportToWorldPoint(Vec3(viewport, 1.0f));
  return Ray{onNearPlane, glm::normalize(atUnitDepth - t.position())};
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = gameObject().transform();
  glm::mat4 cameraToWorld = glm::mat4_cast(t.rotation());
  cameraToWorld[3] = Vec4(t.position(), 1.0f);
  // The flip is applied last, after the world is in camera space: a point 10 units ahead ends at
  // eye z -10.
  return kFlipZ * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    // The orthographic extent ignores depth, so the 1.0f passed here has no effect.
    const Vec2 half = HalfExtentAtDepth(1.0f);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  }
  return glm::perspective(fieldOfView * kDegToRad, aspect(), nearClipPlane, farClipPlane);
}

}  // namespace qm
