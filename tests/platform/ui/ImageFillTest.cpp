/*
 * Measures the shape an image draws when it is partly filled, and the rectangle it takes when it
 * keeps its sprite's proportions. Fill shapes lie in a unit square with x to the right and y
 * upwards. The two helpers give a shape's area and tell whether a point is inside it; the table
 * needs both, because a fill from the wrong side would still have the right area.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/widgets/Image.h"

namespace qm::testing {
namespace {

// The shape is a fan around its first point.
float FanArea(const std::vector<Vec2>& fan) {
  float area = 0.0f;
  // Half the cross product is a triangle's area, and the absolute value makes the winding
  // irrelevant. Fewer than three points give 0; writing i + 1 < size keeps an empty fan from
  // wrapping below zero.
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

bool FanContains(const std::vector<Vec2>& fan, Vec2 p) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
    const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
    const float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
    // A point is inside a triangle when it is on the same side of all three edges. Both signs are
    // accepted because fans may wind either way, and a point on an edge counts as inside.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

TEST(ImageFillTest, TheFillShapeShowsThePartTheAmountAsksFor) {
  struct Case {
    const char* label;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    std::vector<Vec2> inside, outside;
  };
  // The origin's meaning depends on the method: 0 and 1 are left and right, or bottom and top,
  // while a radial fill starts at the bottom for 0, the right for 1 and the top for 2. An eighth
  // clockwise from the top is the triangle (0.5, 0.5), (0.5, 1), (1, 1) with area 0.125, which
  // holds (0.6, 0.9) but not (0.9, 0.6).
  const std::vector<Case> cases = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {{0.1f, 0.5f}}, {{0.4f, 0.5f}}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {{0.9f, 0.5f}}, {{0.6f, 0.5f}}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.75f, 0.75f, {{0.5f, 0.7f}}, {{0.5f, 0.8f}}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {{0.5f, 0.8f}}, {{0.5f, 0.7f}}},
      {"a quarter clockwise from the top", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {{0.75f, 0.75f}},
       {{0.25f, 0.75f}, {0.75f, 0.25f}}},
      {"a quarter anticlockwise from the top", FillMethod::Radial360, 2, false, 0.25f, 0.25f, {{0.25f, 0.75f}},
       {{0.75f, 0.75f}}},
      {"a quarter clockwise from the bottom", FillMethod::Radial360, 0, true, 0.25f, 0.25f, {{0.25f, 0.25f}},
       {{0.75f, 0.25f}, {0.25f, 0.75f}}},
      {"an eighth reaches the corner", FillMethod::Radial360, 2, true, 0.125f, 0.125f, {{0.6f, 0.9f}},
       {{0.9f, 0.6f}}},
      {"three quarters from the right", FillMethod::Radial360, 1, true, 0.75f, 0.75f,
       {{0.75f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.75f}}, {{0.75f, 0.75f}}},
      {"full", FillMethod::Radial360, 2, true, 1.0f, 1.0f, {{0.9f, 0.9f}, {0.1f, 0.1f}}, {}},
      {"over-full clamps", FillMethod::Horizontal, 0, true, 1.5f, 1.0f, {{0.99f, 0.5f}}, {}},
  };
  for (const Case& c : cases) {
    Image image;
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    const std::vector<Vec2> shape = image.FillShape();
    EXPECT_NEAR(FanArea(shape), c.area, 1e-5f) << c.label;
    for (const Vec2& p : c.inside) EXPECT_TRUE(FanContains(shape, p)) << c.label << " at " << p.x << "," << p.y;
    for (const Vec2& p : c.outside) EXPECT_FALSE(FanContains(shape, p)) << c.label << " at " << p.x << "," << p.y;
  }
}

TEST(ImageFillTest, EmptyAndSimpleImages) {
  Image image;
  image.SetFillAmount(0.2f);
  EXPECT_NEAR(FanArea(image.FillShape()), 1.0f, 1e-6f) << "a simple image ignores the fill";
  image.type = ImageType::Filled;
  image.SetFillAmount(-0.5f);
  // The amount is clamped when it is set, and zero gives no points at all rather than a flat
  // shape.
  EXPECT_EQ(image.fillAmount(), 0.0f);
  EXPECT_TRUE(image.FillShape().empty());
}

TEST(ImageFillTest, PreserveAspectFitsTheSpriteInsideItsRectangle) {
  Image image;
  const Rect area{{0, 0}, {200, 100}};
  EXPECT_EQ(image.DrawRect(area, {50, 50}), area);
  image.preserveAspect = true;
  // The smaller scale wins: 200 / 50 = 4 and 100 / 50 = 2, so the sprite becomes 100 by 100 and
  // the spare 100 pixels are split, 50 on each side.
  EXPECT_EQ(image.DrawRect(area, {50, 50}), Rect({50, 0}, {100, 100}));
  // Here the width limits: 200 / 400 = 0.5 gives 200 by 50, centred with 25 below and above.
  EXPECT_EQ(image.DrawRect(area, {400, 100}), Rect({0, 25}, {200, 50}));
  EXPECT_EQ(image.DrawRect(area, {0, 0}), area) << "no sprite size: the whole rectangle";
}

}  // namespace
}  // namespace qm::testing
