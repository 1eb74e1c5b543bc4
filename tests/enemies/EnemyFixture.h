// Helpers for the enemies' tests: an engine with one scene, a round controller with a
// level manager, a head to aim at (a plain marker, or the real head when a test needs
// hits), and small templates for the enemies and their projectiles.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "enemies/projectiles/ProjectileBase.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/store/KeyValueStore.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"
#include "services/ads/EmptyAdsPlugin.h"

namespace qm::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// An animator whose controller has the ground enemies' parameters and one still state,
// so a test reads back what the enemy asked of its animation.
inline Animator& AddEnemyRecordingAnimator(GameObject& object) {
  return object.AddComponent<Animator>(AnimatorController::Parse(
      R"({"parameters":[{"name":"IsRun","type":"bool"},{"name":"Flip","type":"trigger"},
          {"name":"Shoot","type":"trigger"},{"name":"Celebrate","type":"trigger"},
          {"name":"Stop Celebrate","type":"trigger"},{"name":"Destroy","type":"trigger"},
          {"name":"Shoot Direction","type":"int"},{"name":"WalkSpeed","type":"float"}],
          "states":[{"name":"Still"}]})",
      "enemy recording controller"));
}

class EnemyTest : public ::testing::Test {
 protected:
  EnemyTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    PluginManager::adsPlugin = std::make_unique<EmptyAdsPlugin>();
    engine.RegisterScene("Test", [](Scene&) {});
    engine.LoadSceneNow("Test");
    GameObject& roundObject = scene().CreateObject("Round");
    round = &roundObject.AddComponent<GameManager>();
    round->SetEnabled(false);  // only its references are used: no head spawn, no flow
    levels = &scene().CreateObject("Level Manager").AddComponent<LevelManager>();
    levels->SetEnabled(false);  // only its fields are read: no levels are played
    round->levelManager = levels;
  }
  ~EnemyTest() override { PluginManager::adsPlugin.reset(); }

  Scene& scene() { return engine.activeScene(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

  // A stand-in head at `at` that the enemies aim at; it takes no hits.
  PlayerControllerBase& MarkerHead(Vec3 at) {
    GameObject& head = scene().CreateObject("Head");
    head.transform().SetPosition(at);
    PlayerControllerBase& controller = head.AddComponent<PlayerControllerBase>();
    controller.SetEnabled(false);
    round->playerController = controller;
    return controller;
  }

  // A bullet template: tagged, a small trigger circle, two children (the body and the impact).
  GameObject& BulletTemplate(const char* tag = "Bullet") {
    auto bullet = GameObject::CreateTemplate(std::string(tag) + " template");
    bullet->tag = tag;
    bullet->AddComponent<CircleCollider2D>().isTrigger = true;
    bullet->AddComponent<ProjectileBase>();
    bullet->CreateChild("Body");
    bullet->CreateChild("Impact");
    return scene().AddTemplate(std::move(bullet));
  }

  template <typename T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (const auto& root : scene().roots())
      for (T* component : root->GetComponents<T>()) found.push_back(component);
    return found;
  }

  Engine engine{7};
  GameManager* round = nullptr;
  LevelManager* levels = nullptr;
};

}  // namespace qm::test
