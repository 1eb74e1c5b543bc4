#include "platform/render/ScreenTrim.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/draw/Letterbox.h"

namespace qm {
namespace {

const Vec2 kScreen(kLogicalWidth, kLogicalHeight);

bool ReachesFarOff(const Quad& quad) {
  for (const Vec2& p : quad.corners)
    if (p.x < -kUntrimmedOverhang || p.y < -kUntrimmedOverhang || p.x > kScreen.x + kUntrimmedOverhang ||
        p.y > kScreen.y + kUntrimmedOverhang)
      return true;
  return false;
}

// The quad in homogeneous screen coordinates (x w, y w, w), as a point of the image's own
// square (s across, t up): exact for a projected rectangle, which is a parallelogram there.
struct Plane {
  Vec3 origin, across, up;

  Vec3 At(Vec2 st) const { return origin + across * st.x + up * st.y; }

  // The image point a screen point shows; none when the screen point's ray misses the
  // quad's plane in front of the camera.
  std::optional<Vec2> Preimage(Vec2 screen) const {
    const float a11 = across.x - screen.x * across.z, a12 = up.x - screen.x * up.z;
    const float a21 = across.y - screen.y * across.z, a22 = up.y - screen.y * up.z;
    const float b1 = screen.x * origin.z - origin.x, b2 = screen.y * origin.z - origin.y;
    const float det = a11 * a22 - a12 * a21;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const Vec2 st((b1 * a22 - a12 * b2) / det, (a11 * b2 - b1 * a21) / det);
    if (At(st).z <= 0.0f) return std::nullopt;
    return st;
  }
};

std::optional<Plane> PlaneOf(const Quad& quad) {
  Vec3 h[4];
  for (size_t i = 0; i < 4; ++i) h[i] = Vec3(quad.corners[i] * quad.w[i], quad.w[i]);
  const Plane plane{h[0], h[1] - h[0], h[3] - h[0]};
  const float scale = glm::length(h[0]) + glm::length(plane.across) + glm::length(plane.up);
  if (glm::length(plane.At(Vec2(1.0f)) - h[2]) > 1e-4f * scale) return std::nullopt;
  return plane;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The unit square cut to a convex polygon (Sutherland-Hodgman).
std::vector<Vec2> SquareInside(const std::vector<Vec2>& polygon) {
  float area = 0.0f;
  for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  const float side = area >= 0.0f ? 1.0f : -1.0f;
  std::vector<Vec2> kept{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (size_t e = 0; e < polygon.size() && !kept.empty(); ++e) {
    const Vec2 a = polygon[e], b = polygon[(e + 1) % polygon.size()];
    const auto inside = [&](Vec2 p) { return side * Cross(b - a, p - a) >= 0.0f; };
    std::vector<Vec2> next;
    for (size_t i = 0; i < kept.size(); ++i) {
      const Vec2 p = kept[i], q = kept[(i + 1) % kept.size()];
      if (inside(p)) next.push_back(p);
      if (inside(p) != inside(q)) {
        const float dp = Cross(b - a, p - a), dq = Cross(b - a, q - a);
        next.push_back(p + (q - p) * (dp / (dp - dq)));
      }
    }
    kept = std::move(next);
  }
  return kept;
}

// The quad showing the part [lo, hi] of its own square.
void Reframe(Quad& quad, const Plane& plane, Vec2 lo, Vec2 hi) {
  const Vec2 st[4] = {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
  for (size_t i = 0; i < 4; ++i) {
    const Vec3 h = plane.At(st[i]);
    quad.corners[i] = Vec2(h) / h.z;
    quad.w[i] = h.z;
  }
  quad.region = RegionOfPart(quad, lo, hi);
}

}  // namespace

TextureRegion RegionOfPart(const Quad& quad, Vec2 lo, Vec2 hi) {
  const Vec2 a(quad.flipX ? 1.0f - hi.x : lo.x, quad.flipY ? 1.0f - hi.y : lo.y);
  const Vec2 b(quad.flipX ? 1.0f - lo.x : hi.x, quad.flipY ? 1.0f - lo.y : hi.y);
  const Vec2 uvMin = quad.region.uvMin, span = quad.region.uvMax - quad.region.uvMin;
  TextureRegion part = quad.region;
  part.uvMin = Vec2(uvMin.x + a.x * span.x, uvMin.y + (1.0f - b.y) * span.y);
  part.uvMax = Vec2(uvMin.x + b.x * span.x, uvMin.y + (1.0f - a.y) * span.y);
  return part;
}

bool TrimToScreen(Quad& quad) {
  if (!ReachesFarOff(quad) || quad.fill.method != QuadFill::None) return true;
  const std::optional<Plane> plane = PlaneOf(quad);
  if (!plane) return true;
  std::vector<Vec2> screen;
  for (const Vec2 corner : {Vec2(0.0f), Vec2(kScreen.x, 0.0f), kScreen, Vec2(0.0f, kScreen.y)}) {
    const std::optional<Vec2> st = plane->Preimage(corner);
    if (!st) return true;  // the plane's horizon is on the screen: leave the quad whole
    screen.push_back(*st);
  }
  const std::vector<Vec2> visible = SquareInside(screen);
  if (visible.size() < 3) return false;
  Vec2 lo(1.0f), hi(0.0f);
  for (const Vec2& p : visible) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  constexpr float kMargin = 1e-3f;  // a sliver more, so the screen's edge pixels stay covered
  lo = glm::clamp(lo - kMargin, Vec2(0.0f), Vec2(1.0f));
  hi = glm::clamp(hi + kMargin, Vec2(0.0f), Vec2(1.0f));
  if (hi.x <= lo.x || hi.y <= lo.y) return false;
  Reframe(quad, *plane, lo, hi);
  return true;
}

namespace {

int PiecesAlong(float length) { return std::clamp(static_cast<int>(std::ceil(length / kLargestPiece)), 1, 8); }

// An upright, unmirrored, flat rectangle: the software renderer copies those whole, with
// no triangles, so they need no pieces.
bool Upright(const Quad& quad) {
  constexpr float kSlack = 0.25f;
  const std::array<Vec2, 4>& c = quad.corners;
  for (float w : quad.w)
    if (w != quad.w[0]) return false;
  return !quad.flipX && !quad.flipY && std::abs(c[0].y - c[1].y) < kSlack && std::abs(c[3].y - c[2].y) < kSlack &&
         std::abs(c[0].x - c[3].x) < kSlack && std::abs(c[1].x - c[2].x) < kSlack && c[1].x > c[0].x && c[3].y > c[0].y;
}

}  // namespace

bool AddVisible(Quad quad, DrawList& out) {
  if (!TrimToScreen(quad)) return false;
  const std::array<Vec2, 4>& c = quad.corners;
  const int across = PiecesAlong(std::max(glm::length(c[1] - c[0]), glm::length(c[2] - c[3])));
  const int up = PiecesAlong(std::max(glm::length(c[3] - c[0]), glm::length(c[2] - c[1])));
  const bool split = across * up > 1 && quad.fill.method == QuadFill::None && !Upright(quad);
  const std::optional<Plane> plane = split ? PlaneOf(quad) : std::nullopt;
  if (!plane) {
    out.Add(quad);
    return true;
  }
  for (int j = 0; j < up; ++j) {
    for (int i = 0; i < across; ++i) {
      Quad piece = quad;
      const Vec2 lo(static_cast<float>(i) / across, static_cast<float>(j) / up);
      const Vec2 hi(static_cast<float>(i + 1) / across, static_cast<float>(j + 1) / up);
      Reframe(piece, *plane, lo, hi);
      out.Add(piece);
    }
  }
  return true;
}

}  // namespace qm
