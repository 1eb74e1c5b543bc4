/*
 * Presses and drags along a slider's track and checks the value, the list of reported changes and
 * the placing of the fill and the handle. SliderWorld records each onValueChanged call in seen, so
 * the tests can tell a value that changed silently from one that was reported. X turns a fraction
 * of the track into a screen position for the injected touches.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Slider.h"

namespace qm::testing {
namespace {

using Type = InputEvent::Type;

// An 800 pixel track from x = 140, at y 900..940, for values 0..10.
struct SliderWorld : UIWorld {
  SliderWorld() {
    GameObject& root = AddCanvas("Canvas").gameObject();
    GameObject& track = AddWidget(root, "Slider", {140, 900}, {800, 40});
    slider = &track.AddComponent<Slider>();
    slider->maxValue = 10;
    // The listener holds this, so a SliderWorld must stay where it was built and not be copied or
    // moved.
    slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    GameObject& fill = AddWidget(track, "Fill", {0, 0}, {0, 0});
    GameObject& handle = AddWidget(track, "Handle", {0, 0}, {40, 60});
    // A centred pivot makes the handle's middle, not its corner, sit at the value's point on the
    // track.
    handle.GetComponent<RectTransform>()->pivot = Vec2(0.5f);
    slider->fillRect = fill.GetComponent<RectTransform>();
    slider->handleRect = handle.GetComponent<RectTransform>();
    Frames();
  }
  // Not clamped: 1.4 gives 1260 and -0.5 gives -260, both beyond the track, which the cases for
  // the two ends use.
  static float X(float fraction) { return 140 + 800 * fraction; }
  Slider* slider = nullptr;
  std::vector<float> seen;
};

TEST(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue) {
  struct Case {
    const char* label;
    bool wholeNumbers;
    SliderDirection direction;
    float pressAt;                  // fraction of the track
    std::optional<float> dragTo;    // fraction of the track
    // The reports expected in order, starting from value 0. A press at 0.27 means 2.7, rounded to
    // 3; right to left, 0.25 counts from the other end and gives 7.5.
    std::vector<float> seen;
  };
  const std::vector<Case> cases = {
      {"whole numbers round", true, SliderDirection::LeftToRight, 0.27f, std::nullopt, {3}},
      {"fractions stay", false, SliderDirection::LeftToRight, 0.25f, std::nullopt, {2.5f}},
      {"a drag follows the finger", true, SliderDirection::LeftToRight, 0.27f, 0.61f, {3, 6}},
      {"past the end holds the maximum", true, SliderDirection::LeftToRight, 0.9f, 1.4f, {9, 10}},
      {"before the start holds the minimum", false, SliderDirection::LeftToRight, 0.1f, -0.5f, {1, 0}},
      {"right to left", false, SliderDirection::RightToLeft, 0.25f, std::nullopt, {7.5f}},
      {"a small drag within one whole number is no change", true, SliderDirection::LeftToRight, 0.50f, 0.52f, {5}},
  };
  for (const Case& c : cases) {
    SliderWorld world;
    world.slider->wholeNumbers = c.wholeNumbers;
    world.slider->direction = c.direction;
    world.Inject(Type::TouchDown, {SliderWorld::X(c.pressAt), 920});
    world.Frames();
    if (c.dragTo) {
      world.Inject(Type::TouchMove, {SliderWorld::X(*c.dragTo), 1100});  // off the track's height counts too
      world.Frames();
    }
    // Released at the x of the last touch, so the release itself must not add a change. Its height
    // is off the track even where there was no drag.
    world.Inject(Type::TouchUp, {SliderWorld::X(c.dragTo.value_or(c.pressAt)), 1100});
    world.Frames();
    EXPECT_EQ(world.seen.size(), c.seen.size()) << c.label;
    // EXPECT_EQ does not stop the test when the sizes differ, so the loop is bounded by the
    // shorter list.
    for (size_t i = 0; i < std::min(world.seen.size(), c.seen.size()); ++i)
      EXPECT_NEAR(world.seen[i], c.seen[i], 1e-4f) << c.label << " change " << i;
    if (!c.seen.empty()) {
      EXPECT_NEAR(world.slider->value(), c.seen.back(), 1e-4f) << c.label;
    }
  }
}

TEST(SliderTest, FillAndHandleFollowTheValue) {
  SliderWorld world;
  world.slider->SetValue(6);
  world.Frames();
  const Rect fill = *world.slider->fillRect->screenRect();
  EXPECT_NEAR(fill.min.x, 140, 1e-3f);
  // Value 6 of 10 fills 0.6 of the 800 pixels. The fill was made with no size at all, so its width
  // and its height of 40 come from the slider.
  EXPECT_NEAR(fill.width(), 480, 1e-3f);
  EXPECT_NEAR(fill.height(), 40, 1e-3f);
  const Rect handle = *world.slider->handleRect->screenRect();
  EXPECT_NEAR(handle.center().x, 620, 1e-3f);
  EXPECT_NEAR(handle.center().y, 920, 1e-3f);
  EXPECT_NEAR(handle.width(), 40, 1e-3f);

  world.slider->direction = SliderDirection::RightToLeft;
  world.slider->SetValue(2);
  world.Frames();
  // Right to left the fill grows from the track's right end: 940 - 0.2 * 800 = 780, which is also
  // the handle's centre.
  EXPECT_NEAR(world.slider->fillRect->screenRect()->min.x, 780, 1e-3f);
  EXPECT_NEAR(world.slider->handleRect->screenRect()->center().x, 780, 1e-3f);
}

TEST(SliderTest, ValuesStayInRangeAndOnlyChangesAreReported) {
  SliderWorld world;
  world.slider->minValue = 2;
  world.slider->maxValue = 5;
  world.slider->wholeNumbers = true;
  // Raising the minimum moves the value that is read without a report; seen below starts with 4.
  EXPECT_EQ(world.slider->value(), 2) << "below the new minimum";
  world.slider->SetValue(3.6f);
  world.slider->SetValue(4.4f);  // rounds to the same 4
  world.slider->SetValue(99);
  // Lowers the value from 5 to 2 without adding to seen.
  world.slider->SetValueWithoutNotify(2);
  EXPECT_EQ(world.seen, (std::vector<float>{4, 5}));
  EXPECT_EQ(world.slider->value(), 2);
  EXPECT_FLOAT_EQ(world.slider->normalizedValue(), 0.0f);
  world.slider->SetNormalizedValue(0.5f);  // 3.5 rounds to 4
  EXPECT_EQ(world.slider->value(), 4);

  world.slider->interactable = false;
  // Drops the earlier reports so that just the touch below is judged. The value is 4 and a press
  // at the start would mean 2, so a slider that reacted would be noticed.
  world.seen.clear();
  world.Inject(Type::TouchDown, {SliderWorld::X(0.0f), 920});
  world.Frames();
  world.Inject(Type::TouchUp, {SliderWorld::X(0.0f), 920});
  world.Frames();
  EXPECT_TRUE(world.seen.empty()) << "a slider that is not interactable ignores the finger";
}

}  // namespace
}  // namespace qm::testing
