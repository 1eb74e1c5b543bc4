/*
 * Turns desktop mouse, finger, key and stick events into the game's touch, pointer and key events,
 * appended to the caller's vector. Window positions pass through the letterbox to logical
 * coordinates. Mouse, fingers and left or right keys act as touches, while one pointer is shared:
 * the mouse or a first finger takes it and keeps it until release. What is held is remembered, so
 * presses and releases pair up and a loss of focus can end them all. Quit and fullscreen wishes
 * are collected for TakeRequests instead.
 */
#include "platform/window/InputMapper.h"

namespace qm {
namespace {

using Type = InputEvent::Type;

InputEvent At(Type type, int id, Vec2 position) { return InputEvent{type, id, position, Key::Escape, true}; }
InputEvent KeyEvent(Type type, Key key) { return InputEvent{type, 0, Vec2(0.0f), key, true}; }

}  // namespace

InputMapper::InputMapper(Vec2 windowSize) : windowSize_(windowSize), letterbox_(Letterbox::Fit(windowSize)) {}

// Clears the requests as it hands them over, so each one is acted on once.
WindowRequests InputMapper::TakeRequests() {
  WindowRequests taken = requests_;
  requests_ = WindowRequests{};
  return taken;
}

void InputMapper::Map(const DesktopEvent& event, std::vector<InputEvent>& out) {
  using D = DesktopEvent::Type;
  switch (event.type) {
    case D::MouseDown:
    case D::MouseUp:
    case D::MouseMove: MapMouse(event, out); break;
    case D::FingerDown:
    case D::FingerMove:
    case D::FingerUp: MapFinger(event, out); break;
    case D::KeyDown:
    case D::KeyUp: MapKey(event, out); break;
    // The last field tells the two focus events apart: true for gained, false for lost.
    case D::FocusGained: out.push_back(InputEvent{Type::Focus, 0, Vec2(0.0f), Key::Escape, true}); break;
    case D::FocusLost:
      // Nothing stays held while the game cannot see the release.
      ReleaseEverything(out);
      out.push_back(InputEvent{Type::Focus, 0, Vec2(0.0f), Key::Escape, false});
      break;
    case D::Resized:
      windowSize_ = event.position;
      // Refitted at once, because mouse and finger positions that follow are converted with it.
      letterbox_ = Letterbox::Fit(windowSize_);
      break;
    case D::Quit: requests_.quit = true; break;
    case D::StickMoved: MapStick(event, out); break;
    case D::Wheel: out.push_back(InputEvent{Type::Wheel, 0, Vec2(0.0f, event.position.y), Key::Escape, true}); break;
  }
}

void InputMapper::MapMouse(const DesktopEvent& event, std::vector<InputEvent>& out) {
  const Vec2 at = letterbox_.WindowToLogical(event.position);
  lastMouse_ = at;
  switch (event.type) {
    case DesktopEvent::Type::MouseDown:
      // A press is refused while a finger works the pointer, since two sources would send it
      // overlapping downs and ups.
      if (event.button != 0 || mouseHeld_ || pointerFinger_) return;
      mouseHeld_ = true;
      out.push_back(At(Type::TouchDown, kMouseFinger, at));
      out.push_back(At(Type::PointerDown, 0, at));
      break;
    case DesktopEvent::Type::MouseUp:
      // The release of a refused press ends here, because mouseHeld_ was not set for it.
      if (event.button != 0 || !mouseHeld_) return;
      mouseHeld_ = false;
      out.push_back(At(Type::TouchUp, kMouseFinger, at));
      out.push_back(At(Type::PointerUp, 0, at));
      break;
    default:
      if (pointerFinger_) return;  // a finger owns the pointer
      // Hovering without the button moves the pointer but is no touch.
      if (mouseHeld_) out.push_back(At(Type::TouchMove, kMouseFinger, at));
      out.push_back(At(Type::PointerMove, 0, at));
      break;
  }
}

Vec2 InputMapper::FingerToLogical(Vec2 normalised) const {
  // Finger positions are fractions of the window: 0.5 across a window 1920 wide is 960 before the
  // letterbox is applied.
  return letterbox_.WindowToLogical(normalised * windowSize_);
}

std::optional<int> InputMapper::AllocateFinger() {
  // Takes the lowest id that no tracked finger uses, so ids are reused: when the first of two
  // fingers lifts, the next one down gets the first id again.
  for (int id = kFirstDeviceFinger; id <= kLastDeviceFinger; ++id) {
    bool used = false;
    for (const auto& [device, tracked] : fingers_) used = used || tracked.id == id;
    if (!used) return id;
  }
  return std::nullopt;
}

void InputMapper::MapFinger(const DesktopEvent& event, std::vector<InputEvent>& out) {
  const Vec2 at = FingerToLogical(event.position);
  auto found = fingers_.find(event.finger);
  // The first finger down also works the pointer, as the mouse would, unless the mouse is down.
  const bool drivesPointer = pointerFinger_ == event.finger;
  switch (event.type) {
    case DesktopEvent::Type::FingerDown: {
      if (found != fingers_.end()) return;
      const std::optional<int> id = AllocateFinger();
      if (!id) return;  // more fingers than a hand has: ignore the extra ones
      fingers_[event.finger] = TrackedFinger{*id, at};
      out.push_back(At(Type::TouchDown, *id, at));
      // A finger that lands while the pointer is taken stays a plain touch for its whole life,
      // even if the pointer becomes free.
      if (!pointerFinger_ && !mouseHeld_) {
        pointerFinger_ = event.finger;
        out.push_back(At(Type::PointerDown, 0, at));
      }
      break;
    }
    case DesktopEvent::Type::FingerMove:
      if (found == fingers_.end()) return;
      found->second.last = at;
      out.push_back(At(Type::TouchMove, found->second.id, at));
      if (drivesPointer) out.push_back(At(Type::PointerMove, 0, at));
      break;
    default:
      if (found == fingers_.end()) return;
      // Sent before the erase, which invalidates found.
      out.push_back(At(Type::TouchUp, found->second.id, at));
      fingers_.erase(found);
      if (drivesPointer) {
        // The pointer does not pass to another finger already down; the next press takes it.
        pointerFinger_.reset();
        out.push_back(At(Type::PointerUp, 0, at));
      }
      break;
  }
}

// Several desktop keys share one game key, so a release on the desktop need not be a release in
// the game; AnyHeld settles that.
std::optional<Key> InputMapper::GameKey(DesktopKey key) {
  switch (key) {
    case DesktopKey::Left: return Key::Left;
    case DesktopKey::Right: return Key::Right;
    case DesktopKey::A: return Key::A;
    case DesktopKey::D: return Key::D;
    case DesktopKey::Escape:
    case DesktopKey::Backspace: return Key::Escape;
    case DesktopKey::Space: return Key::Space;
    case DesktopKey::Enter: return Key::Enter;
    case DesktopKey::F11: return Key::F11;
    case DesktopKey::Up: return Key::Up;
    case DesktopKey::Down: return Key::Down;
    case DesktopKey::Tab: return Key::Tab;
    case DesktopKey::PadLeft:
    case DesktopKey::ShoulderLeft:
    case DesktopKey::StickLeft: return Key::Left;
    case DesktopKey::PadRight:
    case DesktopKey::ShoulderRight:
    case DesktopKey::StickRight: return Key::Right;
    case DesktopKey::PadUp:
    case DesktopKey::StickUp: return Key::Up;
    case DesktopKey::PadDown:
    case DesktopKey::StickDown: return Key::Down;
    case DesktopKey::PadA:
    case DesktopKey::PadStart: return Key::Enter;
    case DesktopKey::PadB:
    case DesktopKey::PadBack: return Key::Escape;
    case DesktopKey::Other: return std::nullopt;
  }
  return std::nullopt;
}

InputMapper::Side InputMapper::SideOf(DesktopKey key) {
  // A key without a game key becomes Key::Count, which falls through to no side.
  switch (GameKey(key).value_or(Key::Count)) {
    case Key::Left:
    case Key::A: return Side::Left;
    case Key::Right:
    case Key::D: return Side::Right;
    default: return Side::None;
  }
}

void InputMapper::HoldKey(DesktopKey key, bool held, std::vector<InputEvent>& out) {
  // A stick reports many positions while it leans one way; just a change of the held state goes on
  // to MapKey.
  if (held == (keysHeld_.count(key) > 0)) return;
  DesktopEvent change;
  change.type = held ? DesktopEvent::Type::KeyDown : DesktopEvent::Type::KeyUp;
  change.key = key;
  MapKey(change, out);
}

// A stick leaning past kStickPress holds the key of that side until it comes back inside
// kStickRelease, so a stick resting near the edge does not chatter.
void InputMapper::MapStick(const DesktopEvent& event, std::vector<InputEvent>& out) {
  // For a stick event, button carries the axis and position.x the lean along it.
  const bool onX = event.button == static_cast<int>(StickAxis::X);
  const DesktopKey low = onX ? DesktopKey::StickLeft : DesktopKey::StickUp;
  const DesktopKey high = onX ? DesktopKey::StickRight : DesktopKey::StickDown;
  const float lean = event.position.x;
  // Multiplying by the side makes a lean towards it positive: -0.8 counts as 0.8 for the low key
  // and -0.8 for the high one, so one pair of thresholds serves both.
  const std::pair<DesktopKey, float> sides[] = {{low, -1.0f}, {high, 1.0f}};
  for (const auto& [key, side] : sides)  // a swing across lets go before it takes the other side
    if (lean * side < kStickRelease) HoldKey(key, false, out);
  // Between the two thresholds neither loop acts, and the key stays as it was.
  for (const auto& [key, side] : sides)
    if (lean * side > kStickPress) HoldKey(key, true, out);
}

bool InputMapper::AnyHeld(Side side) const {
  for (DesktopKey held : keysHeld_)
    if (SideOf(held) == side) return true;
  return false;
}

bool InputMapper::AnyHeld(Key key) const {
  for (DesktopKey held : keysHeld_)
    if (GameKey(held) == key) return true;
  return false;
}

void InputMapper::MapKey(const DesktopEvent& event, std::vector<InputEvent>& out) {
  const bool down = event.type == DesktopEvent::Type::KeyDown;
  if (down && (event.key == DesktopKey::F11 || (event.key == DesktopKey::Enter && event.alt))) {
    // A held key repeats, and each repeat would switch fullscreen back and forth. F11 goes on as a
    // game key too. Enter pressed with Alt returns before it is recorded as held, so its release
    // is dropped further down.
    if (!event.repeat) requests_.toggleFullscreen = true;
    if (event.key == DesktopKey::Enter) return;  // Alt+Enter belongs to the window alone
  }
  const std::optional<Key> key = GameKey(event.key);
  if (!key) return;
  if (down == (keysHeld_.count(event.key) > 0)) return;  // auto-repeat, or a release we never saw pressed

  // Both questions are asked before the set changes, as afterwards the key itself would count.
  // Take Left held and then A: A sends its KeyDown but no second TouchDown, because the side is
  // already touched. Letting go of Left sends its KeyUp, and the touch ends when A is released.
  const Side side = SideOf(event.key);
  const bool sideWasHeld = side != Side::None && AnyHeld(side);
  const bool keyWasHeld = AnyHeld(*key);
  if (down) keysHeld_.insert(event.key);
  else keysHeld_.erase(event.key);

  if (down && !keyWasHeld) out.push_back(KeyEvent(Type::KeyDown, *key));
  // Asked after the erase, so it covers the other desktop keys: with Left and PadLeft both held,
  // KeyUp waits for the second release.
  if (!down && !AnyHeld(*key)) out.push_back(KeyEvent(Type::KeyUp, *key));

  if (side == Side::None) return;
  const int finger = side == Side::Left ? kLeftKeysFinger : kRightKeysFinger;
  // Each side touches one fixed point, so TouchUp lands exactly where TouchDown did.
  const Vec2 point = side == Side::Left ? kLeftKeysPoint : kRightKeysPoint;
  if (down && !sideWasHeld) out.push_back(At(Type::TouchDown, finger, point));
  if (!down && !AnyHeld(side)) out.push_back(At(Type::TouchUp, finger, point));
}

void InputMapper::ReleaseEverything(std::vector<InputEvent>& out) {
  // MapKey erases the key it releases, so each round takes the first one left instead of
  // iterating. The loop ends because a held key has passed the GameKey check and is therefore
  // erased.
  while (!keysHeld_.empty()) {
    DesktopEvent release;
    release.type = DesktopEvent::Type::KeyUp;
    release.key = *keysHeld_.begin();
    MapKey(release, out);
  }
  if (mouseHeld_) {
    // A focus change brings no position, so the last known one is used.
    out.push_back(At(Type::TouchUp, kMouseFinger, lastMouse_));
    out.push_back(At(Type::PointerUp, 0, lastMouse_));
    mouseHeld_ = false;
  }
  for (const auto& [device, tracked] : fingers_) {
    // Fingers are cancelled, not lifted, at their last position. Once they are forgotten, a late
    // move or release from the system finds no entry in MapFinger and is ignored.
    out.push_back(At(Type::TouchCancel, tracked.id, tracked.last));
    if (pointerFinger_ == device) out.push_back(At(Type::PointerUp, 0, tracked.last));
  }
  fingers_.clear();
  pointerFinger_.reset();
}

}  // namespace qm
