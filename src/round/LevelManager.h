// LevelManager: runs the levels of a round. It announces each level, keeps one star on
// the field at a time, requests enemies (an opening wave, then one more per star taken),
// draws each from the level's spawn table by priority and places it by kind, ends the
// level when the last star is taken (at once, or after an inverted last wave), awards
// the level and goes on to the next, building levels by rule once the designed ones are
// used up. It also runs the inversion a mystery box gives, and reports the first sighting
// of aircraft, clouds, trees and the inversion to the catalogue through the round.
#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "levels/LevelClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class EnemyAIBase;
class GameManager;
class Text;

class LevelManager : public ComponentOf<LevelManager> {
 public:
  // The rating request needs a score of at least this at the end of a level.
  static constexpr int kReviewMinScore = 4501;
  static constexpr float kTitleShowTime = 3.0f;
  static constexpr float kNextLevelDelay = 3.0f;
  static constexpr float kReviewRequestDelay = 2.0f;
  static constexpr float kInvertStartDelay = 1.0f;
  static constexpr float kLootInvertTime = 5.0f;
  static constexpr float kLastWaveTimePerLevel = 0.5f;
  // The inversion timer stops with less than this left.
  static constexpr float kInvertTimeEnd = 0.1f;
  static constexpr int kCloudPointsUsed = 3;
  static constexpr int kTreePointsUsed = 4;

  Ref<GameManager> gameManager;
  Ref<GameObject> skipLevelButton;         // shown in god mode only
  std::vector<Ref<GameObject>> enemyPrefabs;  // by EnemyTypes value
  Ref<GameObject> starPrefab;
  Ref<GameObject> pointIndicator;  // handed to every new star
  std::vector<Ref<GameObject>> cloudSpawnPoints;
  std::vector<Ref<GameObject>> treeSpawnPoints;
  Ref<Animator> levelTitleAnimator;  // its object shows the banner; "hide" hides it
  Ref<Text> levelTitleText;
  bool isInvert = false;  // an inversion is in force
  std::string invertNotificationIcon = "offscreen_arrow";
  float reverseRunSpeedMult = 2.5f;
  float reverseShootDelayMult = 0.5f;
  float waveDelay = 3.0f;
  float starEatTime = 1.0f;
  std::vector<LevelClass> Levels;
  Ref<GameObject> Star;   // the star now on the field
  Ref<GameObject> enemy;  // the enemy being placed
  int randomChance = 0;
  int enemiesInScene = 0;  // +1 per request, -1 per removal
  int starRemoved = 0;
  int currentLevel = 0;  // 0-based; the player sees currentLevel + 1
  int levelSelector = 0;
  int proirety = 0;
  int cloudRange = 0;
  int treeRange = 0;
  int cloudCount = 0;
  int treeCount = 0;
  std::vector<Ref<GameObject>> cloudSpawnInLevel;
  std::vector<Ref<GameObject>> treeSpawnInLevel;
  // Entries of the table being played (or of one played before), in the order requests
  // added them; an entry may stand more than once.
  std::vector<LeveledEnemyClass*> currentEnemeies;
  std::vector<Ref<EnemyAIBase>> enemiesInLevel;
  int selectionIndex = 0;
  bool invertCountDown = false;  // the inversion timer is running
  bool isLootInvert = false;
  float currentInvertTime = 0.0f;  // inversion time left, seconds
  bool noHitFlag = true;           // the head has not been hit since this level began
  static inline bool showedRateRequestInThisSession = false;

  int CurrentLevel() const { return currentLevel; }
  bool NoHitFlag() const { return noHitFlag; }
  void NoHitFlag(bool value) { noHitFlag = value; }
  void SetReverseSpeedMultiplier(float value) { reverseRunSpeedMult = value; }
  // This round's tallies, for the run report.
  int starsCollected() const { return starsCollected_; }
  int levelsCompleted() const { return levelsCompleted_; }
  int enemiesSpawned() const { return enemiesSpawned_; }
  int enemiesSpawned(EnemyTypes kind) const { return spawnedByKind_[static_cast<size_t>(kind)]; }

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
  void CollectCandidates(std::vector<LeveledEnemyClass>& table);
  GameObject* PlaceByKind(EnemyTypes kind, float x);
  GameObject* CreateEnemy(int templateIndex, const Vec3& position);
  void FinishTree(GameObject& tree, EnemyTypes kind);
  void FinishCloud(GameObject& cloud);
  void GiveUpDraw(LeveledEnemyClass& drawn);
  void FirstSighting(int catalogueObject);
  void EndLevel();
  void ShowTitle(const std::string& text);
  void RefillSpawnPoints();
  void SetInvertText(const std::string& text);
  void InvertCamera(bool inverted);
  void DisableColorCorrection();
  void HideInvertNotification();
  void ReportTallies();
  std::string Translate(const std::string& phrase);

  Routine StartInvertCountdown();
  Routine ShowReviewRequest();
  Routine HideLevelTitle(float delay);

  // Spawn tables replaced while a request still held entries of them: kept so those
  // entries stay valid, as the draw may still pick them.
  std::list<std::vector<LeveledEnemyClass>> retiredTables_;
  int starsCollected_ = 0;
  int levelsCompleted_ = 0;
  int enemiesSpawned_ = 0;
  std::array<int, kEnemyTypeCount> spawnedByKind_{};  // "spawned_Soldior" ... in the run report
};

}  // namespace qm
