// Autopilot: plays a round on its own for headless and demo runs. It touches the screen
// as a player would: the left half, the right half or both to fly the head to the star
// and hover on it until it bursts, the back key to close a catalogue page, and a tap on
// "Later" when the round asks for a rating, and the revive button when a revive is offered.
// Each frame its planner picks the touch whose next second or so of flight keeps the
// head clear of shots, beams, aims, rockets, tree mouths and lightning on the way.
#pragma once

#include <optional>

#include "autopilot/AutopilotHazards.h"
#include "autopilot/AutopilotPlanner.h"
#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class GameManager;
class LevelManager;
class PlayerControllerBase;

class Autopilot : public ComponentOf<Autopilot> {
 public:
  // A popup is read for this long (real seconds) before it is answered.
  static constexpr double kReadingTime = 0.5;
  // Where nothing waits, the head hovers here.
  static constexpr float kRestHeight = 5.0f;
  // Room kept around a shot beyond its own size.
  static constexpr float kShotMargin = 0.25f;
  // How far a sniper's aim is followed, and half the width kept clear beyond its beam.
  static constexpr float kAimLength = 20.0f;
  static constexpr float kBeamMargin = 0.35f;
  // A plan looks 0.12 s between its steps, so a fresh one every few frames is as good as
  // one every frame, at a fraction of the thinking.
  static constexpr int kFramesPerPlan = 2;
  // A star not taken for this long (game seconds) is gone for whatever the trees and
  // clouds threaten: shying away from a danger beside the star can otherwise hold the head
  // there for ever (a vacuum tree pulling it back under a star it will not go near).
  static constexpr double kPatience = 60.0;

  Ref<GameManager> gameManager;
  // Flies straight for the star and the boxes, blind to every danger: a careless player's
  // rounds end soon, which soak runs of many rounds want.
  bool careless = false;
  // How many more times this process presses "Again" on the results after a game over
  // (--rounds: one process plays many rounds). Process-wide: every round has its own autopilot.
  static inline int againPressesLeft = 0;

  void Update() override;
  void OnDisable() override;

 private:
  enum Finger { kLeftFinger = 1, kRightFinger = 2, kTapFinger = 3 };

  bool AnswerPopups();
  bool AnswerResults();
  bool AcceptRevive();
  bool Read(bool popupOpen);
  void Fly();
  bool OutOfPatience(const LevelManager* levels);
  static AutopilotPlanner::Head HeadNow(const PlayerControllerBase& head);
  void AddShots();
  void AddAims();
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
  int framesSincePlan_ = kFramesPerPlan;  // the first frame in flight plans
  int starsSeen_ = -1;      // stars taken this round when last looked
  double starSince_ = 0.0;  // when the last one was taken

  AutopilotHazards hazards_;  // trees, clouds and boxes
  AutopilotPlanner planner_;
};

}  // namespace qm
