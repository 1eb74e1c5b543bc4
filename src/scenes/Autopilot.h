// Autopilot: plays a round on its own for headless and demo runs. It touches the screen
// as a player would: the left half, the right half or both to fly the head to the star
// and hover on it until it bursts, the back key to close a catalogue page, and a tap on
// "Later" when the round asks for a rating, and the revive button when a revive is offered. It sidesteps shots that would pass close to the head.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Math.h"
#include "scenes/AutopilotHazards.h"

namespace qm {

class GameManager;
class LevelManager;

class Autopilot : public ComponentOf<Autopilot> {
 public:
  // How far ahead the head's drift is taken into account when aiming, in seconds; about
  // the time the head takes to answer a touch.
  static constexpr float kLookAhead = 0.25f;
  // Closer than this sideways, the head goes straight up instead of sideways.
  static constexpr float kSidewaysTolerance = 0.3f;
  // A popup is read for this long (real seconds) before it is answered.
  static constexpr double kReadingTime = 0.5;
  // Where nothing waits, the head hovers here.
  static constexpr float kRestHeight = 5.0f;
  // A shot that will pass closer than this to the head within the horizon is dodged.
  static constexpr float kDodgeRadius = 1.4f;
  static constexpr float kDodgeHorizon = 1.2f;  // seconds
  // Above this height a level shot is dodged by letting the head fall.
  static constexpr float kDodgeClimbBelow = 7.0f;
  // A star not taken for this long (game seconds) is gone for whatever the trees and
  // clouds threaten: shying away from a danger beside the star can otherwise hold the head
  // there for ever (a vacuum tree pulling it back under a star it will not go near).
  static constexpr double kPatience = 60.0;

  Ref<GameManager> gameManager;
  // How many more times this process presses "Again" on the results after a game over
  // (--rounds: one process plays many rounds). Process-wide: every round has its own autopilot.
  static inline int againPressesLeft = 0;

  void Update() override;
  void OnDisable() override;

 private:
  enum Finger { kLeftFinger = 1, kRightFinger = 2, kTapFinger = 3 };
  static constexpr int kDrop = 2;  // a dodge that lets go of the screen

  bool AnswerPopups();
  bool AnswerResults();
  bool AcceptRevive();
  bool Read(bool popupOpen);
  void Fly();
  bool OutOfPatience(const LevelManager* levels);
  std::optional<int> DodgeSide(const Vec2& head) const;
  void Hold(bool left, bool right);
  void SetFinger(Finger finger, bool& down, bool wanted);
  void Tap(const Vec2& screen);
  void FinishTap();
  void PressBack();
  Vec2 FingerSpot(Finger finger) const;

  bool leftDown_ = false;
  bool rightDown_ = false;
  std::optional<Vec2> tapAt_;  // a tap waiting to be lifted
  bool backDown_ = false;
  std::optional<double> popupSince_;
  std::optional<double> resultsSince_;
  bool againPressed_ = false;
  std::optional<double> reviveOfferedAt_;
  bool reviveTapped_ = false;
  int starsSeen_ = -1;      // stars taken this round when last looked
  double starSince_ = 0.0;  // when the last one was taken

  AutopilotHazards hazards_;  // trees, clouds and boxes
};

}  // namespace qm
