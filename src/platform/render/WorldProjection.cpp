/*
 * Projects world points with matrices and axes copied from the camera at construction, so a camera
 * that moves afterwards needs a new WorldProjection.
 */
#include "platform/render/WorldProjection.h"

#include "platform/engine/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/draw/Letterbox.h"

namespace qm {
namespace {

constexpr float kSmallestW = 1e-5f;

}  // namespace

WorldProjection::WorldProjection(const Camera& camera)
    : worldToClip_(camera.worldToClipMatrix()),
      worldToCamera_(camera.worldToCameraMatrix()),
      right_(camera.gameObject().transform().right()),
      up_(camera.gameObject().transform().up()) {}

float WorldProjection::Depth(const Vec3& world) const {
  // Eye space looks down -z.
  return -(worldToCamera_ * Vec4(world, 1.0f)).z;
}

Sighting WorldProjection::Project(const std::array<Vec3, 4>& world, ScreenCorners& out) const {
  // Bit i set: every corner is outside on side i (left, right, below, above, beyond far).
  unsigned allOutside = 0x1F;
  for (size_t i = 0; i < 4; ++i) {
    const Vec4 clip = worldToClip_ * Vec4(world[i], 1.0f);
    // Tested before the divide by w, which would blow up or mirror the point. Corners before this
    // one are already written to out, so its contents must not be used after this return.
    if (clip.w < kSmallestW || clip.z < -clip.w) return Sighting::ReachesBehind;
    unsigned outside = 0;
    if (clip.x < -clip.w) outside |= 1;
    if (clip.x > clip.w) outside |= 2;
    if (clip.y < -clip.w) outside |= 4;
    if (clip.y > clip.w) outside |= 8;
    if (clip.z > clip.w) outside |= 16;
    // Only a side shared by all four corners rules the shape out; one that spans the view, with
    // corners off opposite sides, stays Seen.
    allOutside &= outside;
    const Vec2 ndc = Vec2(clip) / clip.w;
    // Maps -1..1 to the logical screen, so the view's centre (0, 0) lands at (540, 960).
    out.position[i] = (ndc * 0.5f + 0.5f) * Vec2(kLogicalWidth, kLogicalHeight);
    out.w[i] = clip.w;
  }
  return allOutside == 0 ? Sighting::Seen : Sighting::Unseen;
}

}  // namespace qm
