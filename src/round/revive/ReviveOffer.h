// ReviveOffer: the one revive of a round. A shot head whose round reached the minimum score
// is offered a rewarded video while one is ready; the offer counts down a second at a time
// and gives up at zero. Granted, it is spent for the rest of the round.
#pragma once

#include "core/Enumerations.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "round/tuning/ScoringDef.h"

namespace qm {

class Button;
class Component;
class GameManager;
class Text;

class ReviveOffer {
 public:
  static constexpr int kDefaultReviveTime = 5;

  // What the scene gives the offer: its panel and controls and the countdown's start.
  struct Wiring {
    Ref<GameObject> revivePanel;  // an animator below it has the trigger "hide"
    Ref<Text> reviveTimerText;
    Ref<Button> reviveButton;
    int reviveTime = kDefaultReviveTime;
  };

  void Wire(Wiring wiring, int minScore);
  void RemapReferences(const CloneMap& map);

  int reviveTime = kDefaultReviveTime;  // seconds left on the countdown
  bool reviveUsed = false;

  bool Offered(bool videoReady, int score, DeathType death) const;
  // Starts the countdown on the round and shows the offer; at zero the round skips it.
  void Open(GameManager& round);
  void StopCountdown(Component& round) const;
  // The video was watched: the offer is spent and leaves.
  void Grant();
  // Given up: the button goes dead and the offer leaves.
  void Decline();

  const Ref<GameObject>& revivePanel() const { return wiring_.revivePanel; }
  const Ref<Text>& reviveTimerText() const { return wiring_.reviveTimerText; }
  const Ref<Button>& reviveButton() const { return wiring_.reviveButton; }
  int minScore() const { return minScore_; }
  const Wiring& wiring() const { return wiring_; }

 private:
  // One step a second; each step starts the next.
  Routine CountdownStep(GameManager& round);
  void HidePanel() const;

  Wiring wiring_;
  int minScore_ = ScoringDef{}.reviveMinScore;
  RoutineId reviveTimerRoutine;
};

}  // namespace qm
