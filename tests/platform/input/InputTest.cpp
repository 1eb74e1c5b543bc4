/*
 * Feeds raw events into the engine's input and checks what components would read from it frame by
 * frame. An injected event has no effect until the next step applies it, so each check follows a
 * Frames() call. The tests cover how touches move through their phases, how keys and the pointer
 * separate "went down" from "is down", and how a change of focus reaches components.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"

namespace qm::testing {
namespace {

using Type = InputEvent::Type;

// Fills in the fields a touch has no use for: the key, and the flag that a focus event reads as
// focus gained or lost.
InputEvent TouchEvent(Type type, int id, float x, float y) { return {type, id, Vec2(x, y), Key::Escape, true}; }

TEST_F(EngineTest, TouchesGoThroughTheirPhasesOneFrameAtATime) {
  Input& input = engine.input;
  input.Inject(TouchEvent(Type::TouchDown, 3, 800, 400));
  Frames(1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);

  Frames(2);  // nothing reported: the finger holds still
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0.0f));

  // Two moves within one frame merge into one report. The position is the last one, and the delta
  // runs from where the finger was a frame earlier: (820, 390) - (800, 400) = (20, -10).
  input.Inject(TouchEvent(Type::TouchMove, 3, 810, 380));
  input.Inject(TouchEvent(Type::TouchMove, 3, 820, 390));
  Frames(1);
  // A reference into the input's current touches, so it is read before the next frame is stepped.
  const Touch& moved = input.GetTouch(0);
  EXPECT_EQ(moved.phase, TouchPhase::Moved);
  EXPECT_EQ(moved.position, Vec2(820, 390));
  EXPECT_EQ(moved.deltaPosition, Vec2(20, -10));
  // The finger was reported in frame 1, held still in 2 and 3, and moved in 4, which makes three
  // frames.
  EXPECT_NEAR(moved.deltaTime, 3 * kFrame, 1e-5f);  // since the touch was last reported

  input.Inject(TouchEvent(Type::TouchDown, 4, 100, 400));
  input.Inject(TouchEvent(Type::TouchUp, 3, 820, 390));
  Frames(1);
  // An ended touch keeps its place for the one frame that reports it, then drops out, and finger 4
  // slides from index 1 to 0. To follow a finger across frames, use fingerId and not the index.
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  Frames(1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 4);
}

TEST_F(EngineTest, KeysAndPointerReportTheFrameTheyWentDown) {
  Input& input = engine.input;
  input.Inject({Type::KeyDown, 0, {}, Key::Escape, true});
  input.Inject({Type::PointerDown, 0, Vec2(10, 20), Key::Escape, true});
  Frames(1);
  EXPECT_TRUE(input.backKeyDown());
  EXPECT_TRUE(input.GetKey(Key::Escape));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButton(1));
  EXPECT_EQ(input.mousePosition(), Vec2(10, 20));
  // With no new events, the "went down" answers fall back to false while the "is down" answers
  // stay true until the release.
  Frames(1);
  EXPECT_FALSE(input.backKeyDown());
  EXPECT_TRUE(input.GetKey(Key::Escape));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  input.Inject({Type::KeyUp, 0, {}, Key::Escape, true});
  input.Inject({Type::PointerUp, 0, Vec2(30, 40), Key::Escape, true});
  Frames(1);
  EXPECT_FALSE(input.GetKey(Key::Escape));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(EngineTest, FocusChangesReachActiveComponentsOnce) {
  AddRecorder(scene().CreateObject("Round"), "r");
  GameObject& hidden = scene().CreateObject("Hidden");
  AddRecorder(hidden, "h");
  // Deactivated before the focus change, so its recorder must not hear of it.
  hidden.SetActive(false);
  Frames(1);
  journal.lines.clear();
  engine.input.Inject({Type::Focus, 0, {}, Key::Escape, false});
  engine.input.Inject({Type::Focus, 0, {}, Key::Escape, false});  // repeated: no change
  Frames(1);
  EXPECT_EQ(journal.Count("r Blur"), 1);
  EXPECT_FALSE(journal.Has("h Blur"));
  EXPECT_FALSE(engine.input.hasFocus());
}

TEST(KeyNames, RoundTrip) {
  // Relies on the keys being numbered from 0 without gaps up to Count; a key added before Count is
  // then covered here too.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    const Key key = static_cast<Key>(k);
    EXPECT_EQ(KeyFromName(KeyName(key)), key);
  }
  EXPECT_FALSE(KeyFromName("backspace").has_value());
}

}  // namespace
}  // namespace qm::testing
