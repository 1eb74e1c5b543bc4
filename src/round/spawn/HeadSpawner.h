// HeadSpawner: brings the selected head into the round at (0, 5, 0) from its template,
// wires it to the round, its hearts and the follow camera, and brings in its follower (the
// head's own item manager does that when it has one). At the game over the follower is
// drawn over the results, and the hearts leave with the rest of the round's instruments.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace qm {

class CameraController;
class CharacterItemManagerBase;
class EnergyBarController;
class GameManager;
class PlayerControllerBase;

class HeadSpawner {
 public:
  struct Wiring {
    std::vector<Ref<GameObject>> playerPrefabs;  // one head template per CharacterNames value
    Ref<EnergyBarController> energyBarController;  // may be absent
    Ref<CameraController> cameraController;
  };

  void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
  void RemapReferences(const CloneMap& map);

  // Sets the round's playerController; a broken choice falls back to the first template.
  void Spawn(GameManager& round);
  void DrawFollowerOverResults();
  void HideHearts();

  const Wiring& wiring() const { return wiring_; }

 private:
  const GameObject* ChosenTemplate() const;
  void SpawnSelectedFollower(PlayerControllerBase& head);

  Wiring wiring_;
  Ref<GameObject> follower_;  // a head without an item manager: the follower brought in here
  Ref<CharacterItemManagerBase> headItems_;
};

}  // namespace qm
