/*
 * Examines the list of items that a canvas produces for drawing: their order, colour, corners and
 * clip rectangle. The first test nests two canvas groups and compares the combined alpha both as
 * the group reports it and as it ends up in the one drawn item. The second builds a small window
 * with a mask, plus graphics that must be left out, runs a frame and reads the whole list back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Text.h"

namespace qm::testing {
namespace {

TEST(CanvasGroupTest, AlphasMultiplyDownTheHierarchy) {
  struct Case {
    const char* label;
    float outer, inner;
    bool innerIgnoresParents, outerEnabled;
    float expected;
  };
  // The expected alpha is the product of the groups that count. 0.5 * 0.5 gives 0.25; when the
  // outer group is ignored or disabled, the inner value stands alone; 3 and -1 clamp to 1 and 0,
  // so their product is 0.
  const std::vector<Case> cases = {
      {"both halve", 0.5f, 0.5f, false, true, 0.25f},
      {"an opaque inner group", 0.4f, 1.0f, false, true, 0.4f},
      {"the inner one starts afresh", 0.5f, 0.8f, true, true, 0.8f},
      {"a disabled group counts for nothing", 0.1f, 0.5f, false, false, 0.5f},
      {"alphas clamp to 0..1", 3.0f, -1.0f, false, true, 0.0f},
  };
  for (const Case& c : cases) {
    UIWorld world;
    GameObject& root = world.AddCanvas("Canvas").gameObject();
    GameObject& panel = world.AddWidget(root, "Panel", {0, 0}, {500, 500});
    CanvasGroup& outer = panel.AddComponent<CanvasGroup>();
    outer.SetAlpha(c.outer);
    outer.SetEnabled(c.outerEnabled);
    GameObject& row = world.AddWidget(panel, "Row", {0, 0}, {500, 100});
    CanvasGroup& inner = row.AddComponent<CanvasGroup>();
    inner.SetAlpha(c.inner);
    inner.ignoreParentGroups = c.innerIgnoresParents;
    Image& icon = world.Add<Image>(row, "Icon", {0, 0}, {100, 100});
    icon.color = Vec4(1, 1, 1, 0.8f);
    EXPECT_NEAR(CanvasGroup::AlphaOf(icon.gameObject()), c.expected, 1e-6f) << c.label;
    const std::vector<UIDrawItem> items = CollectDrawItems(*root.GetComponent<Canvas>());
    ASSERT_EQ(items.size(), 1u) << c.label;
    // AlphaOf leaves out the graphic's own alpha of 0.8, which is multiplied in here: two groups
    // of 0.5 give 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(items[0].color.a, 0.8f * c.expected, 1e-6f) << c.label;
  }
}

TEST(DrawListTest, GraphicsComeBottomFirstWithTheirCornersAndClipping) {
  UIWorld world;
  Canvas& canvas = world.AddCanvas("Canvas");
  GameObject& root = canvas.gameObject();
  world.Add<Image>(root, "Back", {0, 0}, {1080, 1920}).sprite = "paper";
  GameObject& window = world.AddWidget(root, "Window", {100, 200}, {300, 300});
  window.AddComponent<RectMask2D>();
  // It starts at 250 in a window 300 wide, so its right half sticks out and needs the clip.
  world.Add<Image>(window, "Picture", {250, 0}, {100, 100});
  Text& caption = world.Add<Text>(window, "Caption", {0, 0}, {300, 40});
  caption.text = "Hello";
  // An inactive object and, below, a disabled component are two separate ways to stay out of the
  // list.
  world.Add<Image>(root, "Hidden", {0, 0}, {10, 10}).gameObject().SetActive(false);
  world.Add<Image>(root, "Off", {0, 0}, {10, 10}).SetEnabled(false);
  world.Add<Image>(root, "Front", {900, 1700}, {100, 100});
  world.Frames();

  const std::vector<UIDrawItem> items = CollectDrawItems(canvas);
  std::vector<std::string> names;
  for (const UIDrawItem& item : items) names.push_back(item.graphic->gameObject().name);
  EXPECT_EQ(names, (std::vector<std::string>{"Back", "Picture", "Caption", "Front"}));
  EXPECT_NE(dynamic_cast<const Text*>(items[2].graphic), nullptr);
  EXPECT_EQ(items[1].corners[0], Vec3(350, 200, 0));
  // The corner opposite the first: 100 + 250 + 100 = 450 across and 200 + 100 = 300 up. The
  // corners are not cut at the window's edge of 400; the clip rectangle does that.
  EXPECT_EQ(items[1].corners[2], Vec3(450, 300, 0));
  EXPECT_FALSE(items[0].clip.has_value());
  ASSERT_TRUE(items[1].clip.has_value());
  EXPECT_EQ(*items[1].clip, Rect({100, 200}, {300, 300}));
  EXPECT_FALSE(items[3].clip.has_value()) << "the mask covers only its own branch";
}

}  // namespace
}  // namespace qm::testing
