/*
 * Turns the events queued since the last frame into the state that the game reads. BeginFrame
 * first clears what lasts a single frame (ended touches, presses, wheel turns, the focus change),
 * then applies the queue in order, so held keys and live touches carry over. Events for a finger
 * already down go through FindTouch and ReportTouch.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace qm {
namespace {
// Indexed by Key, so the names must keep the enum's order. Recordings store keys by these names,
// so a renamed key makes recordings that use the old name unreadable.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "escape", "left", "right", "a", "d", "space", "enter", "f11", "up", "down", "tab"};
}  // namespace

std::string_view KeyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

void Input::BeginFrame(double now) {
  // Touches that ended last frame are gone; the rest hold still unless reported.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const TrackedTouch& t) {
                                  return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (TrackedTouch& t : touches_) {
    t.reported = false;
    t.reportBeforeThisFrame = t.lastReport;
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = Vec2(0.0f);
  }
  pointerWentDown_ = pointerWentUp_ = false;
  wheelNotches_ = 0.0f;
  keysDown_.fill(false);
  focusChange_.reset();

  applied_.clear();
  // The swap empties queued_ and keeps this frame's events in applied_, where appliedEvents finds
  // them until the next call.
  applied_.swap(queued_);
  for (const InputEvent& event : applied_) Apply(event, now);
}

// Ended touches stay listed until the next BeginFrame. Skipping them lets a finger lift and land
// again within one frame, as a second entry.
Input::TrackedTouch* Input::FindTouch(int fingerId) {
  for (TrackedTouch& t : touches_)
    if (t.touch.fingerId == fingerId && t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled)
      return &t;
  return nullptr;
}

void Input::ReportTouch(TrackedTouch& tracked, TouchPhase phase, Vec2 position, double now) {
  Touch& touch = tracked.touch;
  // Several reports in a frame add up: x going from 10 to 14 to 17 gives a delta of 7.
  touch.deltaPosition += position - touch.position;
  // Measured from the last report of an earlier frame. After a report at 1.00, two moves applied
  // at 1.02 both give 0.02; measured from lastReport, the second would give 0.
  touch.deltaTime = static_cast<float>(now - tracked.reportBeforeThisFrame);
  touch.position = position;
  // A touch that began this frame stays "began" even if it also moved.
  if (!(tracked.reported && touch.phase == TouchPhase::Began && phase == TouchPhase::Moved)) touch.phase = phase;
  tracked.lastReport = now;
  tracked.reported = true;
}

void Input::Apply(const InputEvent& event, double now) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::TouchDown: {
      if (FindTouch(event.id)) break;  // a finger cannot go down twice
      TrackedTouch tracked;
      tracked.touch = Touch{event.id, TouchPhase::Began, event.position, Vec2(0.0f), 0.0f};
      tracked.lastReport = tracked.reportBeforeThisFrame = now;
      tracked.reported = true;
      touches_.push_back(tracked);
      break;
    }
    case Type::TouchMove:
      if (TrackedTouch* t = FindTouch(event.id)) ReportTouch(*t, TouchPhase::Moved, event.position, now);
      break;
    case Type::TouchUp:
    case Type::TouchCancel:
      if (TrackedTouch* t = FindTouch(event.id))
        ReportTouch(*t, event.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled, event.position, now);
      break;
    case Type::PointerDown:
      pointerHeld_ = pointerWentDown_ = true;
      pointerPosition_ = event.position;
      break;
    case Type::PointerUp:
      pointerHeld_ = false;
      // A press and release within one frame leave both edge flags set with pointerHeld_ false, so
      // a quick click still shows.
      pointerWentUp_ = true;
      pointerPosition_ = event.position;
      break;
    case Type::PointerMove: pointerPosition_ = event.position; break;
    case Type::KeyDown:
      // A repeated KeyDown for a key still held is not a new press.
      if (!keysHeld_[Index(event.key)]) keysDown_[Index(event.key)] = true;
      keysHeld_[Index(event.key)] = true;
      break;
    case Type::KeyUp: keysHeld_[Index(event.key)] = false; break;
    case Type::Focus:
      // Being told the current state again is no change; after two changes in a frame the last one
      // stands.
      if (event.focused != hasFocus_) focusChange_ = event.focused;
      hasFocus_ = event.focused;
      break;
    case Type::Wheel: wheelNotches_ += event.position.y; break;
    case Type::Screen:
      // The size is kept at 1 or more, so a width of 0 becomes 1.
      screenWidth_ = std::max(1, static_cast<int>(event.position.x));
      screenHeight_ = std::max(1, static_cast<int>(event.position.y));
      break;
  }
}

}  // namespace qm
