// GooglePlaySocialPlugin: the social service over the store's game service (here the local
// game service). The local player is signed in; a best score goes to the leaderboard with
// the head that flew it; the two views open over the scene in front. Unlike the store
// service it stands in for, it records the achievement operations too: every caller means
// its feat to count. Leaderboard id and steps come from assets/services/achievements.json.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/ISocialPlugin.h"
#include "platform/standins/LocalGameService.h"

namespace qm {

struct AchievementSettings {
  struct Entry {
    std::string id;
    int steps = 1;
  };
  std::string leaderboardId = "CgkIqmInkbolt0TdEQ";
  std::vector<Entry> achievements;  // in the order the list shows them

  // The built-in steps under whatever the file says; mistakes are logged per field.
  static AchievementSettings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
  int StepsOf(const std::string& id) const;
};

class GooglePlaySocialPlugin : public ISocialPlugin {
 public:
  explicit GooglePlaySocialPlugin(bool autoSignIn, LocalGameService& service = LocalGameService::Shared(),
                                  AchievementSettings settings = AchievementSettings::Load(AchievementSettings::DefaultFile()));

  void Initialize(bool /*autoSignIn*/) override {}
  void SignIn(std::function<void(bool)> callback) override;
  void SignOut() override {}
  void SumbitScoreToLeaderboard(int score) override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;
  // They name no achievement: nothing to record.
  void IncrementAchievement(float amount) override;
  void UnlockAchievement() override;

  void IncrementBreak50() override { service_.Increment("Break50"); }
  void IncrementBreak150() override { service_.Increment("Break150"); }
  void UnlockNoHurt() override { service_.Unlock("NoHurt"); }
  void UnlockFirstKill() override { service_.Unlock("FirstKill"); }
  void IncrementUltimateKiller() override { service_.Increment("UltimateKiller"); }
  void IncrementProKiller() override { service_.Increment("ProKiller"); }
  void IncrementBigGuyHunter() override { service_.Increment("BigGuyHunter"); }
  void IncrementSniperHunter() override { service_.Increment("SniperHunter"); }
  void UnlockWakeUp() override { service_.Unlock("WakeUp"); }
  void UnlockTriggerHim() override { service_.Unlock("TriggerHim"); }
  void UnlockIAmDelicious() override { service_.Unlock("IAmDelicious"); }
  void UnlockVacuumed() override { service_.Unlock("Vacuumed"); }
  void UnlockBeCool() override { service_.Unlock("BeCool"); }

  const AchievementSettings& settings() const { return settings_; }
  LocalGameService& service() { return service_; }

 private:
  LocalGameService& service_;
  AchievementSettings settings_;
};

}  // namespace qm
