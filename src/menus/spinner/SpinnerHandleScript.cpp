/*
 * Handles the lever panel: a countdown to the next allowed spin, a rewarded video that skips it,
 * and a knob pulled by pointer or key. Show opens the panel and SetSpinnerTime starts CountDown,
 * which sets isReady once the wait is over. StartDrag, DragHandle and EndDrag, or KeyPull in their
 * place, move the knob; a release below the pull line leads through HideLater to Hide, which hands
 * the pull to SpinerScript. The flags shown_, dragging_ and pulling_ keep these stages from
 * overlapping.
 */
#include "menus/spinner/SpinnerHandleScript.h"

#include <cmath>
#include <cstdio>

#include "core/IAdsPlugin.h"
#include "core/PluginManager.h"
#include "economy/spinner/SpinnerWait.h"
#include "menus/music/MusicManager.h"
#include "menus/spinner/SpinerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/standins/Analytics.h"
#include "platform/ui/widgets/Text.h"
#include "services/notifications/PushNotificationInitializer.h"

namespace qm {
namespace {

// Expects seconds of zero or more; 3725 becomes 01:02:05.
std::string Countdown(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
  return text;
}

}  // namespace

// RecomputeRemaining measures against this value, so a changed wait length takes effect when the
// panel is next enabled.
void SpinnerHandleScript::OnEnable() { waitSeconds = SpinnerWait::WaitSeconds(); }

void SpinnerHandleScript::Show() {
  gameObject().SetActive(true);
  shown_ = true;
  pulling_ = false;
  if (Animator* panel = handleAnimator.get()) panel->SetTrigger("in");
  SetSpinnerTime();
}

void SpinnerHandleScript::RecomputeRemaining() { spinnerSecondsRemained = SpinnerWait::SecondsRemaining(waitSeconds); }

// The remaining time is computed first because CountDown tests it before working it out again. The
// skip is also offered when there is no ads plugin, as SkipSpinnerTimer then grants it directly.
void SpinnerHandleScript::SetSpinnerTime() {
  RecomputeRemaining();
  IAdsPlugin* ads = PluginManager::adsPlugin.get();
  if (ads && !ads->IsRewardedAdAvailable()) {
    ShowSkip(false);
    // CountDown offers the skip later if this request brings a video while time remains.
    ads->requestRewardedAd();
  } else {
    ShowSkip(true);
  }
  // Without this, each call would leave one more countdown writing to the same label.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(CountDown());
}

// Once a second until the spin is allowed; a remaining time is never shown below zero.
Routine SpinnerHandleScript::CountDown() {
  while (true) {
    // Also hides a skip button that SetSpinnerTime has just shown although no wait was left.
    if (spinnerSecondsRemained <= 0) {
      ShowPhrase("Spinner/Ready");
      ShowSkip(false);
      isReady = true;
      co_return;
    }
    RecomputeRemaining();
    // At zero the label keeps its last value, and the next pass a second later shows the ready
    // phrase.
    if (spinnerSecondsRemained > 0) {
      if (Text* label = spinnerTimeText.get()) label->text = Countdown(spinnerSecondsRemained);
      IAdsPlugin* ads = PluginManager::adsPlugin.get();
      if (ads && ads->IsRewardedAdAvailable()) ShowSkip(true);
    }
    co_await Wait(1.0);
  }
}

void SpinnerHandleScript::ShowPhrase(const std::string& phrase) {
  Text* label = spinnerTimeText.get();
  if (!label) return;
  LocalizedText* words = label->gameObject().GetComponent<LocalizedText>();
  // The label gets its LocalizedText on first use, and later phrases reuse it.
  if (!words) words = &label->gameObject().AddComponent<LocalizedText>();
  words->Show(phrase);
}

void SpinnerHandleScript::ShowSkip(bool show) {
  if (GameObject* button = skipWithAdButton.get()) button->SetActive(show);
  if (GameObject* arrow = skipArrow.get()) arrow->SetActive(show);
}

void SpinnerHandleScript::SkipSpinnerTimer() {
  IAdsPlugin* ads = PluginManager::adsPlugin.get();
  // With no ads plugin the wait is skipped without a video.
  if (!ads) {
    ApplySkip();
    return;
  }
  if (!ads->IsRewardedAdAvailable() || skipVideo_.busy()) return;  // no video ready: nothing happens
  Analytics::CustomEvent("Watch Video Ad", {{"Skip Spinner Request", "Skip Spinner"}});
  Ref<SpinnerHandleScript> self(this);
  // Taken now because the callbacks may run when this component is gone and engine() can no longer
  // be asked.
  Engine* game = &engine();
  // A video that ends after the screen has gone still skips the wait the player watched
  // for, but touches nothing of the screen; RewardedVideo answers it once.
  skipVideo_.Show(
      ads,
      [self, game] {
        if (self) MusicManager::Set(*game, MainMenuMusicState::MuteMusic);
      },
      [self, game](bool watched) {
        if (watched) {
          if (self)
            self->ApplySkip();
          else
            SpinnerWait::Skip();
          Analytics::CustomEvent("Watch Video Ad", {{"Skip Spinner Reward", "Skip Spinner"}});
          // The wait is over, so the reminder for its end is no longer needed.
          PushNotificationInitializer::CancelNotificationsOfType(PushNotificationInitializer::NOTIFICATION_TYPE_SPINNER);
        }
        // Runs whether or not the video was watched to the end, so the music does not stay muted.
        if (self) MusicManager::Set(*game, MainMenuMusicState::LowPass);
      });
}

// Restarting the countdown lets the lever become ready without waiting out the old countdown's
// one-second pause.
void SpinnerHandleScript::ApplySkip() {
  SpinnerWait::Skip();
  RecomputeRemaining();
  SetSpinnerTime();
}

float SpinnerHandleScript::KnobHeight() const { return handleHead ? handleHead->transform().localPosition.y : kKnobTop; }

// Clearing isReturn stops Update from drawing the knob upwards against the pointer.
void SpinnerHandleScript::StartDrag(float pointerHeight) {
  if (!shown_ || pulling_) return;
  dragging_ = true;
  isReturn = false;
  currentPosition = pointerHeight;
  prevPosition = pointerHeight;
  if (spinner && spinner->audioSource) spinner->audioSource->PlayOneShot(spinner->spinnerHanldeDownSound);
}

void SpinnerHandleScript::DragHandle(float pointerHeight) {
  if (!dragging_) return;
  currentPosition = pointerHeight;
  // Both heights are converted before subtracting, so the track's origin cancels out and only its
  // scale counts: on a track drawn at double size, 40 screen units move the knob by 20.
  deltaPosition.y = TrackHeight(currentPosition) - TrackHeight(prevPosition);
  MoveKnob(deltaPosition.y);
  prevPosition = currentPosition;
}

float SpinnerHandleScript::TrackHeight(float screenHeight) const {
  const GameObject* knob = handleHead.get();
  const Transform* track = knob ? knob->transform().parent() : nullptr;
  if (!track) return screenHeight;
  return track->InverseTransformPoint(Vec3(0.0f, screenHeight, 0.0f)).y;
}

// Moves the stick by a share of the knob's step and pins both at the ends of the track. A knob at
// the bottom ignores further steps, so it stays down until released.
void SpinnerHandleScript::MoveKnob(float step) {
  GameObject* knob = handleHead.get();
  GameObject* stick = handleStick.get();
  if (!knob || !stick) return;
  Vec3& knobAt = knob->transform().localPosition;
  Vec3& stickAt = stick->transform().localPosition;
  if (knobAt.y <= kKnobTop && knobAt.y > kKnobBottom) {
    knobAt.y += step;
    stickAt.y += kStickShare * step;
    if (knobAt.y > kKnobTop) {
      knobAt = Vec3(kKnobX, kKnobTop, 0.0f);
      stickAt = Vec3(kStickX, kStickTop, 0.0f);
    } else if (knobAt.y < kKnobBottom) {
      knobAt = Vec3(kKnobX, kKnobBottom, 0.0f);
      stickAt = Vec3(kStickX, kStickBottom, 0.0f);
    }
  }
  // Above the line with the wait still running no phrase is set; the countdown's next tick writes
  // the time back.
  if (knobAt.y < kPullLine)
    ShowPhrase(isReady ? "Spinner/Good Luck" : "Spinner/Wait");
  else if (isReady)
    ShowPhrase("Spinner/Ready");
}

// The knob's height at release decides: below the pull line it is a pull, ready or not, and
// pulling_ blocks new drags until Show. In both cases the knob then springs back.
void SpinnerHandleScript::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (KnobHeight() < kPullLine) {
    pulling_ = true;
    StartCoroutine(HideLater());
  } else if (isReady) {
    ShowPhrase("Spinner/Ready");
  }
  if (spinner && spinner->audioSource) spinner->audioSource->PlayOneShot(spinner->spinnerHanldeUpSound);
  isReturn = true;
}

