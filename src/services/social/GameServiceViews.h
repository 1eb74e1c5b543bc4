// GameServiceViews: the local game service's own screens, drawn over whatever scene is in
// front: the leaderboard (a scrolling list of the best scores with their head and date)
// and the achievements (each with its progress, locked or unlocked), closed by their back
// button or the back key; and the short toast that an achievement was unlocked.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/standins/LocalGameService.h"

namespace qm {

class AudioSource;
class Scene;
class Text;

class GameServiceViews : public ComponentOf<GameServiceViews> {
 public:
  static constexpr int kLeaderboardRows = 50;
  static constexpr double kToastSeconds = 2.5;  // real time: a frozen round still shows it

  LocalGameService* service = &LocalGameService::Shared();
  std::string leaderboardId;  // the board the leaderboard view lists
  Ref<GameObject> leaderboardPanel, achievementsPanel, toast;
  Ref<GameObject> leaderboardRows, achievementRows;  // the scrolled contents
  Ref<Text> toastText;
  Ref<AudioSource> sounds;

  static GameServiceViews& Build(Scene& scene, GameObject& canvas, const std::string& leaderboardId);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Open(LocalGameService::View view);
  void Close();
  void ShowUnlocked(const std::string& id);
  bool isOpen() const;

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void FillLeaderboard();
  void FillAchievements();
  void ClearRows(GameObject& rows);
  std::string Translate(std::string_view phrase);
  void Play(const char* sound);
  double toastUntil_ = -1.0;
};

}  // namespace qm
