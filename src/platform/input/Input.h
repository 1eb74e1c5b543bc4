// Input: what the player did this frame. Touches are the game's input; the pointer and
// keys are read too. Events are injected (by the window, a test or a replay) and take
// effect when the next frame samples them, so a frame sees one consistent state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace qm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f, 0.0f};       // pixels, origin bottom-left
  Vec2 deltaPosition{0.0f, 0.0f};  // since the last report of this touch
  float deltaTime = 0.0f;          // real seconds since the last report of this touch
};

enum class Key { Escape, Left, Right, A, D, Space, Enter, F11, Up, Down, Tab, Count };

std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Focus, Screen, Wheel };
  Type type = Type::TouchDown;
  int id = 0;                 // finger id for touches, button for the pointer
  Vec2 position{0.0f, 0.0f};  // pixels; for Screen: width and height; for Wheel: y notches (up > 0)
  Key key = Key::Escape;
  bool focused = true;
};

class Input {
 public:
  void Inject(const InputEvent& event) { queued_.push_back(event); }
  // Frame phase 1: applies the queued events. `now` is real time, for touch timing.
  void BeginFrame(double now);
  // Every event applied by the last BeginFrame, in order (what a recording stores).
  const std::vector<InputEvent>& appliedEvents() const { return applied_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)).touch; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  Vec2 mousePosition() const { return pointerPosition_; }
  bool GetMouseButton(int button) const { return button == 0 && pointerHeld_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && pointerWentDown_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && pointerWentUp_; }

  // Mouse-wheel notches turned this frame; positive away from the player (scroll up).
  float wheelNotches() const { return wheelNotches_; }

  bool GetKey(Key key) const { return keysHeld_[Index(key)]; }
  bool GetKeyDown(Key key) const { return keysDown_[Index(key)]; }
  // A press taken by what is drawn on top (an advert, a service's view): whoever reads
  // the key after it this frame sees no press.
  void ConsumeKeyDown(Key key) { keysDown_[Index(key)] = false; }
  // The phone's back key; Escape on a desktop.
  bool backKeyDown() const { return GetKeyDown(Key::Escape); }

  // Set for the frame in which focus was gained (true) or lost (false).
  std::optional<bool> focusChange() const { return focusChange_; }
  bool hasFocus() const { return hasFocus_; }

 private:
  struct TrackedTouch {
    Touch touch;
    double lastReport = 0.0;
    double reportBeforeThisFrame = 0.0;
    bool reported = false;
  };
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  void Apply(const InputEvent& event, double now);
  TrackedTouch* FindTouch(int fingerId);
  void ReportTouch(TrackedTouch& tracked, TouchPhase phase, Vec2 position, double now);

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> applied_;
  std::vector<TrackedTouch> touches_;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  Vec2 pointerPosition_{0.0f, 0.0f};
  bool pointerHeld_ = false;
  bool pointerWentDown_ = false;
  bool pointerWentUp_ = false;
  float wheelNotches_ = 0.0f;
  std::array<bool, static_cast<size_t>(Key::Count)> keysHeld_{};
  std::array<bool, static_cast<size_t>(Key::Count)> keysDown_{};
  std::optional<bool> focusChange_;
  bool hasFocus_ = true;
};

}  // namespace qm
