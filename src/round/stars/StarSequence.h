// StarSequence: the one star of a level on the field at a time. Each is placed at a random
// spot of the field and told how many stars the level still holds (it shows the number);
// a collected star is counted and taken away.
#pragma once

#include "platform/engine/GameObject.h"

namespace qm {

class Engine;
class GameManager;
class Random;
class Scene;

class StarSequence {
 public:
  struct Wiring {
    Ref<GameObject> starPrefab;
    Ref<GameObject> pointIndicator;  // the off-screen arrow handed to every new star
  };

  void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
  void RemapReferences(const CloneMap& map);

  Ref<GameObject> Star;  // the star now on the field
  int starRemoved = 0;   // stars collected in this level

  // The next star of a level of `starCount` stars, wired to `round`.
  void Spawn(Scene& scene, Random& random, const Ref<GameManager>& round, int starCount);
  // The star was collected: counted and destroyed.
  void Remove(Engine& engine);
  void Destroy(Engine& engine) const;

  const Wiring& wiring() const { return wiring_; }

 private:
  Wiring wiring_;
};

}  // namespace qm
