/*
 * Drives buttons with injected touch and mouse events and compares the clicks, the pressed state
 * and the drawn tint. The Buttons world holds two overlapping buttons and a separate one, whose
 * listeners append their names to a shared list. Play feeds it one batch of events per frame, so a
 * gesture is written as a table of frames. The other tests inject events themselves and run frames
 * in between, because a check must come after the frame that handled the event. The last one puts
 * a button inside a scroll view, where both compete for the same press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace qm::testing {
namespace {

void ExpectColour(const Vec4& actual, const Vec4& expected, const char* label) {
  // The tolerance absorbs the rounding of tints, which are products of floats.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << label << " channel " << i;
}

using Type = InputEvent::Type;

struct Event {
  Type type;
  Vec2 at;
  int id = 0;
};
using Frame = std::vector<Event>;

// "Under" at (100..500), "Over" on top of it at (300..700), "Other" at (700..900, 100..300).
struct Buttons : UIWorld {
  Buttons() {
    GameObject& root = AddCanvas("Canvas").gameObject();
    for (auto [name, at, size] : {std::tuple{"Under", Vec2(100, 100), Vec2(400, 400)},
                                  std::tuple{"Over", Vec2(300, 300), Vec2(400, 400)},
                                  std::tuple{"Other", Vec2(700, 100), Vec2(200, 200)}}) {
      // Siblings added later lie on top, which puts "Over" above "Under" where they overlap, from
      // 300 to 500 on both axes.
      GameObject& object = AddWidget(root, name, at, size);
      object.AddComponent<Image>();
      Button& button = object.AddComponent<Button>();
      // The name is copied into the listener, but `this` is captured too, so a world must not be
      // copied or moved once built.
      button.onClick.AddListener([this, label = std::string(name)] { clicks.push_back(label); });
    }
    Frames();
  }
  Button& button(const char* name) { return *scene().Find(std::string("Canvas/") + name)->GetComponent<Button>(); }
  void Play(const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
      // A whole batch is injected before its frame runs. Press and release in one batch make a tap
      // within a single frame, and an empty batch lets a frame pass with no input.
      for (const Event& e : frame) Inject(e.type, e.at, e.id);
      Frames();
    }
    // One more frame, so that a click arriving late or twice would still be recorded.
    Frames();
  }
  std::vector<std::string> clicks;
};

TEST(ButtonTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  // (400, 400) lies in both "Under" and "Over", while (150, 150) and (600, 600) lie in just one of
  // them. `nowhere` is outside all three buttons.
  const Vec2 under(150, 150), over(600, 600), both(400, 400), other(750, 150), nowhere(1000, 1800);
  struct Case {
    const char* label;
    void (*setup)(Buttons&);
    std::vector<Frame> frames;
    std::vector<std::string> clicks;
    void (*afterPress)(Buttons&) = nullptr;  // between the first frame and the rest
  };
  auto none = [](Buttons&) {};
  const std::vector<Case> cases = {
      {"a tap", none, {{{Type::TouchDown, under}}, {{Type::TouchUp, under}}}, {"Under"}},
      {"a tap within one frame", none, {{{Type::TouchDown, under}, {Type::TouchUp, under}}}, {"Under"}},
      {"with the mouse", none, {{{Type::PointerDown, under}}, {{Type::PointerUp, under}}}, {"Under"}},
      {"released on another button", none,
       {{{Type::TouchDown, under}}, {{Type::TouchMove, other}}, {{Type::TouchUp, other}}}, {}},
      {"pressed elsewhere, released on it", none,
       {{{Type::TouchDown, nowhere}}, {{Type::TouchMove, under}}, {{Type::TouchUp, under}}}, {}},
      {"out and back before the release", none,
       {{{Type::TouchDown, under}}, {{Type::TouchMove, other}}, {{Type::TouchMove, under}}, {{Type::TouchUp, under}}},
       {"Under"}},
      {"the button on top takes the overlap", none, {{{Type::TouchDown, both}}, {{Type::TouchUp, both}}}, {"Over"}},
      {"a button that is not interactable does not click",
       [](Buttons& b) { b.button("Over").interactable = false; },
       {{{Type::TouchDown, over}}, {{Type::TouchUp, over}}}, {}},
      {"nor does the button under it",
       [](Buttons& b) { b.button("Over").interactable = false; },
       {{{Type::TouchDown, both}}, {{Type::TouchUp, both}}}, {}},
      {"a group that is not interactable stops its buttons",
       [](Buttons& b) { b.scene().Find("Canvas")->AddComponent<CanvasGroup>().interactable = false; },
       {{{Type::TouchDown, under}}, {{Type::TouchUp, under}}}, {}},
      {"a button hidden before the release does not click", none,
       {{{Type::TouchDown, other}}, {}, {{Type::TouchUp, other}}}, {},
       [](Buttons& b) { b.button("Other").gameObject().SetActive(false); }},
      {"a second finger taps while the first holds", none,
       {{{Type::TouchDown, other, 1}}, {{Type::TouchDown, under, 2}}, {{Type::TouchUp, under, 2}}, {{Type::TouchUp, nowhere, 1}}},
       {"Under"}},
  };
  for (const Case& c : cases) {
    // A new world for each case, so clicks, disabled buttons and added groups do not leak into the
    // next one.
    Buttons world;
    c.setup(world);
    if (c.afterPress) {
      // Play runs the press frame and its extra frame, so the button is already held when
      // afterPress hides it. The second call then goes on from the second batch.
      world.Play({c.frames.front()});
      c.afterPress(world);
      world.Play({c.frames.begin() + 1, c.frames.end()});
    } else {
      world.Play(c.frames);
    }
    EXPECT_EQ(world.clicks, c.clicks) << c.label;
  }
}

TEST(ButtonTest, ButtonsWorkWhileTheGameIsPaused) {
  Buttons world;
  // A scale of zero stops scaled game time, so a click that waited on it would never come.
  world.engine.time.timeScale = 0.0f;
  world.Tap({150, 150});
  EXPECT_EQ(world.clicks, std::vector<std::string>{"Under"});
}

TEST(ButtonTest, APressedButtonIsTintedWhileThePointerIsOverIt) {
  Buttons world;
  Button& under = world.button("Under");
  under.colors.pressed = Vec4(0.5f, 0.5f, 0.5f, 1.0f);
  Image& image = *under.gameObject().GetComponent<Image>();
  image.color = Vec4(1.0f, 0.8f, 0.6f, 1.0f);
  auto drawnColour = [&] {
    for (const UIDrawItem& item : CollectDrawItems(*world.scene().Find("Canvas")->GetComponent<Canvas>()))
      if (item.graphic == &image) return item.color;
    // No real colour has negative channels, so an image missing from the draw list fails the
    // comparison.
    return Vec4(-1.0f);
  };
  ExpectColour(drawnColour(), Vec4(1.0f, 0.8f, 0.6f, 1.0f), "normal");
  world.Inject(Type::TouchDown, {150, 150});
  world.Frames();
  EXPECT_TRUE(under.isPressed());
  // The tint multiplies the image's own colour channel by channel: 0.5 * (1, 0.8, 0.6) gives (0.5,
  // 0.4, 0.3), and alpha stays 1.
  ExpectColour(drawnColour(), Vec4(0.5f, 0.4f, 0.3f, 1.0f), "pressed");
  world.Inject(Type::TouchMove, {1000, 1800});  // slid off: no longer pressed-looking
  world.Frames();
  EXPECT_FALSE(under.isPressed());
  // The finger was never lifted, so coming back over the button makes it pressed again without a
  // new touch.
  world.Inject(Type::TouchMove, {160, 160});
  world.Frames();
  EXPECT_TRUE(under.isPressed());
  world.Inject(Type::TouchUp, {160, 160});
  world.Frames();
  EXPECT_FALSE(under.isPressed());
  under.interactable = false;
  // Dividing by the image colour gives a disabled tint of 0.78 in red, green and blue and 0.5 in
  // alpha: 0.8 * 0.78 = 0.624. No frame has run since the button was disabled, so the tint is
  // worked out when the items are collected.
  ExpectColour(drawnColour(), Vec4(0.78f, 0.624f, 0.468f, 0.5f), "disabled");
}

TEST(ButtonTest, DraggingAScrollViewTakesThePressAwayFromTheButtonInIt) {
  UIWorld world;
  GameObject& root = world.AddCanvas("Canvas").gameObject();
  GameObject& view = world.AddWidget(root, "View", {100, 100}, {400, 400});
  view.AddComponent<Image>();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  // Content 1200 high in a view of 400 leaves 800 pixels to scroll, the divisor in the last check.
  GameObject& content = world.AddWidget(view, "Content", {0, 0}, {400, 1200});
  scroll.content = content.GetComponent<RectTransform>();
  // Without inertia the content stays where the finger left it, so the position can be compared
  // exactly.
  scroll.inertia = false;
  Button& item = world.Add<Button>(content, "Item", {0, 0}, {400, 100});
  int clicks = 0;
  item.onClick.AddListener([&] { ++clicks; });
  world.Frames();

  world.Press({200, 150}, {200, 155});  // a wobble below the drag threshold
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scroll.verticalNormalizedPosition(), 0.0f);

  world.Press({200, 150}, {200, 110});  // a real drag: the content follows the finger
  // Still 1: the drag went to the view, and its release did not count as a click on the item.
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.05f, 1e-5f);  // 40 of 800 pixels
}

}  // namespace
}  // namespace qm::testing
