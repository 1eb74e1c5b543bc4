// Busy level benchmark: one of every ground enemy kind from its real template, patrolling
// and shooting at a head, and 60 projectiles in flight (topped up as they leave the field
// or are spent), stepped headless as whole engine frames: logic, animation and physics.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/DataStorage.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/GroundEnemyAIBase.h"
#include "enemies/ProjectileBase.h"
#include "round/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "round/GameManager.h"
#include "round/HeadTemplates.h"
#include "round/PlayerControllerBase.h"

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
    LevelManager& levels = scene.CreateObject("Level Manager").AddComponent<LevelManager>();
    levels.SetEnabled(false);
    round->levelManager = levels;

    BuildHeadTemplates(scene);
    GameObject& head =
        scene.Instantiate(*scene.FindTemplate(HeadTemplateName(CharacterNames::Alien)), Vec3(0, 6, 0), IdentityRotation());
    head.GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    round->playerController = *head.GetComponent<PlayerControllerBase>();

    std::vector<Ref<GameObject>> prefabs(12);
    BuildGroundEnemyTemplates(scene, prefabs);
    const float xs[] = {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f};
    for (int kind = 0; kind < 5; ++kind) {
      GameObject& enemy = scene.Instantiate(*prefabs[static_cast<size_t>(kind)], Vec3(xs[kind], 0, 0), IdentityRotation());
      enemy.GetComponent<GroundEnemyAIBase>()->gameManager = *round;
    }
    bullet = &BuildBulletTemplate(scene, "Bullet", 3.0f, 1.0f);
    TopUp();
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
  GameObject* bullet = nullptr;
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

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();
