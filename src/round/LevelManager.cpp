// LevelManager: wiring, starting the round and a level, enemy requests, the draw and
// placement.
#include "round/LevelManager.h"

#include <algorithm>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "levels/LevelRules.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/TextFormat.h"
#include "platform/standins/Analytics.h"
#include "round/EnemyAIBase.h"
#include "round/GameManager.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

constexpr int kEnemySpawnXLow = -9;  // x is drawn as a whole number in [-9, 9)
constexpr int kEnemySpawnXHigh = 9;
constexpr float kAirPlaneStartX = 17.0f;
constexpr float kAirPlaneMinY = 7.0f;
constexpr float kAirPlaneMaxY = 10.0f;
constexpr float kAirPlaneZ = -0.25f;
constexpr int kCloudTemplateFirst = static_cast<int>(EnemyTypes::Cloud01);
// One past the last cloud, because a whole-number Range leaves out its upper end.
constexpr int kCloudTemplateEnd = static_cast<int>(EnemyTypes::Cloud03) + 1;
// Difficulty grows by 1 over this many levels: level index 0 gives 1.0, index 6 gives 2.0 and
// index 9 gives 2.5.
constexpr float kDifficultyLevelsPerStep = 6.0f;

bool IsCloud(EnemyTypes kind) { return kind >= EnemyTypes::Cloud01 && kind <= EnemyTypes::Cloud03; }
bool IsTree(EnemyTypes kind) { return kind == EnemyTypes::CanibalTree || kind == EnemyTypes::VacuumTree; }

}  // namespace

// Takes the wiring by value, so its lists can be moved out instead of copied. The pacing and
// scoring are read after those moves, which touch other members only.
void LevelManager::Wire(Wiring wiring) {
  gameManager = wiring.gameManager;
  skipLevelButton_ = wiring.skipLevelButton;
  enemyPrefabs = std::move(wiring.enemyPrefabs);
  Levels = std::move(wiring.Levels);
  stars.Wire(std::move(wiring.stars));
  spawnPoints.Wire(std::move(wiring.spawnPoints));
  banner.Wire(std::move(wiring.banner));
  invertNotificationIcon_ = std::move(wiring.invertNotificationIcon);
  const RoundPacingDef& pacing = wiring.pacing;
  waveDelay = pacing.waveDelay;
  starEatTime = pacing.starEatTime;
  reverseRunSpeedMult = pacing.reverseRunSpeedMult;
  reverseShootDelayMult = pacing.reverseShootDelayMult;
  levelTitleTime_ = pacing.levelTitleTime;
  reviewRequestDelay_ = pacing.reviewRequestDelay;
  nextLevelDelay_ = pacing.nextLevelDelay;
  invert.Wire(pacing);
  reviewMinScore_ = wiring.scoring.reviewMinScore;
}

// The spawn points are filled before SelectEnemies, which may place a tree or a cloud at once. The
// saved level can lie beyond the table, so the selector is clamped: with 10 entries and saved
// level 25, currentLevel stays 25 and levelSelector is 9.
void LevelManager::Start() {
  spawnPoints.Refill();
  if (Levels.empty()) {
    Log::Error("level manager: no level table; every level is built by rule");
    // PlayedLevel indexes the table unchecked, so it must hold at least one entry. With one entry
    // LastIndex is 0, and level 0 upwards is built by rule.
    Levels.push_back(LevelClass{});
  }
  currentLevel = DataStorage::GetLastLevel();
  levelSelector = std::min(currentLevel, LastIndex());
  Log::Info("Current LeveL: ", currentLevel);
  ShowTitle(ReplaceAll(Translate("Game/LevelNo"), "LevelNo", std::to_string(currentLevel + 1)));
  StartCoroutine(HideLevelTitle(levelTitleTime_));
  ReportTallies();
  SelectEnemies(true);
  if (TGFInit::IS_GOD_MODE && skipLevelButton_) skipLevelButton_->SetActive(true);
}