Routine SpinnerHandleScript::HideLater() {
  co_await Wait(kHideDelay);
  Hide();
}

// shown_ lets one pull through even if Hide is called again. PullHandle is called for an unready
// lever too, and it arranges the lever's return.
void SpinnerHandleScript::Hide() {
  if (!shown_) return;
  shown_ = false;
  if (SpinerScript* machine = spinner.get()) machine->PullHandle();
  if (Animator* dim = whiteScreen.get()) dim->SetTrigger("out");
  if (Animator* panel = handleAnimator.get()) panel->SetTrigger("out");
}

void SpinnerHandleScript::PullByKey() {
  if (!shown_ || pulling_ || dragging_) return;
  // The height 0 is only a placeholder, since KeyPull moves the knob directly and not through
  // pointer positions.
  StartDrag(0.0f);
  StartCoroutine(KeyPull());
}

// Covers the full track in kKeyPullSeconds at any frame rate, then lets EndDrag judge the pull
// like a pointer's. If dragging_ was cleared on the way, the pull is dropped.
Routine SpinnerHandleScript::KeyPull() {
  const float speed = (kKnobTop - kKnobBottom) / kKeyPullSeconds;
  while (dragging_ && KnobHeight() > kKnobBottom) {
    co_await NextFrame();
    if (!dragging_) co_return;  // a finger took the lever meanwhile
    MoveKnob(-speed * time().deltaTime);
  }
  EndDrag();
}

