// LevelManager: starting the round and a level, enemy requests, the draw and placement.
#include "round/LevelManager.h"

#include <algorithm>
#include <functional>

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
#include "platform/ui/widgets/Text.h"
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
constexpr int kCloudTemplateEnd = static_cast<int>(EnemyTypes::Cloud03) + 1;
constexpr int kCloudLimit = 2;  // a draw finding more clouds than this in the level is refused
constexpr int kTreeLimit = 3;
constexpr float kDifficultyLevelsPerStep = 6.0f;

bool IsCloud(EnemyTypes kind) { return kind >= EnemyTypes::Cloud01 && kind <= EnemyTypes::Cloud03; }
bool IsTree(EnemyTypes kind) { return kind == EnemyTypes::CanibalTree || kind == EnemyTypes::VacuumTree; }

}  // namespace

void LevelManager::Start() {
  RefillSpawnPoints();
  if (Levels.empty()) {
    Log::Error("level manager: no level table; every level is built by rule");
    Levels.push_back(LevelClass{});
  }
  currentLevel = DataStorage::GetLastLevel();
  levelSelector = std::min(currentLevel, LastIndex());
  Log::Info("Current LeveL: ", currentLevel);
  ShowTitle(ReplaceAll(Translate("Game/LevelNo"), "LevelNo", std::to_string(currentLevel + 1)));
  StartCoroutine(HideLevelTitle(kTitleShowTime));
  ReportTallies();
  SelectEnemies(true);
  if (TGFInit::IS_GOD_MODE && skipLevelButton) skipLevelButton->SetActive(true);
}

void LevelManager::SelectEnemies(bool starting) {
  Log::Info("Current Level: ", currentLevel, " Level Selector: ", levelSelector);
  Analytics::CustomEvent("Level Start", {{"Level", currentLevel}});
  if (currentLevel >= LastIndex()) {
    Log::Info("Making Procedural Level: ", currentLevel);
    ReplacePlayedLevel(BuildLevelByRule(currentLevel, random()));
  } else {
    Log::Info("Current Level: ", currentLevel);
  }
  if (!PlayedLevel().enemies)
    Log::Warning("level manager: level ", currentLevel, " has no spawn table; it brings no enemy");
  if (!starting && noHitFlag) {
    Log::Info("Unlocking no hit achievement!");
    if (PluginManager::socialPlugin) PluginManager::socialPlugin->UnlockNoHurt();
  }
  noHitFlag = true;
  enemiesInScene = 0;
  starRemoved = 0;
  MakeEnemy();
  SpawnStar();
}

void LevelManager::ReplacePlayedLevel(LevelClass built) {
  LevelClass& played = PlayedLevel();
  if (played.enemies) {
    const LeveledEnemyClass* first = played.enemies->data();
    const LeveledEnemyClass* last = first + played.enemies->size();
    const std::less<const LeveledEnemyClass*> before;
    const bool held = std::any_of(currentEnemeies.begin(), currentEnemeies.end(), [&](const LeveledEnemyClass* entry) {
      return !before(entry, first) && before(entry, last);
    });
    // A moved vector keeps its elements where they are, so the held entries stay valid.
    if (held) retiredTables_.push_back(std::move(*played.enemies));
  }
  played = std::move(built);
}

void LevelManager::MakeEnemy() {
  enemiesInScene += 1;
  LevelClass& level = PlayedLevel();
  if (level.enemies) CollectCandidates(*level.enemies);
  if (enemiesInScene <= level.maxEnemyCount && !currentEnemeies.empty()) SpawnEnemy();
}

void LevelManager::CollectCandidates(std::vector<LeveledEnemyClass>& table) {
  for (const LeveledEnemyClass& entry : table)
    if (entry.enemyMax > 0) proirety = std::max(proirety, entry.spawnPriority);
  for (LeveledEnemyClass& entry : table)
    if (entry.spawnPriority == proirety && entry.enemyMax > 0) currentEnemeies.push_back(&entry);
}

void LevelManager::SpawnEnemy() {
  randomChance = random().Range(0, static_cast<int>(currentEnemeies.size()));
  LeveledEnemyClass& drawn = *currentEnemeies[static_cast<size_t>(randomChance)];
  const EnemyTypes kind = drawn.enemyType;
  for (LeveledEnemyClass* candidate : currentEnemeies)
    if (candidate->useOnce || candidate == &drawn) candidate->enemyMax -= 1;
  const float x = static_cast<float>(random().Range(kEnemySpawnXLow, kEnemySpawnXHigh));

  GameObject* placed = PlaceByKind(kind, x);
  EnemyAIBase* ai = placed ? placed->GetComponent<EnemyAIBase>() : nullptr;
  if (!ai) {
    if (placed) {
      Log::Error("level manager: the template for ", static_cast<int>(kind), " has no enemy component");
      engine().Destroy(*placed);
    }
    GiveUpDraw(drawn);
    return;
  }
  enemy = *placed;
  ai->gameManager = gameManager;
  ai->SetDifficulty(static_cast<float>(currentLevel) / kDifficultyLevelsPerStep + 1.0f);
  ai->enemyType = kind;
  enemiesInLevel.emplace_back(ai);
  enemiesSpawned_ += 1;
  spawnedByKind_[static_cast<size_t>(kind)] += 1;
  ReportTallies();
  if (IsTree(kind)) FinishTree(*placed, kind);
  if (IsCloud(kind)) FinishCloud(*placed);

  currentEnemeies.clear();
  proirety = 0;
  enemy.reset();
  if (enemiesInScene < PlayedLevel().startingEnemyCount) Invoke<&LevelManager::MakeEnemy>(waveDelay);
}

