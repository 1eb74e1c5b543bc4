// A level manager on its own: the scene's enemy templates, star and spawn points, a
// table (and, if it likes, a pacing) the test writes, an in-memory save and no round
// controller. The test starts it, steps 1/60 s frames and reads what was spawned, in spawn
// order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "enemies/air/AirForceEnemyAI.h"
#include "enemies/clouds/CloudAIBase.h"
#include "levels/LevelTableBuilders.h"
#include "platform/engine/EngineFixture.h"
#include "platform/store/KeyValueStore.h"
#include "round/EnemyAIBase.h"
#include "round/LevelManager.h"
#include "scenes/level/LevelManagerSetup.h"

namespace qm::testing {

class LevelManagerTest : public EngineTest {
 protected:
  LevelManagerTest() {
    Log::SetQuiet(true);
    previous_ = Log::SetListener([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    content_ = BuildLevelContent(scene(), DesignedLevelsFile());
    HoldHazardsStill();
  }
  ~LevelManagerTest() override {
    Log::SetListener(previous_);
    Log::SetQuiet(false);
  }

  // A new manager with the test's designed levels, starting (its first level begins) from
  // the saved level `lastLevel`. What an earlier one left on the field is cleared first.
  void Play(std::vector<LevelClass> table, int lastLevel = 0, const RoundPacingDef& pacing = {}) {
    Clear();
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SaveLastLevel(lastLevel);
    LevelManager::showedRateRequestInThisSession = false;
    levels = &scene().CreateObject("Level Manager").AddComponent<LevelManager>();
    LevelManager::Wiring wiring;
    wiring.enemyPrefabs = content_.enemyPrefabs;
    wiring.stars = {content_.starPrefab, content_.pointIndicator};
    wiring.spawnPoints = {content_.cloudSpawnPoints, content_.treeSpawnPoints};
    wiring.Levels = std::move(table);
    wiring.pacing = pacing;
    levels->Wire(std::move(wiring));
    Frames(1);
  }
  void Clear() {
    if (!levels) return;
    for (const Ref<EnemyAIBase>& each : levels->enemiesInLevel)
      if (each) engine.Destroy(each->gameObject());
    if (levels->stars.Star) engine.Destroy(*levels->stars.Star);
    engine.Destroy(levels->gameObject());
    levels = nullptr;
    Frames(1);
  }
  // These tests count what the manager spawned and where it put it: the clouds never
  // strike (nor dissolve) and the aircraft hangs where it was placed.
  void HoldHazardsStill() {
    for (int kind = static_cast<int>(EnemyTypes::Cloud01); kind <= static_cast<int>(EnemyTypes::Cloud03); ++kind)
      if (auto* cloud = content_.enemyPrefabs[static_cast<size_t>(kind)]->GetComponent<CloudAIBase>())
        cloud->thunderTimer = 1000000;
    if (auto* plane = content_.enemyPrefabs[static_cast<size_t>(EnemyTypes::AirPlane)]->GetComponent<AirForceEnemyAI>())
      plane->speed = 0.0f;
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // The kinds spawned in this level, in spawn order.
  std::vector<EnemyTypes> Spawned() const {
    std::vector<EnemyTypes> kinds;
    for (const Ref<EnemyAIBase>& each : levels->enemiesInLevel)
      if (each) kinds.push_back(each->enemyType);
    return kinds;
  }
  int Count(EnemyTypes kind) const {
    int n = 0;
    for (EnemyTypes each : Spawned()) n += each == kind ? 1 : 0;
    return n;
  }
  bool Logged(const std::string& line) const {
    for (const std::string& each : logLines)
      if (each == line) return true;
    return false;
  }

  LevelManager* levels = nullptr;
  std::vector<std::string> logLines;

 private:
  LevelContent content_;
  Log::Listener previous_;
};

}  // namespace qm::testing
