// SpinnerHandleScript: the spinner's lever panel. It counts down to the next allowed spin
// ("Spinner/Ready" once it is allowed), offers to skip the wait with a rewarded video, and
// takes the lever: dragged down below the line and let go, it pulls; let go above it, the
// knob only springs back. The keys pull it in one go.
#pragma once

#include <string>

#include "economy/RewardedVideo.h"
#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace qm {

class Animator;
class SpinerScript;
class Text;

class SpinnerHandleScript : public ComponentOf<SpinnerHandleScript> {
 public:
  static constexpr float kKnobTop = 160.0f;
  static constexpr float kKnobBottom = -50.0f;
  static constexpr float kPullLine = 5.0f;  // let go below it, the lever pulls
  static constexpr float kKnobX = -3.0f;
  static constexpr float kStickX = -2.0f;
  static constexpr float kStickTop = 110.0f;
  static constexpr float kStickBottom = -5.0f;
  static constexpr float kStickShare = 0.55f;
  static constexpr float kReturnFactor = 10.0f;
  static constexpr float kHideDelay = 0.25f;
  static constexpr float kKeyPullSeconds = 0.3f;

  Ref<GameObject> handleHead;  // the knob
  Ref<GameObject> handleStick;  // the stick ("handle" would hide every object's handle())
  Ref<Animator> handleAnimator;  // the panel: "in", "out"
  Vec2 deltaPosition{0.0f};
  float currentPosition = 0.0f;
  float prevPosition = 0.0f;
  bool isReturn = false;
  int waitSeconds = 0;
  Ref<SpinerScript> spinner;
  Ref<Animator> whiteScreen;
  int spinnerSecondsRemained = 0;
  Ref<Text> spinnerTimeText;
  Ref<GameObject> skipWithAdButton;
  Ref<GameObject> skipArrow;
  bool isReady = false;

  // The panel comes in with a fresh countdown.
  void Show();
  bool shown() const { return shown_; }
  void SetSpinnerTime();
  void SkipSpinnerTimer();
  // Pointer heights are in screen pixels; the knob follows them one to one on screen, so
  // it stays under the finger at any window size.
  void StartDrag(float pointerHeight);
  void DragHandle(float pointerHeight);
  void EndDrag();
  void Hide();
  // Enter, Space or the pad's A: the knob goes all the way down and is let go.
  void PullByKey();
  // The machine took the spin: it is no longer allowed until the wait is over again.
  void SpinStarted() { isReady = false; }
  float KnobHeight() const;

  void OnEnable() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  // A screen height in the track's own units, through the transforms the canvas draws it with.
  float TrackHeight(float screenHeight) const;
  // Moves the knob (and the stick with it) by a drag step, clamped to its track.
  void MoveKnob(float step);
  void ShowPhrase(const std::string& phrase);
  void ShowSkip(bool show);
  void RecomputeRemaining();
  Routine CountDown();
  Routine KeyPull();
  Routine HideLater();
  void ApplySkip();

  RoutineId countdown_;
  RewardedVideo skipVideo_;
  bool shown_ = false;
  bool dragging_ = false;
  bool pulling_ = false;  // let go below the line: the panel is on its way out
};

}  // namespace qm