void SpinnerHandleScript::Update() {
  if (!isReturn) return;
  // The cap at 1 keeps a long frame from carrying the knob past its resting place.
  const float t = std::fmin(1.0f, kReturnFactor * time().deltaTime);
  if (GameObject* knob = handleHead.get()) {
    Vec3& at = knob->transform().localPosition;
    at = at + (Vec3(kKnobX, kKnobTop, 0.0f) - at) * t;
  }
  if (GameObject* stick = handleStick.get()) {
    Vec3& at = stick->transform().localPosition;
    at = at + (Vec3(kStickX, kStickTop, 0.0f) - at) * t;
  }
}

// DragHandle and StartDrag take a pointer height and are not in this table.
const MethodTable* SpinnerHandleScript::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("SetSpinnerTime", &SpinnerHandleScript::SetSpinnerTime)
                                       .Add("SkipSpinnerTimer", &SpinnerHandleScript::SkipSpinnerTimer)
                                       .Add("EndDrag", &SpinnerHandleScript::EndDrag)
                                       .Add("Hide", &SpinnerHandleScript::Hide)
                                       .Add("PullByKey", &SpinnerHandleScript::PullByKey);
  return &table;
}

void SpinnerHandleScript::RemapReferences(const CloneMap& map) {
  map.RemapAll(handleHead, handleStick, handleAnimator, spinner, whiteScreen, spinnerTimeText, skipWithAdButton, skipArrow);
}

}  // namespace qm
