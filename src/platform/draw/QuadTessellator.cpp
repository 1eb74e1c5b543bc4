#include "platform/draw/QuadTessellator.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// A point in the image's own square: s runs left to right, t bottom to top.
using St = Vec2;

struct Triangle {
  St a, b, c;
};

bool Usable(const Quad& quad) {
  for (const Vec2& p : quad.corners)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  for (float w : quad.w)
    if (!std::isfinite(w) || w <= 0.0f) return false;
  return true;
}

void AddRectangle(St min, St max, std::vector<Triangle>& out) {
  out.push_back({min, St(max.x, min.y), max});
  out.push_back({min, max, St(min.x, max.y)});
}

// Where a ray from the centre at `angle` leaves the unit square.
St SquareEdge(float angle) {
  const Vec2 d(std::cos(angle), std::sin(angle));
  const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return St(0.5f, 0.5f) + d * reach;
}

void AddRadialSweep(const Fill& fill, std::vector<Triangle>& out) {
  constexpr float kStart[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // bottom, right, top, left
  const float start = kStart[std::clamp(fill.origin, 0, 3)];
  const float sweep = fill.amount * 2.0f * kPi;
  const float direction = fill.clockwise ? -1.0f : 1.0f;
  const St centre(0.5f, 0.5f);
  // Walk from the start to the end, stopping at each corner of the square on the way.
  std::vector<float> stops{0.0f};
  const float quarter = 0.5f * kPi;
  for (int k = -8; k <= 8; ++k) {
    const float corner = 0.25f * kPi + k * quarter;            // a corner's angle
    const float along = (corner - start) * direction;          // how far along the sweep
    if (along > 1e-5f && along < sweep - 1e-5f) stops.push_back(along);
  }
  stops.push_back(sweep);
  std::sort(stops.begin(), stops.end());
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const St from = SquareEdge(start + direction * stops[i]);
    const St to = SquareEdge(start + direction * stops[i + 1]);
    out.push_back({centre, from, to});
  }
}

std::vector<Triangle> FilledTriangles(const Fill& fill) {
  std::vector<Triangle> triangles;
  const float amount = fill.method == QuadFill::None ? 1.0f : std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return triangles;
  if (amount >= 1.0f) {
    AddRectangle(St(0.0f), St(1.0f), triangles);
    return triangles;
  }
  switch (fill.method) {
    case QuadFill::Horizontal:
      if (fill.origin == 1) AddRectangle(St(1.0f - amount, 0.0f), St(1.0f), triangles);
      else AddRectangle(St(0.0f), St(amount, 1.0f), triangles);
      break;
    case QuadFill::Vertical:
      if (fill.origin == 1) AddRectangle(St(0.0f, 1.0f - amount), St(1.0f), triangles);
      else AddRectangle(St(0.0f), St(1.0f, amount), triangles);
      break;
    case QuadFill::Radial360: {
      Fill clamped = fill;
      clamped.amount = amount;
      AddRadialSweep(clamped, triangles);
      break;
    }
    case QuadFill::None: break;
  }
  return triangles;
}

class Mapper {
 public:
  explicit Mapper(const Quad& quad) : quad_(quad) {}

  DrawVertex At(St st) const {
    const float s = st.x, t = st.y;
    // Bilinear weights of the corners, each scaled by its w: exact for a projected rectangle.
    const float weights[4] = {(1 - s) * (1 - t) * quad_.w[0], s * (1 - t) * quad_.w[1], s * t * quad_.w[2],
                              (1 - s) * t * quad_.w[3]};
    Vec2 position(0.0f);
    float total = 0.0f;
    for (int i = 0; i < 4; ++i) {
      position += quad_.corners[static_cast<size_t>(i)] * weights[i];
      total += weights[i];
    }
    const Vec2 uvMin = quad_.region.uvMin, uvMax = quad_.region.uvMax;
    const float u = quad_.flipX ? uvMax.x - s * (uvMax.x - uvMin.x) : uvMin.x + s * (uvMax.x - uvMin.x);
    const float v = quad_.flipY ? uvMin.y + t * (uvMax.y - uvMin.y) : uvMax.y - t * (uvMax.y - uvMin.y);
    return DrawVertex{position / total, Vec2(u, v), quad_.color};
  }

 private:
  const Quad& quad_;
};

void EmitSubdivided(const Triangle& tri, int k, const Mapper& map, std::vector<DrawVertex>& out) {
  const auto point = [&](int i, int j) {
    return tri.a + (tri.b - tri.a) * (static_cast<float>(i) / k) + (tri.c - tri.a) * (static_cast<float>(j) / k);
  };
  for (int j = 0; j < k; ++j) {
    for (int i = 0; i + j < k; ++i) {
      out.push_back(map.At(point(i, j)));
      out.push_back(map.At(point(i + 1, j)));
      out.push_back(map.At(point(i, j + 1)));
      if (i + j < k - 1) {
        out.push_back(map.At(point(i + 1, j)));
        out.push_back(map.At(point(i + 1, j + 1)));
        out.push_back(map.At(point(i, j + 1)));
      }
    }
  }
}

}  // namespace

std::optional<RectPlacement> AsRotatedRect(const Quad& quad) {
  if (!Usable(quad)) return std::nullopt;
  if (quad.fill.method != QuadFill::None && quad.fill.amount < 1.0f) return std::nullopt;
  for (float w : quad.w)
    if (w != quad.w[0]) return std::nullopt;
  const Vec2 u = quad.corners[1] - quad.corners[0];  // the image's x axis on screen
  const Vec2 v = quad.corners[3] - quad.corners[0];  // its y axis
  const float lu = glm::length(u), lv = glm::length(v);
  if (lu < 1e-3f || lv < 1e-3f) return std::nullopt;
  constexpr float kTolerance = 0.25f;  // pixels: any skew below a quarter pixel is invisible
  if (glm::length(quad.corners[0] + u + v - quad.corners[2]) > kTolerance) return std::nullopt;
  if (std::abs(glm::dot(u, v)) / lv > kTolerance) return std::nullopt;
  RectPlacement placement;
  placement.centre = quad.corners[0] + (u + v) * 0.5f;
  placement.size = Vec2(lu, lv);
  placement.mirrored = u.x * v.y - u.y * v.x < 0.0f;
  const Vec2 x = placement.mirrored ? -u : u;
  placement.degrees = std::atan2(x.y, x.x) * kRadToDeg;
  return placement;
}

int PerspectiveSubdivisions(float wRatio) {
  if (!(wRatio > 1.01f)) return 1;
  // About one extra cut per 5% of depth difference, which keeps the error under a pixel
  // for sprites of a few hundred pixels.
  return std::clamp(static_cast<int>(std::ceil((wRatio - 1.0f) * 20.0f)), 2, 16);
}

size_t TessellateQuad(const Quad& quad, std::vector<DrawVertex>& out) {
  if (!Usable(quad) || quad.color.a <= 0.0f) return 0;
  const std::vector<Triangle> triangles = FilledTriangles(quad.fill);
  const auto [lowest, highest] = std::minmax_element(quad.w.begin(), quad.w.end());
  const int k = PerspectiveSubdivisions(*highest / *lowest);
  const size_t before = out.size();
  const Mapper map(quad);
  for (const Triangle& tri : triangles) EmitSubdivided(tri, k, map, out);
  return out.size() - before;
}

}  // namespace qm
