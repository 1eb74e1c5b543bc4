// HazardSpawnPoints: where a level's clouds and trees stand. Each level uses the first three
// cloud points and the first four tree plots; a placed cloud or tree takes its point for the
// rest of the level, near it but not on it. A fourth cloud or fifth tree in one level is
// refused.
#pragma once

#include <vector>

#include "core/Enumerations.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Random;

class HazardSpawnPoints {
 public:
  struct Wiring {
    std::vector<Ref<GameObject>> cloudSpawnPoints;
    std::vector<Ref<GameObject>> treeSpawnPoints;
  };

  void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
  void RemapReferences(const CloneMap& map);

  std::vector<Ref<GameObject>> cloudSpawnInLevel;  // points still free in this level
  std::vector<Ref<GameObject>> treeSpawnInLevel;
  int cloudRange = 0;  // the point drawn for the cloud or tree being placed
  int treeRange = 0;
  int cloudCount = 0;  // placed in this level
  int treeCount = 0;

  // A new level: every point free again.
  void Refill();
  // Draws the point for the next cloud or tree; false when the level may have no more.
  bool DrawCloudPoint(Random& random);
  bool DrawTreePoint(Random& random);
  // Puts the new cloud or tree by its drawn point and takes the point.
  void PlaceCloud(GameObject& cloud, Random& random);
  void PlaceTree(GameObject& tree, EnemyTypes kind, Random& random);

  const Wiring& wiring() const { return wiring_; }

 private:
  Wiring wiring_;
};

}  // namespace qm
