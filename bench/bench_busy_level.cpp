// Busy level benchmark: one of every ground enemy kind from its real template, patrolling
// and shooting at a head, and 60 projectiles in flight (topped up as they leave the field
// or are spent), stepped headless as whole engine frames: logic, animation and physics.
// The busy field adds every other kind of the table at once: two cannibal and two vacuum
// trees, three thunder clouds, two aircraft with their rockets, two mystery boxes and a
// gust of wind, each put back as it leaves (soldiers eaten or struck come back too).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/DataStorage.h"
#include "enemies/air/AirForceEnemyAI.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/FieldTemplates.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/loot/LootScript.h"
#include "enemies/projectiles/ProjectileBase.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/KeyValueStore.h"
#include "round/GameManager.h"
#include "round/head/HeadTemplates.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"

namespace qm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr size_t kProjectilesInFlight = 60;

class BusyLevel {
 public:
  BusyLevel() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    engine.RegisterScene("Busy", [](Scene&) {});
    engine.LoadSceneNow("Busy");
    Scene& scene = engine.activeScene();
    round = &scene.CreateObject("Round").AddComponent<GameManager>();
    round->SetEnabled(false);  // only the references the enemies read
    levels = &scene.CreateObject("Level Manager").AddComponent<LevelManager>();
    levels->SetEnabled(false);
    round->levelManager = *levels;

    BuildHeadTemplates(scene);
    GameObject& head =
        scene.Instantiate(*scene.FindTemplate(HeadTemplateName(CharacterNames::Alien)), Vec3(0, 6, 0), IdentityRotation());
    head.GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    headController = head.GetComponent<PlayerControllerBase>();
    round->playerController = *headController;

    prefabs.resize(12);
    BuildGroundEnemyTemplates(scene, prefabs);
    const float xs[] = {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f};
    for (int kind = 0; kind < 5; ++kind) Spawn(static_cast<EnemyTypes>(kind), Vec3(xs[kind], 0, 0));
    bullet = &BuildBulletTemplate(scene, "Bullet", 3.0f, 1.0f);
    TopUp();
  }

  EnemyAIBase& Spawn(EnemyTypes kind, const Vec3& at) {
    GameObject& enemy = engine.activeScene().Instantiate(*prefabs[static_cast<size_t>(kind)], at, IdentityRotation());
    EnemyAIBase& ai = *enemy.GetComponent<EnemyAIBase>();
    ai.gameManager = *round;
    ai.enemyType = kind;
    levels->enemiesInLevel.emplace_back(ai);
    return ai;
  }

  // Every kind of the table on the field at once.
  void AddTheField() {
    BuildFieldEnemyTemplates(engine.activeScene(), prefabs);
    box = engine.activeScene().FindTemplate("Mystery Box");
    field = true;
    TopUpField();
  }

  int Alive(EnemyTypes kind) const {
    int n = 0;
    for (const Ref<EnemyAIBase>& each : levels->enemiesInLevel) n += each && each->enemyType == kind ? 1 : 0;
    return n;
  }

  // What left the field comes back: soldiers eaten or struck, clouds dissolved, aircraft
  // gone past the edge, boxes opened or expired, the wind died down. The head is kept
  // alive and where it hovers.
  void TopUpField() {
    Random& random = engine.random;
    for (int kind = 0; kind < 5; ++kind)
      if (Alive(static_cast<EnemyTypes>(kind)) == 0) Spawn(static_cast<EnemyTypes>(kind), Vec3(random.Range(-8.0f, 8.0f), 0, 0));
    const float treeXs[] = {-7.0f, -2.5f, 2.5f, 7.0f};
    if (Alive(EnemyTypes::CanibalTree) + Alive(EnemyTypes::VacuumTree) == 0)
      for (int i = 0; i < 4; ++i)
        Spawn(i % 2 ? EnemyTypes::VacuumTree : EnemyTypes::CanibalTree, Vec3(treeXs[i], i % 2 ? -0.35f : -1.55f, 0));
    const EnemyTypes clouds[] = {EnemyTypes::Cloud01, EnemyTypes::Cloud02, EnemyTypes::Cloud03};
    for (int i = 0; i < 3; ++i)
      if (Alive(clouds[i]) == 0) Spawn(clouds[i], Vec3(-6.0f + 6.0f * static_cast<float>(i), 9.5f, 0));
    while (Alive(EnemyTypes::AirPlane) < 2) {
      auto& plane = static_cast<AirForceEnemyAI&>(Spawn(EnemyTypes::AirPlane, Vec3(17, random.Range(7.0f, 10.0f), -0.25f)));
      plane.speed = 4.0f;  // crossings often, so rockets and boxes keep coming
    }
    if (Alive(EnemyTypes::wind) == 0) Spawn(EnemyTypes::wind, Vec3(0, 3, 0));
    size_t boxes = 0;
    for (const auto& root : engine.activeScene().roots()) boxes += root->GetComponent<LootScript>() ? 1 : 0;
    for (; boxes < 2; ++boxes)
      engine.activeScene().Instantiate(*box, Vec3(random.Range(-8.0f, 8.0f), 10, 0), IdentityRotation())
          .GetComponent<LootScript>()->Init(round);
    headController->hits = 0;
  }

  // Projectiles spawn around the field's edge, heading across it.
  void TopUp() {
    Scene& scene = engine.activeScene();
    size_t flying = 0;
    for (const auto& root : scene.roots())
      if (auto* shot = root->GetComponent<ProjectileBase>(); shot && !shot->isHit) ++flying;
    Random& random = engine.random;
    for (; flying < kProjectilesInFlight; ++flying) {
      const Vec3 at(random.Range(-14.0f, 14.0f), random.Range(-5.0f, 15.0f), 0.0f);
      GameObject& shot = scene.Instantiate(*bullet, at, IdentityRotation());
      shot.GetComponent<ProjectileBase>()->initBullet(RotationZ(random.Range(0.0f, 360.0f)), nullptr, 1.0f);
    }
  }

  Engine engine{5};
  GameManager* round = nullptr;
  LevelManager* levels = nullptr;
  PlayerControllerBase* headController = nullptr;
  std::vector<Ref<GameObject>> prefabs;
  GameObject* bullet = nullptr;
  GameObject* box = nullptr;
  bool field = false;
};

void BusyLevelFrame(benchmark::State& state) {
  BusyLevel level;
  for (int warm = 0; warm < 120; ++warm) level.engine.Step(kFrame);
  for (auto _ : state) {
    level.TopUp();
    level.engine.Step(kFrame);
  }
}
BENCHMARK(BusyLevelFrame)->Unit(benchmark::kMicrosecond);

void BusyFieldFrame(benchmark::State& state) {
  BusyLevel level;
  level.AddTheField();
  for (int warm = 0; warm < 120; ++warm) level.engine.Step(kFrame);
  for (auto _ : state) {
    level.TopUp();
    level.TopUpField();
    level.engine.Step(kFrame);
  }
  state.counters["enemies"] = static_cast<double>(level.levels->enemiesInLevel.size());
}
BENCHMARK(BusyFieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();
