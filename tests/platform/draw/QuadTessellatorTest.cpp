// The triangles a quad becomes: perspective-correct cutting and mirrored texture corners.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/draw/QuadTessellator.h"

namespace qm {
namespace {

// A flat rectangle in 3D seen through a pinhole camera: screen = focal * (x, y) / z + centre.
struct Scene3D {
  Vec3 corner[4];  // bottom-left, bottom-right, top-right, top-left
  float focal = 800.0f;
  Vec2 centre{540.0f, 960.0f};
  // Needs a z other than zero, as the division by depth is what makes far things small.
  Vec2 Project(Vec3 p) const { return centre + focal * Vec2(p.x, p.y) / p.z; }
  // Walks s along the bottom edge and t up the left one. The top-right corner is not used, so the
  // four corners must form a parallelogram for this to hit them all.
  Vec3 At(float s, float t) const { return corner[0] + s * (corner[1] - corner[0]) + t * (corner[3] - corner[0]); }
};

TEST(QuadTessellator, APerspectiveQuadIsCutAndEveryCutLiesWhereTheCameraSeesIt) {
  struct Case {
    const char* label;
    Scene3D scene;
    int minimumCuts;
  };
  // What matters is how far the depths differ: 2 to 12 on the floor, a ratio of 6, against 3 to 5
  // on the card. The steeper one has to be cut more finely.
  const Case cases[] = {
      {"floor running away from the camera", {{{-2, -1, 2}, {2, -1, 2}, {2, -1, 12}, {-2, -1, 12}}}, 8},
      {"card turned about its vertical axis", {{{-1, -1, 3}, {1, -1, 5}, {1, 1, 5}, {-1, 1, 3}}}, 2},
  };
  for (const Case& c : cases) {
    Quad quad;
    for (size_t i = 0; i < 4; ++i) {
      quad.corners[i] = c.scene.Project(c.scene.corner[i]);
      // The depth given with each corner is the same z the projection divided by; the cuts can
      // only land correctly if the two agree.
      quad.w[i] = c.scene.corner[i].z;
    }
    std::vector<DrawVertex> vertices;
    ASSERT_GT(TessellateQuad(quad, vertices), 0u) << c.label;
    // Cutting n times each way makes n * n cells of six vertices, so 8 asks for at least 384 and 2
    // for at least 24.
    EXPECT_GE(vertices.size(), static_cast<size_t>(6 * c.minimumCuts * c.minimumCuts)) << c.label;
    for (const DrawVertex& v : vertices) {
      // uv runs left to right and top to bottom over the picture: s = u, t = 1 - v.
      const Vec2 expected = c.scene.Project(c.scene.At(v.uv.x, 1.0f - v.uv.y));
      ASSERT_NEAR(v.position.x, expected.x, 0.01f) << c.label << " at uv " << v.uv.x << "," << v.uv.y;
      ASSERT_NEAR(v.position.y, expected.y, 0.01f) << c.label << " at uv " << v.uv.x << "," << v.uv.y;
    }
  }
}

TEST(QuadTessellator, AFlatQuadIsTwoTrianglesWithItsCornersAndUvs) {
  Quad quad;
  quad.region.uvMin = Vec2(0.25f, 0.5f);
  quad.region.uvMax = Vec2(0.5f, 1.0f);
  quad.corners = {Vec2(10, 20), Vec2(110, 20), Vec2(110, 220), Vec2(10, 220)};
  struct Case {
    bool flipX, flipY;
    Vec2 uvAtBottomLeft;
  };
  // v grows downwards in the picture, so the bottom-left corner has the smallest u and the largest
  // v: (0.25, 1). flipX swaps u to 0.5 and flipY swaps v to 0.5.
  const Case cases[] = {{false, false, {0.25f, 1.0f}}, {true, false, {0.5f, 1.0f}}, {false, true, {0.25f, 0.5f}},
                        {true, true, {0.5f, 0.5f}}};
  for (const Case& c : cases) {
    quad.flipX = c.flipX;
    quad.flipY = c.flipY;
    std::vector<DrawVertex> vertices;
    ASSERT_EQ(TessellateQuad(quad, vertices), 6u);
    // The first vertex must be the bottom-left corner under every flip: flipping changes what is
    // read from the texture and leaves the place on the screen alone.
    EXPECT_EQ(vertices[0].position, Vec2(10, 20));
    EXPECT_EQ(vertices[0].uv, c.uvAtBottomLeft) << "flipX " << c.flipX << " flipY " << c.flipY;
  }
}

TEST(QuadTessellator, NothingToDrawGivesNoTrianglesAndNoNonsense) {
  struct Case {
    const char* label;
    Quad quad;
  };
  // Every case below changes one property of this plain, drawable square, so a result of zero can
  // be put down to that property.
  Quad base;
  base.corners = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
  Quad transparent = base;
  transparent.color.a = 0.0f;
  Quad emptyFill = base;
  emptyFill.fill = {QuadFill::Radial360, 0.0f, 0, true};
  Quad notANumber = base;
  notANumber.corners[2].x = std::numeric_limits<float>::quiet_NaN();
  Quad behindTheCamera = base;
  behindTheCamera.w[1] = -1.0f;
  const Case cases[] = {{"transparent", transparent},
                        {"empty fill", emptyFill},
                        {"NaN corner", notANumber},
                        {"corner behind the camera", behindTheCamera}};
  for (const Case& c : cases) {
    std::vector<DrawVertex> vertices;
    EXPECT_EQ(TessellateQuad(c.quad, vertices), 0u) << c.label;
  }
}

TEST(QuadTessellator, SubdivisionGrowsWithTheDepthRatioWithinBounds) {
  EXPECT_EQ(PerspectiveSubdivisions(1.0f), 1);
  EXPECT_EQ(PerspectiveSubdivisions(1.005f), 1);  // flat enough
  EXPECT_GE(PerspectiveSubdivisions(1.2f), 2);
  EXPECT_LT(PerspectiveSubdivisions(1.2f), PerspectiveSubdivisions(2.0f));
  // However steep the view, the count stops at 16, which limits the vertices one quad can cost.
  EXPECT_EQ(PerspectiveSubdivisions(50.0f), 16);  // bounded
}

Quad Turned(Vec2 centre, Vec2 size, float degrees, bool mirrored) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // Half the width along the turned x axis; the mirror reverses this axis alone. At 0 degrees with
  // size 200 by 100 the first corner is (400, 450), or (600, 450) when mirrored.
  const Vec2 x = Vec2(c, s) * size.x * 0.5f * (mirrored ? -1.0f : 1.0f);
  const Vec2 y = Vec2(-s, c) * size.y * 0.5f;
  Quad quad;
  quad.corners = {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
  return quad;
}

TEST(QuadTessellator, RectanglesAreRecognisedForBlittingAndEverythingElseIsNot) {
  struct Case {
    const char* label;
    Quad quad;
    bool blittable;
    float degrees;
    bool mirrored;
  };
  Quad skewed = Turned({500, 500}, {200, 100}, 0, false);
  // Moving both top corners sideways leaves a parallelogram: opposite sides still match, but the
  // right angles are gone.
  skewed.corners[2].x += 20;
  skewed.corners[3].x += 20;
  Quad perspective = Turned({500, 500}, {200, 100}, 0, false);
  // The corners still form an upright rectangle, so the differing depths alone must rule it out.
  perspective.w = {1, 1, 2, 2};
  Quad halfFilled = Turned({500, 500}, {200, 100}, 0, false);
  halfFilled.fill = {QuadFill::Vertical, 0.5f, 0, true};
  Quad fullyFilled = halfFilled;
  // A full fill cuts nothing away, so the quad counts as a whole rectangle again although a fill
  // method is set.
  fullyFilled.fill.amount = 1.0f;
  const Case cases[] = {
      {"upright", Turned({500, 500}, {200, 100}, 0, false), true, 0, false},
      {"turned", Turned({500, 500}, {200, 100}, 30, false), true, 30, false},
      {"turned the other way", Turned({500, 500}, {200, 100}, -120, false), true, -120, false},
      {"mirrored", Turned({500, 500}, {200, 100}, 0, true), true, 0, true},
      {"mirrored and turned", Turned({500, 500}, {200, 100}, 45, true), true, 45, true},
      {"skewed", skewed, false, 0, false},
      {"in perspective", perspective, false, 0, false},
      {"partly filled", halfFilled, false, 0, false},
      {"filled to the full", fullyFilled, true, 0, false},
  };
  for (const Case& c : cases) {
    const std::optional<RectPlacement> placement = AsRotatedRect(c.quad);
    ASSERT_EQ(placement.has_value(), c.blittable) << c.label;
    if (!placement) continue;
    EXPECT_NEAR(placement->centre.x, 500, 0.01f) << c.label;
    EXPECT_NEAR(placement->centre.y, 500, 0.01f) << c.label;
    EXPECT_NEAR(placement->size.x, 200, 0.01f) << c.label;
    EXPECT_NEAR(placement->size.y, 100, 0.01f) << c.label;
    // The mirror is reported apart from the turn: a mirrored upright quad must give 0 degrees and
    // the flag, although its bottom edge runs backwards as it would at 180.
    EXPECT_NEAR(placement->degrees, c.degrees, 0.01f) << c.label;
    EXPECT_EQ(placement->mirrored, c.mirrored) << c.label;
  }
}

}  // namespace
}  // namespace qm
