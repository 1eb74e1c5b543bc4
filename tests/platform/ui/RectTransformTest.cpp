/*
 * Checks how anchors, pivot, size and position combine into a widget's rectangle, first in the
 * parent's units and then on the screen. The early tests read the result straight after the
 * setters, with no frame run, while the tests with a canvas call Frames before reading screenRect.
 * From there they cover a screen that changes size, edits made after the first layout, scaling to
 * a reference resolution and a canvas placed in the world. ExpectRect and InParent carry the
 * comparisons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFixture.h"

namespace qm::testing {
namespace {

// Compares the lower-left corner and the size with a small tolerance, since the rectangles come
// out of float arithmetic. The label names the case, as one helper serves many checks.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << label;
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << label;
  EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f) << label;
  EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f) << label;
}

// A widget's rectangle in its parent's units.
Rect InParent(const RectTransform& widget) {
  // rect() is measured from the pivot and localPosition is where the pivot lies in the parent, so
  // their sum is the rectangle in the parent. Pinned to the top-right corner: (190, 90) + (-50,
  // -50) = (140, 40).
  const Rect own = widget.rect();
  return Rect{Vec2(widget.gameObject().transform().localPosition) + own.min, own.size};
}

TEST(RectTransformTest, AnchorsPlaceAndStretchWidgetsInTheirParent) {
  struct Case {
    const char* label;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // in the 400x200 parent, whose pivot is its centre
  };
  // The parent spans (-200, -100) to (200, 100). On a stretched axis sizeDelta is added to the
  // distance between the anchors, so the left column is 200 - 20 = 180 high; on a point anchor it
  // is the size itself, here 80. The column's pivot lies at y = 0 - 10 = -10, and half its height
  // below that is -100.
  const std::vector<Case> cases = {
      {"point anchor at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {{-40, -5}, {100, 50}}},
      {"pinned to the top-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {{140, 40}, {50, 50}}},
      {"pinned to the lower-left, pivot centred", {0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 20}, {30, 20}, {{-190, -90}, {40, 20}}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {{-190, -80}, {380, 160}}},
      {"a top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {{-200, 40}, {400, 60}}},
      {"a left column, moved", {0, 0}, {0, 1}, {0, 0.5f}, {80, -20}, {5, -10}, {{-195, -100}, {80, 180}}},
  };
  for (const Case& c : cases) {
    UIWorld world;
    GameObject& parent = world.scene().CreateObject("Parent");
    RectTransform& parentArea = parent.AddComponent<RectTransform>();
    parentArea.sizeDelta = Vec2(400, 200);
    RectTransform& widget = parent.CreateChild("Widget").AddComponent<RectTransform>();
    widget.anchorMin = c.anchorMin;
    widget.anchorMax = c.anchorMax;
    widget.pivot = c.pivot;
    widget.sizeDelta = c.sizeDelta;
    // Set after the anchors, pivot and size, because the position is measured from the anchors to
    // the pivot.
    widget.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(InParent(widget), c.expected, c.label);
    EXPECT_NEAR(widget.anchoredPosition().x, c.anchoredPosition.x, 1e-4f) << c.label;
    EXPECT_NEAR(widget.anchoredPosition().y, c.anchoredPosition.y, 1e-4f) << c.label;
    // Offsets describe the same rectangle from the anchors' corners.
    const Vec2 offsetMin = widget.offsetMin(), offsetMax = widget.offsetMax();
    // Moves the widget away first; otherwise the next call could do nothing and the comparison
    // would still pass.
    widget.SetOffsets(Vec2(0.0f), Vec2(0.0f));
    widget.SetOffsets(offsetMin, offsetMax);
    ExpectRect(InParent(widget), c.expected, std::string(c.label) + " through offsets");
  }
}

TEST(RectTransformTest, InsetsAndSizesWorkForStretchedAndPointWidgets) {
  UIWorld world;
  GameObject& parent = world.scene().CreateObject("Parent");
  parent.AddComponent<RectTransform>().sizeDelta = Vec2(400, 200);
  RectTransform& panel = parent.CreateChild("Panel").AddComponent<RectTransform>();
  panel.SetAnchors(Vec2(0.0f), Vec2(1.0f));
  // The upper offsets are negative because they point inwards from the upper anchors: the width is
  // 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
  panel.SetOffsets(Vec2(10, 20), Vec2(-30, -40));  // left, bottom, right, top insets
  ExpectRect(InParent(panel), Rect{{-190, -80}, {360, 140}}, "inset panel");
  panel.SetSize(Vec2(100, 100));  // whatever the anchors, the size asked for
  EXPECT_EQ(panel.size(), Vec2(100, 100));
  // The anchors still span the whole parent, so the delta makes up the difference: 100 - 400 =
  // -300 and 100 - 200 = -100.
  EXPECT_EQ(panel.sizeDelta, Vec2(-300, -100));
}

TEST(RectTransformTest, WidgetsFollowTheirAnchorsWhenTheScreenChanges) {
  UIWorld world;
  Canvas& canvas = world.AddCanvas("Canvas");
  GameObject& root = canvas.gameObject();
  RectTransform& corner = root.CreateChild("Corner").AddComponent<RectTransform>();
  // With anchors and pivot all at (1, 1), the anchored position is the distance between the two
  // top-right corners. On the 1080x1920 screen the widget's corner lies at (1060, 1900), its
  // lower-left at (960, 1800).
  corner.anchorMin = corner.anchorMax = corner.pivot = Vec2(1, 1);
  corner.sizeDelta = Vec2(100, 100);
  corner.SetAnchoredPosition(Vec2(-20, -20));
  RectTransform& backdrop = root.CreateChild("Backdrop").AddComponent<RectTransform>();
  backdrop.SetAnchors(Vec2(0.0f), Vec2(1.0f));
  backdrop.SetOffsets(Vec2(10, 10), Vec2(-10, -10));
  RectTransform& free = root.CreateChild("Free").AddComponent<RectTransform>();
  free.gameObject().transform().localPosition = Vec3(30, 40, 0);  // kept as given
  world.Frames();
  ExpectRect(*corner.screenRect(), Rect{{960, 1800}, {100, 100}}, "corner before");
  ExpectRect(*backdrop.screenRect(), Rect{{10, 10}, {1060, 1900}}, "backdrop before");
  // The untouched anchors are at the centre and the default size is 100x100: (540, 960) + (30, 40)
  // - (50, 50) = (520, 950).
  ExpectRect(*free.screenRect(), Rect{{520, 950}, {100, 100}}, "free widget");

  // Wider and lower at once, so the two axes have to move in opposite directions. The centre goes
  // to (600, 800), which takes the free widget to (580, 790).
  world.Inject(InputEvent::Type::Screen, Vec2(1200, 1600));
  world.Frames();
  ExpectRect(*corner.screenRect(), Rect{{1080, 1480}, {100, 100}}, "corner after");
  ExpectRect(*backdrop.screenRect(), Rect{{10, 10}, {1180, 1580}}, "backdrop after");
  EXPECT_EQ(corner.anchoredPosition(), Vec2(-20, -20));
  ExpectRect(*free.screenRect(), Rect{{580, 790}, {100, 100}}, "free widget keeps its place from the centre");
}

// The canvas is laid out again only after a change; each kind of change must still reach
// the widgets: a size set at run time, a widget made while hidden, a widget moved in.
TEST(RectTransformTest, ChangesAfterTheFirstLayoutStillMoveTheWidgets) {
  UIWorld world;
  Canvas& canvas = world.AddCanvas("Canvas");
  RectTransform& panel = canvas.gameObject().CreateChild("Panel").AddComponent<RectTransform>();
  panel.sizeDelta = Vec2(400, 400);  // centred on the screen
  RectTransform& corner = panel.gameObject().CreateChild("Corner").AddComponent<RectTransform>();
  corner.anchorMin = corner.anchorMax = corner.pivot = Vec2(1, 1);
  corner.SetAnchoredPosition(Vec2(0, 0));
  GameObject& hiddenObject = panel.gameObject().CreateChild("Hidden");
  // Deactivated before the RectTransform is added, so the component is created on an inactive
  // object.
  hiddenObject.SetActive(false);
  RectTransform& hidden = hiddenObject.AddComponent<RectTransform>();
  hidden.anchorMin = hidden.anchorMax = Vec2(1, 1);
  hiddenObject.transform().localPosition = Vec3(10, 10, 0);  // measured from the anchors at the next layout
  RectTransform& moved =
      RectTransform::Of(world.AddWidget(canvas.gameObject(), "Moved", Vec2(50, 50), Vec2(20, 20)));
  world.Frames();
  // The panel spans (340, 760) to (740, 1160), and the corner widget's top-right sits on the
  // panel's.
  ExpectRect(*corner.screenRect(), Rect{{640, 1060}, {100, 100}}, "corner at first");
  moved.gameObject().SetParent(&panel.gameObject());  // keeps its place on the screen
  world.Frames(3);  // nothing changes: the layout leaves everything where it is
  ExpectRect(*moved.screenRect(), Rect{{50, 50}, {20, 20}}, "moved in, in place");

  panel.sizeDelta = Vec2(600, 600);
  world.Frames();
  ExpectRect(*corner.screenRect(), Rect{{740, 1160}, {100, 100}}, "corner follows the grown panel");
  // The panel's top-right anchor was 200 from its centre and the widget at 10, an offset of -190.
  // With the anchor now at 300 the same offset gives 110.
  EXPECT_EQ(hiddenObject.transform().localPosition, Vec3(110, 110, 0)) << "the hidden widget follows too";
  // Pinned to the panel's lower-left corner, which went 100 pixels down and left.
  ExpectRect(*moved.screenRect(), Rect{{-50, -50}, {20, 20}}, "moved widget follows its new parent");
}

TEST(RectTransformTest, TheScreenScaleKeepsTheReferenceLayout) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // The reference is 1080x1920; match 0 follows the width and 1 the height. Halfway, the ratios 2
  // and 1 blend to their geometric mean, the square root of 2, not to the average 1.5.
  const std::vector<Case> cases = {
      {{1080, 1920}, 0, 1},   {{540, 960}, 0, 0.5f},  {{540, 960}, 1, 0.5f},
      {{2160, 1920}, 0, 2},   {{2160, 1920}, 1, 1},   {{2160, 1920}, 0.5f, 1.4142136f},
  };
  for (const Case& c : cases) {
    UIWorld world;
    Canvas& canvas = world.AddCanvas("Canvas");
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.matchWidthOrHeight = c.match;
    RectTransform& button = *world.AddWidget(canvas.gameObject(), "Button", Vec2(100, 200), Vec2(300, 100))
                                .GetComponent<RectTransform>();
    world.Inject(InputEvent::Type::Screen, c.screen);
    world.Frames();
    const std::string label = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f) << label;
    const Vec2 canvasSize = canvas.rectTransform().size();
    // The canvas size is in reference pixels, so multiplying by the scale must give the screen
    // back: 2160x1920 at scale 2 is a 1080x960 canvas.
    EXPECT_NEAR(canvasSize.x * c.scale, c.screen.x, 1e-2f) << label;
    EXPECT_NEAR(canvasSize.y * c.scale, c.screen.y, 1e-2f) << label;
    // Placed from the lower-left corner of the canvas, in reference pixels.
    ExpectRect(*button.screenRect(), Rect{Vec2(100, 200) * c.scale, Vec2(300, 100) * c.scale}, label);
  }
}

TEST(RectTransformTest, AWorldSpaceCanvasMapsItsUnitsThroughItsTransform) {
  UIWorld world;
  Canvas& canvas = world.AddCanvas("Hearts");
  canvas.renderMode = CanvasRenderMode::WorldSpace;
  Transform& place = canvas.gameObject().transform();
  place.localPosition = Vec3(2, 3, 0);
  // One canvas unit becomes 0.01 world units. The heart's centre, 100 units right of the canvas's,
  // lands at x = 2 + 1 = 3, and its 50 units make 0.5, hence 2.75 to 3.25.
  place.localScale = Vec3(0.01f);
  canvas.rectTransform().sizeDelta = Vec2(400, 200);
  RectTransform& heart = canvas.gameObject().CreateChild("Heart").AddComponent<RectTransform>();
  heart.sizeDelta = Vec2(50, 50);
  heart.SetAnchoredPosition(Vec2(100, 0));
  world.Frames();
  // Index 0 is the lower-left corner and 2 the upper-right, the two that fix the rectangle.
  const auto corners = heart.GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 2.75f, 1e-5f);
  EXPECT_NEAR(corners[0].y, 2.75f, 1e-5f);
  EXPECT_NEAR(corners[2].x, 3.25f, 1e-5f);
  EXPECT_NEAR(corners[2].y, 3.25f, 1e-5f);
  EXPECT_FALSE(heart.screenRect().has_value()) << "no camera to see it through";
}

}  // namespace
}  // namespace qm::testing
