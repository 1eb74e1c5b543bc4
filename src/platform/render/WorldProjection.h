// WorldProjection: where a camera puts points of the world on the game's logical screen
// (1080 x 1920 pixels, origin bottom-left, like touches), with each point's distance
// along the view axis: perspective-correct drawing needs it per corner, sorting per object.
#pragma once

#include <array>

#include "platform/base/Math.h"

namespace qm {

class Camera;

struct ScreenCorners {
  std::array<Vec2, 4> position{};                  // logical pixels
  std::array<float, 4> w{1.0f, 1.0f, 1.0f, 1.0f};  // distance along the view axis (1 when orthographic)
};

enum class Sighting { Seen, Unseen, ReachesBehind };

class WorldProjection {
 public:
  explicit WorldProjection(const Camera& camera);

  // Distance in front of the camera along its view axis (negative behind it).
  float Depth(const Vec3& world) const;
  // The camera's right and up axes in the world: particles face the camera along them.
  Vec3 right() const { return right_; }
  Vec3 up() const { return up_; }

  // A flat shape's four corners on the screen. Unseen when wholly beyond the far plane or
  // wholly outside the view; ReachesBehind (and no corners) when a corner is behind the
  // near plane: the caller may cut the shape into pieces and draw those in front.
  Sighting Project(const std::array<Vec3, 4>& world, ScreenCorners& out) const;

 private:
  glm::mat4 worldToClip_;
  glm::mat4 worldToCamera_;
  Vec3 right_, up_;
};

}  // namespace qm