void LevelManager::SelectEnemies(bool starting) {
  Log::Info("Current Level: ", currentLevel, " Level Selector: ", levelSelector);
  Analytics::CustomEvent("Level Start", {{"Level", currentLevel}});
  // The last slot of the table is where built levels go. With 10 entries, levels 0 to 8 are played
  // from the table, and from level 9 on each new level is built into slot 9.
  if (currentLevel >= LastIndex()) {
    Log::Info("Making Procedural Level: ", currentLevel);
    ReplacePlayedLevel(BuildLevelByRule(currentLevel, random()));
  } else {
    Log::Info("Current Level: ", currentLevel);
  }
  if (!PlayedLevel().enemies)
    Log::Warning("level manager: level ", currentLevel, " has no spawn table; it brings no enemy");
  // The flag still describes the level just finished, so it is read here before it is set again
  // for the new one. At the start of a round there is no finished level to reward.
  if (!starting && noHitFlag) {
    Log::Info("Unlocking no hit achievement!");
    if (PluginManager::socialPlugin) PluginManager::socialPlugin->UnlockNoHurt();
  }
  noHitFlag = true;
  enemiesInScene = 0;
  stars.starRemoved = 0;
  MakeEnemy();
  SpawnStar();
}

// Retire gets the old level while it is still whole; the assignment then overwrites it in place,
// so the slot and its index stay the same.
void LevelManager::ReplacePlayedLevel(LevelClass built) {
  LevelClass& played = PlayedLevel();
  draw.Retire(played);
  played = std::move(built);
}

// Counts the request before deciding on it, and the count stands even when nothing spawns. With
// maxEnemyCount 3, a request that brings the count to 4 creates no enemy; a later removal lowers
// the count again.
void LevelManager::MakeEnemy() {
  enemiesInScene += 1;
  LevelClass& level = PlayedLevel();
  if (level.enemies) draw.Collect(*level.enemies);
  if (enemiesInScene <= level.maxEnemyCount && !draw.currentEnemeies.empty()) SpawnEnemy();
}

// Needs a candidate in draw.currentEnemeies, which MakeEnemy checks before calling. The enemy is
// placed first and set up afterwards, so a refused draw leaves no trace in enemiesInLevel or the
// tallies.
void LevelManager::SpawnEnemy() {
  LeveledEnemyClass& drawn = draw.Draw(random());
  const EnemyTypes kind = drawn.enemyType;
  const float x = static_cast<float>(random().Range(kEnemySpawnXLow, kEnemySpawnXHigh));

  GameObject* placed = PlaceByKind(kind, x);
  EnemyAIBase* ai = placed ? placed->GetComponent<EnemyAIBase>() : nullptr;
  if (!ai) {
    if (placed) {
      Log::Error("level manager: the template for ", static_cast<int>(kind), " has no enemy component");
      // An object without the enemy component could never be listed or removed as an enemy, so it
      // is destroyed before the draw is given up.
      engine().Destroy(*placed);
    }
    GiveUpDraw(drawn);
    return;
  }
  draw.enemy = *placed;
  ai->gameManager = gameManager;
  ai->SetDifficulty(static_cast<float>(currentLevel) / kDifficultyLevelsPerStep + 1.0f);
  ai->enemyType = kind;
  enemiesInLevel.emplace_back(ai);
  tallies.CountSpawn(kind);
  ReportTallies();
  // Trees and clouds were created at ground level at the random x; here they are handed to the
  // spawn points, which drew a point for them in PlaceByKind.
  if (IsTree(kind)) spawnPoints.PlaceTree(*placed, kind, random());
  if (IsCloud(kind)) spawnPoints.PlaceCloud(*placed, random());

  draw.Reset();
  // The opening wave is a chain: each enemy placed asks for the next after waveDelay. With
  // startingEnemyCount 3, the enemies that bring the count to 1 and 2 ask for another and the
  // third does not.
  if (enemiesInScene < PlayedLevel().startingEnemyCount) Invoke<&LevelManager::MakeEnemy>(waveDelay);
}

