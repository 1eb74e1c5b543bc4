// Camera: how the world is seen. It looks along its transform's forward axis (+z of
// its rotation) with either a perspective (vertical field of view) or an orthographic
// projection (orthographic size = half the view height in world units); the aspect
// comes from the screen. Viewport points run 0..1 from the bottom-left; screen points
// are pixels from the bottom-left, like touches. The z of a viewport or screen point is
// the depth in front of the camera along its forward axis.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/base/Math.h"
#include "platform/camera/Ray.h"

namespace qm {

class Engine;

class Camera : public ComponentOf<Camera> {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // cameras draw in increasing depth
  Vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main(const Engine& engine);
  // Every enabled camera, in drawing order (increasing depth, then enabling order).
  static std::vector<Camera*> allCameras(const Engine& engine);

  Vec2 pixelSize() const;  // the screen, or 1080x1920 off-scene
  float aspect() const;    // width / height

  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewportWithDepth) const;
  Vec3 ScreenToWorldPoint(const Vec3& screenWithDepth) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  // Starts on the near plane; through the pixel for perspective, along forward otherwise.
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ViewportPointToRay(const Vec2& viewport) const;

  // For the renderer, in the usual GL conventions: the view matrix maps the world into
  // an eye space that looks down -z; the projection maps that to clip space (-1..1).
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 worldToClipMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 ToCameraSpace(const Vec3& world) const;  // x right, y up, z forward
  Vec2 HalfExtentAtDepth(float depth) const;    // half the view's width and height there
};

}  // namespace qm
