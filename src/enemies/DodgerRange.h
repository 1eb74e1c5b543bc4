// DodgerRange: the dodger's firing range. From a random spot on the ground it shoots a bullet
// at the bird every so often, so every control scheme has something to dodge.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class DodgerRange : public ComponentOf<DodgerRange> {
 public:
  Ref<GameObject> bulletPrefab;
  Ref<GameObject> target;
  float interval = 1.2f;       // seconds between shots
  float fieldHalfWidth = 9.0f;  // shots rise from anywhere between -this and this
  float difficulty = 1.0f;

  void Update() override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(bulletPrefab, target); }

 private:
  void Shoot();
  float untilNext_ = 1.0f;
};

}  // namespace qm
