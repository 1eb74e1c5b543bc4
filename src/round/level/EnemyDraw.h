// EnemyDraw: the candidates of the pending enemy requests and the draw among them. A request
// adds every entry of the highest priority still in stock (an entry may stand more than
// once when requests pile up unserved); the draw picks one at random and spends it, along
// with every use-once entry among the candidates.
#pragma once

#include <list>
#include <vector>

#include "levels/LevelClass.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Random;

class EnemyDraw {
 public:
  // Entries of the table being played (or of one played before), in the order requests
  // added them.
  std::vector<LeveledEnemyClass*> currentEnemeies;
  int proirety = 0;      // the priority group being served; 0 between spawns
  int randomChance = 0;  // the candidate drawn by the last spawn
  Ref<GameObject> enemy;  // the enemy being placed; empty between spawns

  void Collect(std::vector<LeveledEnemyClass>& table);
  LeveledEnemyClass& Draw(Random& random);
  // The spawn is over: no candidates, no group, nothing being placed.
  void Reset();
  // `played` is about to be replaced by a built level: a table still holding candidates
  // is kept, as the draw may still pick them.
  void Retire(LevelClass& played);

 private:
  std::list<std::vector<LeveledEnemyClass>> retiredTables_;
};

}  // namespace qm
