// RoundScore: the round's score and tallies. It adds points and shows them (the score
// blinks, and once a round the badge says "new best"), keeps the counts that the stars,
// the hazards and the mystery boxes raise, knows what each scoring event pays (loaded from
// scoring.json), and settles the round into the saved state at the results.
#pragma once

#include "platform/engine/GameObject.h"
#include "round/tuning/ScoringDef.h"

namespace qm {

class Animator;
class Text;

class RoundScore {
 public:
  // What the scene gives the score: its display and the floating "+points" template.
  struct Wiring {
    Ref<Text> playerScoreText;
    Ref<Animator> playerScoreAnimator;     // trigger "blink"
    Ref<Animator> playerScoreSubAnimator;  // triggers "blink", "new best"
    Ref<Text> bonusScoreText;              // template of the floating "+points" texts
    Ref<GameObject> worldCanvas;           // the floating texts are created under it
  };

  void Wire(Wiring wiring, const ScoringDef& points);
  void RemapReferences(const CloneMap& map);

  int playerScore = 0;
  int currentHighscore = 0;  // the saved best as read at round start
  bool isHighscoreChanged = false;
  int remainedScore = 0;  // the score carried towards the next spinner, from the results on
  // Tallies: enemies killed by other enemies, stars burst, erasers and coins found, spinners.
  int enemiesKilled = 0;
  int pointsCollected = 0;
  int erasersCollected = 0;
  int coinsCollected = 0;
  int spinnersCollected = 0;

  void ReadBest();
  void Add(int amount);
  // The best score as it stands in this round.
  int Best() const { return isHighscoreChanged ? playerScore : currentHighscore; }
  // The score carried over into spinners, the best, the last level reached and the erasers
  // and coins found, into the saved state (the caller holds the transaction).
  void Settle(int levelReached);
  // The results panel shows the score itself.
  void HideDisplay();

  const Ref<Text>& bonusScoreText() const { return wiring_.bonusScoreText; }
  const Ref<GameObject>& worldCanvas() const { return wiring_.worldCanvas; }
  const Wiring& wiring() const { return wiring_; }

  // What each scoring event pays, as loaded.
  const ScoringDef& points() const { return points_; }
  int SOLDIER_KILL_POINT() const { return points_.soldierKillPoint; }
  int ASSULT_KILL_POINT() const { return points_.assultKillPoint; }
  int SNIPER_KILL_POINT() const { return points_.sniperKillPoint; }
  int BIG_KILL_POINT() const { return points_.bigKillPoint; }
  int ROBOT_KILL_POINT() const { return points_.robotKillPoint; }
  int STAR_POINT() const { return points_.starPoint; }
  int LEVEL_POINT() const { return points_.levelPoint; }
  int HIT_CLOUD_BONUS() const { return points_.hitCloudBonus; }
  int WAKE_TREE_BONUS() const { return points_.wakeTreeBonus; }
  int ESCAPE_VACUUM_BONUS() const { return points_.escapeVacuumBonus; }

 private:
  Wiring wiring_;
  ScoringDef points_;
};

}  // namespace qm
