// InputMapper: turns what a desktop reports (mouse, fingers, keys, focus, resizes) into
// the game's touches, pointer and keys. Touch is the game's input, so the desktop plays
// it: the mouse is finger 0 and the pointer; the left and right arrows (or A and D) hold
// a finger on the left or right half of the screen; Escape and Backspace are the back key;
// the up and down arrows and Tab are keys of their own (menus move their focus with them);
// the mouse wheel turns notches. A game controller plays the same keys: its pad and left
// stick are the arrows (so left and right fly the head), its shoulders left and right,
// A (or Start) is Enter and B (or Back) the back key.
// Pure: fed small structs, so it is tested without SDL.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/input/Input.h"
#include "platform/draw/Letterbox.h"

namespace qm {

enum class DesktopKey {
  Left, Right, A, D, Escape, Backspace, Space, Enter, F11, Up, Down, Tab,
  // A game controller: its pad, shoulders and face buttons, and its left stick pushed far
  // enough one way, each a key of its own so that a key and a pad held together stay apart.
  PadLeft, PadRight, PadUp, PadDown, PadA, PadB, PadStart, PadBack, ShoulderLeft, ShoulderRight,
  StickLeft, StickRight, StickUp, StickDown,
  Other
};

// The left stick's axes, as a controller reports them.
enum class StickAxis { X, Y };

struct DesktopEvent {
  enum class Type {
    MouseDown, MouseUp, MouseMove,        // position in window points, origin top-left
    FingerDown, FingerMove, FingerUp,     // position normalised to the window, 0..1
    KeyDown, KeyUp,
    FocusGained, FocusLost,
    Resized,                              // position holds the new size in window points
    Wheel,                                // position.y: notches, positive away from the player
    StickMoved,                           // button: the StickAxis; position.x: -1..1 (y down)
    Quit
  };
  Type type = Type::MouseMove;
  Vec2 position{0.0f, 0.0f};
  int button = 0;          // mouse button, 0 = left (the only one that touches)
  int64_t finger = 0;      // the device's finger id, any value
  DesktopKey key = DesktopKey::Other;
  bool alt = false;        // Alt was held with the key
  bool repeat = false;     // the key is auto-repeating
};

// What the desktop asked of the window itself rather than of the game.
struct WindowRequests {
  bool toggleFullscreen = false;
  bool quit = false;
};

class InputMapper {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr int kLeftKeysFinger = 100;
  static constexpr int kRightKeysFinger = 101;
  static constexpr int kFirstDeviceFinger = 1;   // device fingers get 1..99, lowest free first
  static constexpr int kLastDeviceFinger = 99;
  // How far the stick must lean to press its key, and how far back to let it go.
  static constexpr float kStickPress = 0.5f;
  static constexpr float kStickRelease = 0.3f;
  // Where the keys press: the middle of each half of the logical screen.
  static constexpr Vec2 kLeftKeysPoint{kLogicalWidth * 0.25f, kLogicalHeight * 0.5f};
  static constexpr Vec2 kRightKeysPoint{kLogicalWidth * 0.75f, kLogicalHeight * 0.5f};

  explicit InputMapper(Vec2 windowSize = Vec2(540.0f, 960.0f));

  // Appends the game events for one desktop event to `out`.
  void Map(const DesktopEvent& event, std::vector<InputEvent>& out);
  // Window requests gathered since the last call.
  WindowRequests TakeRequests();

  const Letterbox& letterbox() const { return letterbox_; }
  // The fingers the left and right keys hold down, which are not a player's finger.
  static bool IsKeyFinger(int fingerId) { return fingerId == kLeftKeysFinger || fingerId == kRightKeysFinger; }

 private:
  enum class Side { None, Left, Right };
  void MapMouse(const DesktopEvent& event, std::vector<InputEvent>& out);
  void MapFinger(const DesktopEvent& event, std::vector<InputEvent>& out);
  void MapKey(const DesktopEvent& event, std::vector<InputEvent>& out);
  void MapStick(const DesktopEvent& event, std::vector<InputEvent>& out);
  void HoldKey(DesktopKey key, bool held, std::vector<InputEvent>& out);
  void ReleaseEverything(std::vector<InputEvent>& out);
  std::optional<int> AllocateFinger();
  Vec2 FingerToLogical(Vec2 normalised) const;
  static std::optional<Key> GameKey(DesktopKey key);
  static Side SideOf(DesktopKey key);
  bool AnyHeld(Side side) const;
  bool AnyHeld(Key key) const;

  Vec2 windowSize_;
  Letterbox letterbox_;
  WindowRequests requests_;
  struct TrackedFinger {
    int id = 0;
    Vec2 last{0.0f, 0.0f};  // logical pixels, where a forced release reports it
  };
  bool mouseHeld_ = false;
  Vec2 lastMouse_{0.0f, 0.0f};
  std::map<int64_t, TrackedFinger> fingers_;   // device finger -> game finger
  std::optional<int64_t> pointerFinger_;        // the device finger that drives the pointer
  std::set<DesktopKey> keysHeld_;
};

}  // namespace qm