// Null when the draw is refused: too many clouds or trees, or nothing to create.
GameObject* LevelManager::PlaceByKind(EnemyTypes kind, float x) {
  const Vec3 onGround(x, 0.0f, 0.0f);
  if (IsCloud(kind)) {
    if (cloudCount > kCloudLimit || cloudSpawnInLevel.empty()) return nullptr;
    cloudRange = random().Range(0, static_cast<int>(cloudSpawnInLevel.size()));
    GameObject* cloud = CreateEnemy(random().Range(kCloudTemplateFirst, kCloudTemplateEnd), onGround);
    if (cloud) FirstSighting(static_cast<int>(CatalogueObjects::Cloud));
    return cloud;
  }
  if (IsTree(kind)) {
    if (treeCount > kTreeLimit || treeSpawnInLevel.empty()) return nullptr;
    treeRange = random().Range(0, static_cast<int>(treeSpawnInLevel.size()));
    GameObject* tree = CreateEnemy(static_cast<int>(kind), onGround);
    if (tree) FirstSighting(static_cast<int>(CatalogueObjects::Tree));
    return tree;
  }
  if (kind == EnemyTypes::AirPlane) {
    const Vec3 start(kAirPlaneStartX, random().Range(kAirPlaneMinY, kAirPlaneMaxY), kAirPlaneZ);
    GameObject* plane = CreateEnemy(static_cast<int>(kind), start);
    if (plane) FirstSighting(static_cast<int>(CatalogueObjects::AirPlane));
    return plane;
  }
  return CreateEnemy(static_cast<int>(kind), onGround);
}

GameObject* LevelManager::CreateEnemy(int templateIndex, const Vec3& position) {
  const GameObject* original =
      templateIndex >= 0 && static_cast<size_t>(templateIndex) < enemyPrefabs.size() ? enemyPrefabs[templateIndex].get()
                                                                                      : nullptr;
  if (!original) {
    Log::Error("level manager: no enemy template for kind ", templateIndex, "; the draw is given up");
    return nullptr;
  }
  return &scene().Instantiate(*original, position, IdentityRotation());
}

void LevelManager::FinishTree(GameObject& tree, EnemyTypes kind) {
  const size_t point = static_cast<size_t>(treeRange);
  const float pointX = treeSpawnInLevel[point] ? treeSpawnInLevel[point]->transform().localPosition.x : 0.0f;
  const float x = pointX + random().Range(-1.0f, 1.0f);
  Vec3 at(x, random().Range(-1.7f, -1.4f), 0.0f);
  treeSpawnInLevel.erase(treeSpawnInLevel.begin() + treeRange);
  treeCount += 1;
  if (kind == EnemyTypes::VacuumTree) at.y += 1.2f;  // it stands on its own mound
  tree.transform().SetPosition(at);
  if (at.x > 0.0f) tree.transform().localScale.x = -tree.transform().localScale.x;  // faces the middle
}

void LevelManager::FinishCloud(GameObject& cloud) {
  const size_t point = static_cast<size_t>(cloudRange);
  const float pointX = cloudSpawnInLevel[point] ? cloudSpawnInLevel[point]->transform().localPosition.x : 0.0f;
  const float x = pointX + random().Range(-1.5f, 1.5f);
  cloud.transform().SetPosition(Vec3(x, random().Range(8.0f, 11.0f), 0.0f));
  cloudSpawnInLevel.erase(cloudSpawnInLevel.begin() + cloudRange);
  cloudCount += 1;
}

void LevelManager::GiveUpDraw(LeveledEnemyClass& drawn) {
  drawn.enemyMax = 0;
  enemiesInScene -= 1;
  currentEnemeies.clear();
  proirety = 0;
  enemy.reset();
  MakeEnemy();
}

void LevelManager::FirstSighting(int catalogueObject) {
  const auto kind = static_cast<CatalogueObjects>(catalogueObject);
  if (DataStorage::GetCatalogueShownStatus(kind)) return;
  DataStorage::SetCatalogueShownStatus(kind);
  if (gameManager) gameManager->ShowCatalogue(catalogueObject);
}

void LevelManager::RefillSpawnPoints() {
  cloudSpawnInLevel.assign(cloudSpawnPoints.begin(),
                           cloudSpawnPoints.begin() + std::min<size_t>(cloudSpawnPoints.size(), kCloudPointsUsed));
  treeSpawnInLevel.assign(treeSpawnPoints.begin(),
                          treeSpawnPoints.begin() + std::min<size_t>(treeSpawnPoints.size(), kTreePointsUsed));
  cloudCount = 0;
  treeCount = 0;
}

const MethodTable* LevelManager::Methods() const {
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
  map.RemapAll(skipLevelButton, pointIndicator, levelTitleAnimator, levelTitleText);
}

}  // namespace qm
