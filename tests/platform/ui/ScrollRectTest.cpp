/*
 * Drives a ScrollRect through its setters and through injected touches, and checks both the
 * normalised position and where the content really lies. ScrollWorld builds the view and its
 * content, Drag plays a whole gesture, and ContentBottom and ContentTop turn screen positions into
 * distances from the view's lower edge. Position 1 shows the top of the content and 0 its bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace qm::testing {
namespace {

using Type = InputEvent::Type;

// A 400x400 view at (100, 100) over a 400x1200 content: 800 pixels to scroll vertically.
struct ScrollWorld : UIWorld {
  // The size is a parameter so that a test can also make content shorter than the view, which
  // leaves nothing to scroll.
  explicit ScrollWorld(Vec2 contentSize = {400, 1200}) {
    GameObject& root = AddCanvas("Canvas").gameObject();
    GameObject& viewObject = AddWidget(root, "View", {100, 100}, {400, 400});
    viewObject.AddComponent<Image>();
    scroll = &viewObject.AddComponent<ScrollRect>();
    content = AddWidget(viewObject, "Content", {0, 0}, contentSize).GetComponent<RectTransform>();
    scroll->content = content;
    Frames();
  }
  // The content's lower edge, relative to the view's.
  float ContentBottom() { return content->screenRect()->min.y - 100; }
  float ContentTop() { return content->screenRect()->max().y - 100; }
  // Down, move and up get frames of their own, so the widget sees three separate stages. The
  // release is at the point of the last move and adds no distance.
  void Drag(Vec2 from, Vec2 to) {
    Inject(Type::TouchDown, from);
    Frames();
    Inject(Type::TouchMove, to);
    Frames();
    Inject(Type::TouchUp, to);
    Frames();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST(ScrollRectTest, TheNormalisedPositionClampsAndPlacesTheContent) {
  struct Case {
    float set, stored, contentBottom;
  };
  // The lower edge lies at -800 times the stored position: 0.25 puts it at -200. Values outside 0
  // to 1 are clamped before they are stored.
  const std::vector<Case> cases = {
      {1.0f, 1.0f, -800}, {1.5f, 1.0f, -800}, {0.0f, 0.0f, 0}, {-0.2f, 0.0f, 0}, {0.25f, 0.25f, -200}};
  for (const Case& c : cases) {
    ScrollWorld world;
    EXPECT_EQ(world.scroll->verticalNormalizedPosition(), 0.0f) << "starts from where the content lies";
    world.scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_FLOAT_EQ(world.scroll->verticalNormalizedPosition(), c.stored) << c.set;
    EXPECT_NEAR(world.ContentBottom(), c.contentBottom, 1e-3f) << c.set;
    EXPECT_FLOAT_EQ(world.scroll->horizontalNormalizedPosition(), 0.0f) << "nothing to scroll sideways";
  }
}

TEST(ScrollRectTest, DraggingMovesTheContentWithTheFingerUpToItsEdges) {
  ScrollWorld world;
  world.scroll->inertia = false;
  world.scroll->SetVerticalNormalizedPosition(1);  // the top of the content shows
  std::vector<Vec2> reported;
  world.scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p); });
  world.Drag({300, 300}, {310, 400});  // up by 100, sideways by 10
  // The lower edge rises from -800 to -700, and 700 / 800 = 0.875. The top edge goes from 400 to
  // 500.
  EXPECT_NEAR(world.scroll->verticalNormalizedPosition(), 0.875f, 1e-5f);
  EXPECT_NEAR(world.ContentTop(), 500, 1e-3f);
  // One report for the gesture: the press and the release move nothing, so they must not notify.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0].y, 0.875f, 1e-5f);
  world.Frames(10);
  EXPECT_NEAR(world.scroll->verticalNormalizedPosition(), 0.875f, 1e-5f) << "no inertia: it stays";

  world.Drag({300, 150}, {300, 2000});  // far past the end
  EXPECT_FLOAT_EQ(world.scroll->verticalNormalizedPosition(), 0.0f);
  EXPECT_NEAR(world.ContentBottom(), 0, 1e-3f);

  world.scroll->vertical = false;
  // With vertical scrolling on, these 200 pixels downwards would bring the position to 0.25.
  world.Drag({300, 300}, {300, 100});
  EXPECT_FLOAT_EQ(world.scroll->verticalNormalizedPosition(), 0.0f) << "vertical scrolling is off";
}

TEST(ScrollRectTest, AReleasedFlickGlidesOnAndStops) {
  ScrollWorld world;
  world.scroll->SetVerticalNormalizedPosition(1);
  world.Drag({300, 300}, {300, 340});
  // Read after the frames that follow the release, so the glide may already have begun; the checks
  // below compare positions instead of expecting exact ones.
  const float released = world.scroll->verticalNormalizedPosition();
  world.Frames(5);
  const float gliding = world.scroll->verticalNormalizedPosition();
  EXPECT_LT(gliding, released);
  world.Frames(600);
  // The velocity must reach exactly zero, not just become small, or the position would creep on
  // and the equality at the end would fail.
  EXPECT_EQ(world.scroll->velocity(), Vec2(0.0f));
  const float settled = world.scroll->verticalNormalizedPosition();
  EXPECT_LT(settled, gliding);
  EXPECT_GE(settled, 0.0f);
  world.Frames(10);
  EXPECT_EQ(world.scroll->verticalNormalizedPosition(), settled);
}

TEST(ScrollRectTest, ThePositionSurvivesAResizeAndWorksWhenTheContentFits) {
  ScrollWorld world;
  world.scroll->SetVerticalNormalizedPosition(1);
  world.content->sizeDelta = Vec2(400, 1600);  // a longer description
  world.Frames();
  // For the top to stay at 400, the lower edge has to go from -800 to -1200 as the content grows
  // by 400.
  EXPECT_NEAR(world.ContentTop(), 400, 1e-3f) << "still showing the top";
  EXPECT_FLOAT_EQ(world.scroll->verticalNormalizedPosition(), 1.0f);

  ScrollWorld shortText(Vec2(400, 300));
  const float bottomBefore = shortText.ContentBottom();
  shortText.scroll->SetVerticalNormalizedPosition(0.3f);
  shortText.Frames();
  // Content of 300 in a view of 400 has no range to derive a position from, so the value that was
  // set must be kept as it is, through frames and drags alike.
  EXPECT_FLOAT_EQ(shortText.scroll->verticalNormalizedPosition(), 0.3f);
  EXPECT_FLOAT_EQ(shortText.ContentBottom(), bottomBefore) << "nothing visible moves";
  shortText.Drag({300, 300}, {300, 200});
  EXPECT_FLOAT_EQ(shortText.scroll->verticalNormalizedPosition(), 0.3f);
}

}  // namespace
}  // namespace qm::testing
