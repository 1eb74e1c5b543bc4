// The desktop's mouse, fingers, keys and focus as the game's touches: the mapping table.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/window/InputMapper.h"

namespace qm {
namespace {

using D = DesktopEvent::Type;
using T = InputEvent::Type;

// `alt` is the modifier held during the press, and `repeat` marks the presses a system sends while
// a key stays down.
DesktopEvent KeyDown(DesktopKey key, bool alt = false, bool repeat = false) {
  DesktopEvent e;
  e.type = D::KeyDown;
  e.key = key;
  e.alt = alt;
  e.repeat = repeat;
  return e;
}
DesktopEvent KeyUp(DesktopKey key) {
  DesktopEvent e;
  e.type = D::KeyUp;
  e.key = key;
  return e;
}
DesktopEvent Mouse(D type, float x, float y, int button = 0) {
  DesktopEvent e;
  e.type = type;
  e.position = Vec2(x, y);
  e.button = button;
  return e;
}
// Finger positions are fractions of the window from 0 to 1, measured from the top-left, while the
// mouse helper takes window pixels. `finger` is the device's own number and can be large.
DesktopEvent Finger(D type, int64_t finger, float nx, float ny) {
  DesktopEvent e;
  e.type = type;
  e.finger = finger;
  e.position = Vec2(nx, ny);
  return e;
}
// For events without a key or button. What `position` means depends on the type: the new window
// size for Resized, the notches for Wheel, and nothing for Quit and the focus events.
DesktopEvent Simple(D type, Vec2 position = Vec2(0.0f)) {
  DesktopEvent e;
  e.type = type;
  e.position = position;
  return e;
}

// A compact, comparable spelling of a game event.
struct Expect {
  // The defaults let a row name only what matters to its event. `id` and `position` are compared
  // for every event, `key` only for key events and `focused` only for focus events.
  T type;
  int id = 0;
  Vec2 position{0.0f, 0.0f};
  Key key = Key::Escape;
  bool focused = true;
};
Expect Touch(T type, int id, float x, float y) { return {type, id, Vec2(x, y)}; }
// Key events are expected with id 0 and a zero position, and both are checked.
Expect KeyEv(T type, Key key) { return {type, 0, Vec2(0.0f), key}; }

void ExpectEvents(const std::vector<InputEvent>& got, const std::vector<Expect>& want, const std::string& label) {
  // A wrong count ends this check here, since the loop below would otherwise read past the end of
  // `got`. The calling test carries on with its next case.
  ASSERT_EQ(got.size(), want.size()) << label;
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(label + ", event " + std::to_string(i));
    EXPECT_EQ(got[i].type, want[i].type);
    EXPECT_EQ(got[i].id, want[i].id);
    EXPECT_NEAR(got[i].position.x, want[i].position.x, 0.01f);
    EXPECT_NEAR(got[i].position.y, want[i].position.y, 0.01f);
    if (got[i].type == T::KeyDown || got[i].type == T::KeyUp) {
      EXPECT_EQ(got[i].key, want[i].key);
    }
    if (got[i].type == T::Focus) {
      EXPECT_EQ(got[i].focused, want[i].focused);
    }
  }
}

// One event may add no game events or several, all appended to `out` in order. The mapper
// remembers held keys and fingers between calls, so feeding it a second time continues the same
// session.
std::vector<InputEvent> Feed(InputMapper& mapper, const std::vector<DesktopEvent>& events) {
  std::vector<InputEvent> out;
  for (const DesktopEvent& e : events) mapper.Map(e, out);
  return out;
}

// The middles of the two halves of the 1080 x 1920 logical screen: 1080 / 4 = 270, 1080 * 3 / 4 =
// 810, and 1920 / 2 = 960 for the height.
constexpr float L = 270.0f, R = 810.0f, Mid = 960.0f;  // where the key touches press

// The picture takes the smaller of the two scales and is centred. For a 1080 x 960 window that is
// min(1080 / 1080, 960 / 1920) = 0.5, giving a 540 x 960 picture with (1080 - 540) / 2 = 270
// pixels of bar on each side. A point is shifted by the bar, divided by the scale, clamped to the
// picture and flipped, because windows count y downwards and the game counts it upwards.
TEST(Letterbox, MapsWindowPointsOntoTheLogicalScreenAtEverySize) {
  struct Case {
    Vec2 window;
    Vec2 point;     // window point, origin top-left
    Vec2 logical;   // origin bottom-left
  };
  // In the 540 x 1200 window the picture ends at 120 + 960 = 1080, so a point at y 1100 lies on
  // the lower bar and clamps to logical 0. In the 2160 x 3840 window y 960 is 480 logical units
  // from the top, which gives 1920 - 480 = 1440.
  const Case cases[] = {
      {{540, 960}, {270, 480}, {540, 960}},      // exact fit, half scale: the centre
      {{540, 960}, {0, 0}, {0, 1920}},           // top-left corner
      {{540, 960}, {540, 960}, {1080, 0}},       // bottom-right corner
      {{1080, 960}, {270, 0}, {0, 1920}},        // too wide: bars left and right, picture starts at 270
      {{1080, 960}, {100, 480}, {0, 960}},       // on the left bar: clamped to the edge
      {{1080, 960}, {810, 960}, {1080, 0}},
      {{540, 1200}, {270, 120}, {540, 1920}},    // too tall: bars above and below, picture starts at 120
      {{540, 1200}, {270, 1100}, {540, 0}},      // on the bottom bar
      {{2160, 3840}, {1080, 960}, {540, 1440}},  // high density: twice the logical size
  };
  for (const Case& c : cases) {
    const Vec2 got = Letterbox::Fit(c.window).WindowToLogical(c.point);
    EXPECT_NEAR(got.x, c.logical.x, 0.01f) << c.window.x << "x" << c.window.y << " at " << c.point.x << "," << c.point.y;
    EXPECT_NEAR(got.y, c.logical.y, 0.01f) << c.window.x << "x" << c.window.y << " at " << c.point.x << "," << c.point.y;
  }
  const Letterbox wide = Letterbox::Fit({1080, 960});
  EXPECT_FLOAT_EQ(wide.scale, 0.5f);
  EXPECT_EQ(wide.offset, Vec2(270, 0));
  EXPECT_EQ(wide.size, Vec2(540, 960));
  EXPECT_EQ(Letterbox::Fit({0, 960}).scale, 0.0f);  // a minimised window maps nothing, divides by nothing
  EXPECT_EQ(Letterbox::Fit({0, 960}).WindowToLogical({5, 5}), Vec2(0.0f));
}

// Each half of the screen has one synthetic finger, 100 for the left and 101 for the right, apart
// from the ids of the mouse and real fingers. The key event comes before its touch, both on press
// and on release.
TEST(InputMapper, KeysPressTheirHalfOfTheScreen) {
  struct Case {
    const char* label;
    std::vector<DesktopEvent> events;
    std::vector<Expect> expected;
  };
  // The shared side is the case to watch. With Left and then A down, the second press reports its
  // key but no new touch; releasing Left reports only the key, and the finger lifts when A goes up
  // as well. Escape and Backspace go further and share the key itself, so four desktop events give
  // one press and one release.
  const Case cases[] = {
      {"left arrow",
       {KeyDown(DesktopKey::Left), KeyUp(DesktopKey::Left)},
       {KeyEv(T::KeyDown, Key::Left), Touch(T::TouchDown, 100, L, Mid), KeyEv(T::KeyUp, Key::Left),
        Touch(T::TouchUp, 100, L, Mid)}},
      {"D is the right half",
       {KeyDown(DesktopKey::D), KeyUp(DesktopKey::D)},
       {KeyEv(T::KeyDown, Key::D), Touch(T::TouchDown, 101, R, Mid), KeyEv(T::KeyUp, Key::D),
        Touch(T::TouchUp, 101, R, Mid)}},
      {"both keys of one side hold one finger until both are up",
       {KeyDown(DesktopKey::Left), KeyDown(DesktopKey::A), KeyUp(DesktopKey::Left), KeyUp(DesktopKey::A)},
       {KeyEv(T::KeyDown, Key::Left), Touch(T::TouchDown, 100, L, Mid), KeyEv(T::KeyDown, Key::A),
        KeyEv(T::KeyUp, Key::Left), KeyEv(T::KeyUp, Key::A), Touch(T::TouchUp, 100, L, Mid)}},
      {"left and right together press both halves",
       {KeyDown(DesktopKey::A), KeyDown(DesktopKey::Right)},
       {KeyEv(T::KeyDown, Key::A), Touch(T::TouchDown, 100, L, Mid), KeyEv(T::KeyDown, Key::Right),
        Touch(T::TouchDown, 101, R, Mid)}},
      {"auto-repeat is not a new press",
       {KeyDown(DesktopKey::Right), KeyDown(DesktopKey::Right, false, true)},
       {KeyEv(T::KeyDown, Key::Right), Touch(T::TouchDown, 101, R, Mid)}},
      {"a release never pressed is ignored", {KeyUp(DesktopKey::Left)}, {}},
      {"Escape and Backspace are one back key",
       {KeyDown(DesktopKey::Escape), KeyDown(DesktopKey::Backspace), KeyUp(DesktopKey::Escape),
        KeyUp(DesktopKey::Backspace)},
       {KeyEv(T::KeyDown, Key::Escape), KeyEv(T::KeyUp, Key::Escape)}},
      {"Backspace alone is the back key",
       {KeyDown(DesktopKey::Backspace)},
       {KeyEv(T::KeyDown, Key::Escape)}},
      {"Alt+Enter belongs to the window", {KeyDown(DesktopKey::Enter, true)}, {}},
      {"Enter alone is a key", {KeyDown(DesktopKey::Enter)}, {KeyEv(T::KeyDown, Key::Enter)}},
      {"other keys do nothing", {KeyDown(DesktopKey::Other), KeyUp(DesktopKey::Other)}, {}},
  };
  for (const Case& c : cases) {
    // Held keys live in the mapper, so several cases that end with a key still down would spoil
    // the next one if it were shared.
    InputMapper mapper;
    ExpectEvents(Feed(mapper, c.events), c.expected, c.label);
  }
}

// Fullscreen and quit are not game events: the mapper stores them as requests, and TakeRequests
// hands them over and clears them.
TEST(InputMapper, F11AndAltEnterAskForFullscreenOncePerPress) {
  struct Case {
    std::vector<DesktopEvent> events;
    bool toggle;
  };
  const Case cases[] = {
      {{KeyDown(DesktopKey::F11)}, true},
      {{KeyDown(DesktopKey::Enter, true)}, true},
      {{KeyDown(DesktopKey::Enter)}, false},
      {{KeyDown(DesktopKey::F11, false, true)}, false},  // held down: no flicker
  };
  for (const Case& c : cases) {
    InputMapper mapper;
    Feed(mapper, c.events);
    EXPECT_EQ(mapper.TakeRequests().toggleFullscreen, c.toggle);
    // The second take must come back empty, or one press would toggle the window again on the next
    // poll.
    EXPECT_FALSE(mapper.TakeRequests().toggleFullscreen);  // taken
  }
  InputMapper mapper;
  Feed(mapper, {Simple(D::Quit)});
  EXPECT_TRUE(mapper.TakeRequests().quit);
}

TEST(InputMapper, TheMouseIsFingerZeroAndThePointer) {
  InputMapper mapper(Vec2(540, 960));
  ExpectEvents(Feed(mapper, {Mouse(D::MouseMove, 10, 10), Mouse(D::MouseDown, 135, 240), Mouse(D::MouseMove, 140, 250),
                            Mouse(D::MouseDown, 140, 250, 2), Mouse(D::MouseUp, 150, 260, 2), Mouse(D::MouseUp, 150, 260)}),
               {Touch(T::PointerMove, 0, 20, 1900),  // hovering moves the pointer only
                Touch(T::TouchDown, 0, 270, 1440), Touch(T::PointerDown, 0, 270, 1440),
                Touch(T::TouchMove, 0, 280, 1420), Touch(T::PointerMove, 0, 280, 1420),
                // the right button touches nothing
                Touch(T::TouchUp, 0, 300, 1400), Touch(T::PointerUp, 0, 300, 1400)},
               "mouse");
}

// A fraction is first scaled to the window and then letterboxed: 0.3 * 1080 = 324, and (324 - 270)
// / 0.5 = 108. Ids start at 1 because 0 is the mouse, and a new finger takes the lowest free one:
// the first finger gets 1, finger 5 gets 2, and finger 77 gets 1 again after the first has lifted.
// Finger 5 moves without pointer events, since the pointer is taken, and finger 1234 never went
// down, so its move is dropped.
TEST(InputMapper, FingersGetSmallIdsAndLetterboxedPositions) {
  InputMapper mapper(Vec2(1080, 960));  // bars left and right: the picture spans x 270..810
  ExpectEvents(Feed(mapper, {Finger(D::FingerDown, 987654321, 0.25f, 0.5f), Finger(D::FingerDown, 5, 0.5f, 1.0f),
                            Finger(D::FingerMove, 5, 0.75f, 0.0f), Finger(D::FingerUp, 987654321, 0.3f, 0.5f),
                            Finger(D::FingerDown, 77, 0.5f, 0.5f), Finger(D::FingerMove, 1234, 0.5f, 0.5f)}),
               {Touch(T::TouchDown, 1, 0, 960), Touch(T::PointerDown, 0, 0, 960),  // first finger works the pointer
                Touch(T::TouchDown, 2, 540, 0), Touch(T::TouchMove, 2, 1080, 1920),
                Touch(T::TouchUp, 1, 108, 960), Touch(T::PointerUp, 0, 108, 960),
                Touch(T::TouchDown, 1, 540, 960), Touch(T::PointerDown, 0, 540, 960)},  // id 1 is free again
               "fingers");
}

// The resize itself produces no game event. The press shows which letterbox is in use: (270, 0) is
// the left edge of the picture in the new window, but would be x 540 in the old one.
TEST(InputMapper, AResizedWindowMapsThroughItsNewLetterbox) {
  InputMapper mapper(Vec2(540, 960));
  std::vector<InputEvent> out = Feed(mapper, {Simple(D::Resized, Vec2(1080, 960)), Mouse(D::MouseDown, 270, 0)});
  ExpectEvents(out, {Touch(T::TouchDown, 0, 0, 1920), Touch(T::PointerDown, 0, 0, 1920)}, "resized");
  EXPECT_EQ(mapper.letterbox().logical, Vec2(1080, 1920));  // the game's screen stays the same
}

// After focus is lost the releases may never arrive, so the mapper makes them itself, each at the
// last known position. The key's and the mouse's touches end normally, the real finger is
// cancelled, and the focus event comes last. The mouse holds the pointer here, so the finger adds
// no pointer event of its own.
TEST(InputMapper, LosingFocusLetsGoOfEverythingWhereItWas) {
  InputMapper mapper(Vec2(540, 960));
  Input input;
  std::vector<InputEvent> out = Feed(mapper, {KeyDown(DesktopKey::Left), Mouse(D::MouseDown, 270, 480),
                                             Finger(D::FingerDown, 9, 0.25f, 0.25f)});
  for (const InputEvent& e : out) input.Inject(e);
  input.BeginFrame(0.0);
  // Three touches are down: 100 from the key, 0 from the mouse and 1 from the finger.
  ASSERT_EQ(input.touchCount(), 3);

  out = Feed(mapper, {Simple(D::FocusLost)});
  ExpectEvents(out,
               {KeyEv(T::KeyUp, Key::Left), Touch(T::TouchUp, 100, L, Mid), Touch(T::TouchUp, 0, 540, 960),
                Touch(T::PointerUp, 0, 540, 960), Touch(T::TouchCancel, 1, 270, 1440), {T::Focus, 0, {}, Key::Escape, false}},
               "focus lost");
  for (const InputEvent& e : out) input.Inject(e);
  input.BeginFrame(0.1);
  // A release placed anywhere but at the last position would show up as a movement in the touch's
  // final frame. The phase check makes sure the touches really ended instead of staying held.
  for (int i = 0; i < input.touchCount(); ++i) {
    EXPECT_EQ(input.GetTouch(i).deltaPosition, Vec2(0.0f)) << "touch " << input.GetTouch(i).fingerId << " jumped";
    EXPECT_NE(input.GetTouch(i).phase, TouchPhase::Stationary);
  }
  // An optional holding false means focus was lost in this frame; an empty one would mean no
  // change.
  EXPECT_EQ(input.focusChange(), std::optional<bool>(false));
  EXPECT_FALSE(input.GetKey(Key::Left));
  EXPECT_FALSE(input.GetMouseButton(0));

  // The real release of Left comes in after the mapper has already let go of the key, so only the
  // focus event may come out.
  ExpectEvents(Feed(mapper, {Simple(D::FocusGained), KeyUp(DesktopKey::Left)}), {{T::Focus, 0, {}, Key::Escape, true}},
               "focus back; the late release is already done");
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The axis travels in `button` and the lean in `position.x`, for the Y axis as well as for X.
DesktopEvent Stick(StickAxis axis, float lean) {
  DesktopEvent e;
  e.type = D::StickMoved;
  e.button = static_cast<int>(axis);
  e.position = Vec2(lean, 0.0f);
  return e;
}

// Controller buttons and sticks turn into the same keys as the keyboard, so left and right also
// press the screen halves, while up, down, Enter and Escape give key events alone. Sources that
// share a key hold it together: releasing the right arrow while the pad's right is down reports
// nothing.
TEST(InputMapper, AGameControllerPlaysTheArrowsEnterAndTheBackKey) {
  struct Case {
    const char* label;
    std::vector<DesktopEvent> events;
    std::vector<Expect> expected;
  };
  // The stick presses and releases at different leans, so that trembling near one limit cannot
  // flicker the key. In the table -0.4 does not press, -0.6 does, -0.4 then keeps holding, and
  // -0.1 lets go. A swing from 0.9 to -0.9 in a single event must release the right side before it
  // presses the left. A negative Y means up, and wheel notches pass through unchanged.
  const Case cases[] = {
      {"the pad's left flies left like the arrow",
       {KeyDown(DesktopKey::PadLeft), KeyUp(DesktopKey::PadLeft)},
       {KeyEv(T::KeyDown, Key::Left), Touch(T::TouchDown, 100, L, Mid), KeyEv(T::KeyUp, Key::Left),
        Touch(T::TouchUp, 100, L, Mid)}},
      {"both shoulders press both halves",
       {KeyDown(DesktopKey::ShoulderLeft), KeyDown(DesktopKey::ShoulderRight)},
       {KeyEv(T::KeyDown, Key::Left), Touch(T::TouchDown, 100, L, Mid), KeyEv(T::KeyDown, Key::Right),
        Touch(T::TouchDown, 101, R, Mid)}},
      {"the pad and the arrow of one side hold one key",
       {KeyDown(DesktopKey::Right), KeyDown(DesktopKey::PadRight), KeyUp(DesktopKey::Right)},
       {KeyEv(T::KeyDown, Key::Right), Touch(T::TouchDown, 101, R, Mid)}},
      {"A is Enter, B the back key, down the down arrow",
       {KeyDown(DesktopKey::PadA), KeyDown(DesktopKey::PadB), KeyDown(DesktopKey::PadDown)},
       {KeyEv(T::KeyDown, Key::Enter), KeyEv(T::KeyDown, Key::Escape), KeyEv(T::KeyDown, Key::Down)}},
      {"a stick leaning far holds its side until it comes back near the middle",
       {Stick(StickAxis::X, -0.4f), Stick(StickAxis::X, -0.6f), Stick(StickAxis::X, -0.4f),
        Stick(StickAxis::X, -0.1f)},
       {KeyEv(T::KeyDown, Key::Left), Touch(T::TouchDown, 100, L, Mid), KeyEv(T::KeyUp, Key::Left),
        Touch(T::TouchUp, 100, L, Mid)}},
      {"a stick swung across lets go of one side and takes the other",
       {Stick(StickAxis::X, 0.9f), Stick(StickAxis::X, -0.9f)},
       {KeyEv(T::KeyDown, Key::Right), Touch(T::TouchDown, 101, R, Mid), KeyEv(T::KeyUp, Key::Right),
        Touch(T::TouchUp, 101, R, Mid), KeyEv(T::KeyDown, Key::Left), Touch(T::TouchDown, 100, L, Mid)}},
      {"pushing the stick up is the up arrow",
       {Stick(StickAxis::Y, -0.8f), Stick(StickAxis::Y, 0.0f)},
       {KeyEv(T::KeyDown, Key::Up), KeyEv(T::KeyUp, Key::Up)}},
      {"the wheel turns notches",
       {Simple(D::Wheel, Vec2(0.0f, -2.0f))},
       {{T::Wheel, 0, Vec2(0.0f, -2.0f)}}},
  };
  for (const Case& c : cases) {
    InputMapper mapper;
    ExpectEvents(Feed(mapper, c.events), c.expected, c.label);
  }
}

}  // namespace
}  // namespace qm
