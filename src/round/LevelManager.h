// LevelManager: runs the levels of a round. It announces each level, keeps one star on
// the field at a time, requests enemies (an opening wave, then one more per star taken),
// draws each from the level's spawn table by priority and places it by kind, ends the
// level when the last star is taken (at once, or after an inverted last wave), awards
// the level and goes on to the next, building levels by rule once the designed ones are
// used up. It also runs the inversion a mystery box gives, and reports the first sighting
// of aircraft, clouds, trees and the inversion to the catalogue through the round. Its
// parts: the star sequence, the enemy draw, the hazards' spawn points, the inversion's
// clock, the level banner and the run report's tallies.
#pragma once

#include <string>
#include <vector>

#include "levels/LevelClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "round/level/EnemyDraw.h"
#include "round/level/HazardSpawnPoints.h"
#include "round/level/InvertSchedule.h"
#include "round/level/LevelBanner.h"
#include "round/level/LevelTallies.h"
#include "round/stars/StarSequence.h"
#include "round/tuning/RoundPacingDef.h"
#include "round/tuning/ScoringDef.h"

namespace qm {

class EnemyAIBase;
class GameManager;

class LevelManager : public ComponentOf<LevelManager> {
 public:
  static constexpr const char* kDefaultInvertIcon = "offscreen_arrow";

  // Everything a scene gives its level manager, handed over in one call to Wire.
  struct Wiring {
    Ref<GameManager> gameManager;
    Ref<GameObject> skipLevelButton;            // shown in god mode only
    std::vector<Ref<GameObject>> enemyPrefabs;  // by EnemyTypes value
    std::vector<LevelClass> Levels;
    StarSequence::Wiring stars;
    HazardSpawnPoints::Wiring spawnPoints;
    LevelBanner::Wiring banner;
    std::string invertNotificationIcon = kDefaultInvertIcon;
    RoundPacingDef pacing;
    ScoringDef scoring;
  };
  void Wire(Wiring wiring);

  Ref<GameManager> gameManager;
  std::vector<Ref<GameObject>> enemyPrefabs;
  std::vector<LevelClass> Levels;
  int enemiesInScene = 0;  // +1 per request, -1 per removal
  int currentLevel = 0;    // 0-based; the player sees currentLevel + 1
  int levelSelector = 0;
  std::vector<Ref<EnemyAIBase>> enemiesInLevel;  // alive in this level, in spawn order
  int selectionIndex = 0;
  bool noHitFlag = true;  // the head has not been hit since this level began
  float waveDelay = RoundPacingDef{}.waveDelay;
  float starEatTime = RoundPacingDef{}.starEatTime;
  float reverseRunSpeedMult = RoundPacingDef{}.reverseRunSpeedMult;
  float reverseShootDelayMult = RoundPacingDef{}.reverseShootDelayMult;
  static inline bool showedRateRequestInThisSession = false;

  StarSequence stars;
  EnemyDraw draw;
  HazardSpawnPoints spawnPoints;
  InvertSchedule invert;
  LevelBanner banner;
  LevelTallies tallies;

  int CurrentLevel() const { return currentLevel; }
  bool NoHitFlag() const { return noHitFlag; }
  void NoHitFlag(bool value) { noHitFlag = value; }
  void SetReverseSpeedMultiplier(float value) { reverseRunSpeedMult = value; }

  void SelectEnemies(bool starting);
  void MakeEnemy();
  void SpawnEnemy();
  void SpawnStar();
  void RemoveStar();
  void NextLevel();
  void SkipLevel();
  void Reverse(bool lootReverse);
  // The round pauses: the inversion timer stands still.
  void PauseInvert();
  // The round goes on (resume, revive): the timer runs again if any time is left.
  void ResumeInvert();
  void RemoveLootReverse();
  void RemoveReverse();
  void RemoveEnemy(EnemyAIBase* enemyToRemove, bool destroyImidiate);
  void Revive();

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  LevelClass& PlayedLevel() { return Levels[static_cast<size_t>(levelSelector)]; }
  int LastIndex() const { return static_cast<int>(Levels.size()) - 1; }
  void ReplacePlayedLevel(LevelClass built);
  GameObject* PlaceByKind(EnemyTypes kind, float x);
  GameObject* CreateEnemy(int templateIndex, const Vec3& position);
  void GiveUpDraw(LeveledEnemyClass& drawn);
  void FirstSighting(int catalogueObject);
  void EndLevel();
  void ShowTitle(const std::string& text);
  void SetInvertText(const std::string& text);
  void InvertCamera(bool inverted);
  void DisableColorCorrection();
  void HideInvertNotification();
  void ReportTallies();
  std::string Translate(const std::string& phrase);

  Routine StartInvertCountdown();
  Routine ShowReviewRequest();
  Routine HideLevelTitle(float delay);

  Ref<GameObject> skipLevelButton_;
  std::string invertNotificationIcon_ = kDefaultInvertIcon;
  float levelTitleTime_ = RoundPacingDef{}.levelTitleTime;
  float reviewRequestDelay_ = RoundPacingDef{}.reviewRequestDelay;
  float nextLevelDelay_ = RoundPacingDef{}.nextLevelDelay;
  int reviewMinScore_ = ScoringDef{}.reviewMinScore;
};

}  // namespace qm
