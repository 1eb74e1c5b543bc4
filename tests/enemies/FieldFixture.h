// Helpers for the hazards' tests: the real templates of the aircraft, the box, the trees,
// the wind and the clouds, a real head that can be eaten or hit (kinematic, so it stays
// where the test puts it), ground soldiers to feed the trees and the lightning, and the
// run report's tallies.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "enemies/EnemyTemplates.h"
#include "enemies/FieldTemplates.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "EnemyFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/standins/RunReport.h"
#include "round/head/HeadTemplates.h"
#include "services/social/EmptySocialPlugin.h"

namespace qm::test {

class FieldTest : public EnemyTest {
 protected:
  FieldTest() {
    PluginManager::socialPlugin = std::make_unique<EmptySocialPlugin>();
    levels->enemyPrefabs.resize(kEnemyTypeCount);
    BuildGroundEnemyTemplates(scene(), levels->enemyPrefabs);
    BuildFieldEnemyTemplates(scene(), levels->enemyPrefabs);
  }
  ~FieldTest() override { PluginManager::socialPlugin.reset(); }

  // A copy of a kind's template, handed to the round and listed in the level, as the level
  // manager would.
  template <typename T = EnemyAIBase>
  T& Spawn(EnemyTypes kind, Vec3 at) {
    GameObject& object = scene().Instantiate(*levels->enemyPrefabs[static_cast<size_t>(kind)], at, IdentityRotation());
    EnemyAIBase& ai = *object.GetComponent<EnemyAIBase>();
    ai.gameManager = round;
    ai.enemyType = kind;
    levels->enemiesInLevel.emplace_back(ai);
    levels->enemiesInScene += 1;
    return *object.GetComponent<T>();
  }

  // A soldier that walks from where it stands to `toX` and does nothing else.
  GroundEnemyAIBase& Walker(EnemyTypes kind, float fromX, float toX) {
    auto& soldier = Spawn<GroundEnemyAIBase>(kind, Vec3(fromX, 0, 0));
    Frames(1);
    soldier.StopAllCoroutines();
    soldier.CancelInvoke();
    soldier.currentDirection = toX > fromX;
    soldier.direction = soldier.currentDirection;
    soldier.targetPosition = Vec3(toX, 0, 0);
    soldier.runSpeed = 1.0f;
    soldier.GoRun();
    return soldier;
  }

  PlayerControllerBase& RealHead(Vec3 at) {
    BuildHeadTemplates(scene());
    GameObject& object =
        scene().Instantiate(*scene().FindTemplate(HeadTemplateName(CharacterNames::Alien)), at, IdentityRotation());
    auto& body = *object.GetComponent<Rigidbody2D>();
    body.bodyType = RigidbodyType2D::Kinematic;
    body.velocity = Vec2(0.0f);
    PlayerControllerBase& head = *object.GetComponent<PlayerControllerBase>();
    head.gameManager = round;
    round->playerController = head;
    return head;
  }

  int64_t Tally(const char* key) {
    const RunReport::Value* value = engine.System<RunReport>().Get(key);
    return value && std::holds_alternative<int64_t>(*value) ? std::get<int64_t>(*value) : 0;
  }

  bool Alive(const EnemyAIBase& enemy) {
    for (const Ref<EnemyAIBase>& each : levels->enemiesInLevel)
      if (each.get() == &enemy) return true;
    return false;
  }
};

}  // namespace qm::test