// Null when the draw is refused: too many clouds or trees, or nothing to create.
GameObject* LevelManager::PlaceByKind(EnemyTypes kind, float x) {
  const Vec3 onGround(x, 0.0f, 0.0f);
  if (IsCloud(kind)) {
    // The point is drawn before anything is created, so a refusal leaves no object to clean up.
    if (!spawnPoints.DrawCloudPoint(random())) return nullptr;
    // The template is drawn anew among the clouds, so the look may differ from kind, while the
    // caller still records and tallies the kind that was drawn.
    GameObject* cloud = CreateEnemy(random().Range(kCloudTemplateFirst, kCloudTemplateEnd), onGround);
    if (cloud) FirstSighting(static_cast<int>(CatalogueObjects::Cloud));
    return cloud;
  }
  if (IsTree(kind)) {
    if (!spawnPoints.DrawTreePoint(random())) return nullptr;
    GameObject* tree = CreateEnemy(static_cast<int>(kind), onGround);
    if (tree) FirstSighting(static_cast<int>(CatalogueObjects::Tree));
    return tree;
  }
  if (kind == EnemyTypes::AirPlane) {
    // Aircraft ignore the drawn x: they start at x 17, outside the range the others use, at a
    // random height between 7 and 10.
    const Vec3 start(kAirPlaneStartX, random().Range(kAirPlaneMinY, kAirPlaneMaxY), kAirPlaneZ);
    GameObject* plane = CreateEnemy(static_cast<int>(kind), start);
    if (plane) FirstSighting(static_cast<int>(CatalogueObjects::AirPlane));
    return plane;
  }
  return CreateEnemy(static_cast<int>(kind), onGround);
}

GameObject* LevelManager::CreateEnemy(int templateIndex, const Vec3& position) {
  // The sign is tested before the cast to size_t, which would turn a negative index into a huge
  // one. An empty entry in the list ends in the same null as an index out of range.
  const GameObject* original =
      templateIndex >= 0 && static_cast<size_t>(templateIndex) < enemyPrefabs.size() ? enemyPrefabs[templateIndex].get()
                                                                                      : nullptr;
  if (!original) {
    Log::Error("level manager: no enemy template for kind ", templateIndex, "; the draw is given up");
    return nullptr;
  }
  return &scene().Instantiate(*original, position, IdentityRotation());
}

// Sets the entry's limit to 0, then asks for another enemy. The count is taken back first because
// MakeEnemy adds 1 again; otherwise one request would count twice. MakeEnemy may come back here
// through SpawnEnemy, until an enemy is placed or no candidate is left.
void LevelManager::GiveUpDraw(LeveledEnemyClass& drawn) {
  drawn.enemyMax = 0;
  enemiesInScene -= 1;
  draw.Reset();
  MakeEnemy();
}

void LevelManager::FirstSighting(int catalogueObject) {
  const auto kind = static_cast<CatalogueObjects>(catalogueObject);
  if (DataStorage::GetCatalogueShownStatus(kind)) return;
  // Marked as shown before the catalogue opens, so a later sighting of the same kind stops at the
  // check above.
  DataStorage::SetCatalogueShownStatus(kind);
  if (gameManager) gameManager->ShowCatalogue(catalogueObject);
}

const MethodTable* LevelManager::Methods() const {
  // Built on the first call and shared by every level manager, since it holds names and member
  // pointers and no object's state.
  static const MethodTable table = MethodTable()
                                       .Add("MakeEnemy", &LevelManager::MakeEnemy)
                                       .Add("NextLevel", &LevelManager::NextLevel)
                                       .Add("SkipLevel", &LevelManager::SkipLevel)
                                       .Add("SpawnStar", &LevelManager::SpawnStar)
                                       .Add("RemoveStar", &LevelManager::RemoveStar)
                                       .Add("Revive", &LevelManager::Revive)
                                       .Add("PauseInvert", &LevelManager::PauseInvert)
                                       .Add("ResumeInvert", &LevelManager::ResumeInvert)
                                       .Add("SetReverseSpeedMultiplier", &LevelManager::SetReverseSpeedMultiplier);
  return &table;
}

void LevelManager::RemapReferences(const CloneMap& map) {
  map.Remap(skipLevelButton_);
  stars.RemapReferences(map);
  spawnPoints.RemapReferences(map);
  banner.RemapReferences(map);
}

}  // namespace qm
