#include "platform/ui/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {
namespace {

// The point where a ray from the centre at `degrees` (0 = up, clockwise) leaves the
// unit square, and the corners it passes on the way round.
Vec2 SquareEdgeAt(float degrees) {
  const float radians = degrees * kDegToRad;
  const Vec2 direction(std::sin(radians), std::cos(radians));
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2(0.5f) + direction * reach;
}

// Corners of the unit square by their clockwise angle from "up", seen from the centre.
constexpr float kCornerAngles[4] = {45.0f, 135.0f, 225.0f, 315.0f};
const Vec2 kCorners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

std::vector<Vec2> Image::FillShape() const {
  if (type == ImageType::Simple) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (fillAmount_ <= 0.0f) return {};
  return fillMethod == FillMethod::Radial360 ? RadialFill() : LinearFill();
}

std::vector<Vec2> Image::LinearFill() const {
  const float f = fillAmount_;
  const bool fromFarSide = fillOrigin == 1;
  const float lo = fromFarSide ? 1.0f - f : 0.0f;
  const float hi = fromFarSide ? 1.0f : f;
  if (fillMethod == FillMethod::Horizontal) return {{lo, 0}, {hi, 0}, {hi, 1}, {lo, 1}};
  return {{0, lo}, {1, lo}, {1, hi}, {0, hi}};
}

std::vector<Vec2> Image::RadialFill() const {
  if (fillAmount_ >= 1.0f) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Origins name where the hand starts: bottom, right, top, left.
  static constexpr float kStartAngle[4] = {180.0f, 90.0f, 0.0f, 270.0f};
  const float start = kStartAngle[std::clamp(fillOrigin, 0, 3)];
  const float direction = fillClockwise ? 1.0f : -1.0f;
  const float sweep = 360.0f * fillAmount_;
  // The corners the hand passes, in the order it passes them.
  std::vector<std::pair<float, Vec2>> passed;
  for (int i = 0; i < 4; ++i) {
    const float travelled = std::fmod((kCornerAngles[i] - start) * direction + 720.0f, 360.0f);
    if (travelled > 0.0f && travelled < sweep) passed.emplace_back(travelled, kCorners[i]);
  }
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vec2> points{Vec2(0.5f), SquareEdgeAt(start)};
  for (const auto& corner : passed) points.push_back(corner.second);
  points.push_back(SquareEdgeAt(start + sweep * direction));
  return points;
}

Rect Image::DrawRect(const Rect& area, const Vec2& spriteSize) const {
  if (!preserveAspect || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || area.size.x <= 0.0f || area.size.y <= 0.0f)
    return area;
  const float scale = std::min(area.size.x / spriteSize.x, area.size.y / spriteSize.y);
  const Vec2 fitted = spriteSize * scale;
  return Rect{area.center() - fitted * 0.5f, fitted};
}

}  // namespace qm
