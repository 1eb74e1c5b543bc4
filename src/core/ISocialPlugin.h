// ISocialPlugin: the store's game service, leaderboard and achievements. Operations are
// named after the feats so gameplay code calls the one that fits its event.
#pragma once

#include <functional>

namespace qm {

class ISocialPlugin {
 public:
  virtual ~ISocialPlugin() = default;

  virtual void Initialize(bool autoSignIn) = 0;
  virtual void SignIn(std::function<void(bool)> callback) = 0;
  virtual void SignOut() = 0;
  virtual void SumbitScoreToLeaderboard(int score) = 0;
  virtual void ShowLeaderboardUI() = 0;
  // False for a build without a game service: there is no leaderboard to show.
  virtual bool CanShowLeaderboard() const { return true; }
  virtual void ShowAchievementsUI() = 0;
  virtual void IncrementAchievement(float amount) = 0;
  virtual void UnlockAchievement() = 0;

  virtual void IncrementBreak50() = 0;   // a star collected
  virtual void IncrementBreak150() = 0;  // a star collected
  virtual void UnlockNoHurt() = 0;       // a level finished without a hit
  virtual void UnlockFirstKill() = 0;    // a man-eating tree eats an enemy
  virtual void IncrementUltimateKiller() = 0;
  virtual void IncrementProKiller() = 0;
  virtual void IncrementBigGuyHunter() = 0;  // a thunder cloud strikes a big soldier
  virtual void IncrementSniperHunter() = 0;  // a thunder cloud strikes a sniper
  virtual void UnlockWakeUp() = 0;           // the head wakes a sleeping tree
  virtual void UnlockTriggerHim() = 0;       // a vacuum tree starts sucking
  virtual void UnlockIAmDelicious() = 0;     // a man-eating tree eats the head
  virtual void UnlockVacuumed() = 0;         // a vacuum tree swallows the head
  virtual void UnlockBeCool() = 0;           // the Cool follower is bought
};

}  // namespace qm
