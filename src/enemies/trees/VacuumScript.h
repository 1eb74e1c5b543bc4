// VacuumScript: a zone that tells the head which kind of air it is in. A wind zone (the
// mystery box's gust, or the level's own wind) blows the head along the zone's x axis for
// a few seconds and then dies down; a vacuum zone (a vacuum tree's suction) marks where
// the suction pulls from. What the head does about it is its own controller's business.
#pragma once

#include "core/Enumerations.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "round/EnemyAIBase.h"

namespace qm {

class Animator;
class AudioSource;
class Collider2D;
class PlayerControllerBase;

class VacuumScript : public ComponentOf<VacuumScript> {
 public:
  Ref<PlayerControllerBase> player;  // the head while it is inside
  ZoneType zoneType = ZoneType::Normal;
  float lifeTime = 3.0f;
  Ref<Animator> myAnimator;  // trigger "Destroy"; its animation removes the zone
  Ref<AudioSource> myAudioSource;
  ClipPtr windSound;

  void DestroyMe();

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  // A zone that goes away with the head inside lets go of it.
  void OnDisable() override { LetGo(); }
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void LetGo();
};

// The level's wind as its list of enemies knows it: a gust that counts as one enemy until
// it dies down; its VacuumScript blows. The level puts it on the ground line; it rises to
// where the head flies and blows left or right.
class WindEnemyAI : public ComponentOf<WindEnemyAI, EnemyAIBase> {
 public:
  static constexpr float kLowest = 3.0f;
  static constexpr float kHighest = 8.0f;

  void Start() override;
};

}  // namespace qm
