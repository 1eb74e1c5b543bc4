// AirForceEnemyAI: the aircraft. It crosses the sky from right to left, lets go of up to
// two rockets at random points of its way, drops one mystery box, and leaves at the left
// edge. Nothing can bring it down: shots, lightning and the head only make it wobble.
#pragma once

#include <vector>

#include "round/EnemyAIBase.h"

namespace qm {

class AirPlaneRocket;
class Collider2D;

class AirForceEnemyAI : public ComponentOf<AirForceEnemyAI, EnemyAIBase> {
 public:
  static constexpr float kLeaveX = -17.0f;
  static constexpr float kSecondRocketMin = -1.0f;
  static constexpr float kSecondRocketMax = 1.65f;
  // Rockets: [0, 3); the box at [6, -6), the first rocket at [7, 2) (whole numbers).
  static constexpr int kRocketCountEnd = 3;
  static constexpr int kDeliveryFirst = 6;
  static constexpr int kDeliverySecond = -6;
  static constexpr int kFireFirst = 7;
  static constexpr int kFireSecond = 2;

  int rocketCount = 0;
  std::vector<Ref<GameObject>> rocketSpawnPoints;  // launch points 0 and 1
  std::vector<Ref<AirPlaneRocket>> rocketScripts;
  float firePosition = 0.0f;
  bool isDelivered = false;
  float deliveryPosition = 0.0f;
  Ref<GameObject> mysteryBoxPrefab;  // a LootScript template
  float speed = 1.0f;                // units per second
  int currentMissile = 0;

  void Shoot();
  void Delivery();
  // Leaves the field: removed at once through the level manager.
  void Destroy();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void LoadRocket(size_t point, int missileType);
  void Trigger(const char* name);
};

}  // namespace qm
