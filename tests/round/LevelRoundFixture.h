// The level manager in the real scene "Level", on a table the test writes: the round's
// controller, head, camera, audio, banner, notification and rating panel are all there.
// The head's contacts are off, so only the test collects stars, and every catalogue page
// counts as seen unless the test says otherwise.
#pragma once

#include <vector>

#include "core/DataStorage.h"
#include "round/EnemyAIBase.h"
#include "round/LevelManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "round/RoundFixture.h"
#include "levels/LevelTableBuilders.h"

namespace qm::testing {

// Counts what the level manager asks of an enemy.
class EnemySpy : public ComponentOf<EnemySpy, EnemyAIBase> {
 public:
  int reversed = 0;
  int restored = 0;
  void Reverse() override { ++reversed; }
  void RemoveReverse() override { ++restored; }
};

class LevelRoundTest : public RoundTest {
 protected:
  void StartWith(std::vector<LevelClass> table, int savedLevel = 0, bool cataloguesSeen = true) {
    DataStorage::SaveLastLevel(savedLevel);
    if (cataloguesSeen)
      for (int kind = 0; kind <= static_cast<int>(CatalogueObjects::Invert); ++kind)
        DataStorage::SetCatalogueShownStatus(static_cast<CatalogueObjects>(kind));
    LevelManager::showedRateRequestInThisSession = false;
    engine.time.timeScale = 1.0f;  // a case before may have left the round paused
    ASSERT_TRUE(engine.LoadSceneNow(kLevelSceneName));
    levels().Levels = std::move(table);
    Frames(1);
    if (auto* contact = head().gameObject().GetComponent<CircleCollider2D>()) contact->SetEnabled(false);
  }
  LevelManager& levels() { return *engine.activeScene().FindObjectOfType<GameManager>()->levelManager; }
  // An enemy of the level that the test watches.
  EnemySpy& AddSpy() {
    EnemySpy& spy = engine.activeScene().CreateObject("Spy").AddComponent<EnemySpy>();
    levels().enemiesInLevel.emplace_back(spy);
    levels().enemiesInScene += 1;
    return spy;
  }
  // Takes every star of the level but the last.
  void TakeStarsButOne() {
    const LevelClass& played = levels().Levels[static_cast<size_t>(levels().levelSelector)];
    while (levels().stars.starRemoved + 1 < played.startingStarCount)
      levels().RemoveStar();
  }
};

}  // namespace qm::testing
