// EmptySocialPlugin: the social service of a build without a game service. Every call
// is accepted and does nothing; sign-in answers "not signed in" at once, so a caller
// waiting for the answer is not left waiting.
#pragma once

#include "core/ISocialPlugin.h"

namespace qm {

class EmptySocialPlugin : public ISocialPlugin {
 public:
  void Initialize(bool /*autoSignIn*/) override {}
  void SignIn(std::function<void(bool)> callback) override;
  void SignOut() override {}
  void SumbitScoreToLeaderboard(int /*score*/) override {}
  void ShowLeaderboardUI() override {}
  bool CanShowLeaderboard() const override { return false; }
  void ShowAchievementsUI() override {}
  void IncrementAchievement(float /*amount*/) override {}
  void UnlockAchievement() override {}
  void IncrementBreak50() override {}
  void IncrementBreak150() override {}
  void UnlockNoHurt() override {}
  void UnlockFirstKill() override {}
  void IncrementUltimateKiller() override {}
  void IncrementProKiller() override {}
  void IncrementBigGuyHunter() override {}
  void IncrementSniperHunter() override {}
  void UnlockWakeUp() override {}
  void UnlockTriggerHim() override {}
  void UnlockIAmDelicious() override {}
  void UnlockVacuumed() override {}
  void UnlockBeCool() override {}
};

}  // namespace qm
