// CloudAIBase: a thunder cloud. It hangs high over a cloud spawn point, strikes lightning
// a fixed number of times and dissolves. Its lightning hurts the head and kills the ground
// enemies it touches, for points; bumping its body pays a little and arms a long thunder.
// The cloud is built from zones (children) switched by its animation through
// CloudClloiderEvents; each zone's CloudColliderManager reacts to what touches it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "round/EnemyAIBase.h"

namespace qm {

class Collider2D;
struct Collision2D;

class CloudAIBase : public ComponentOf<CloudAIBase, EnemyAIBase> {
 public:
  static constexpr int kNormalThunder = 1;
  static constexpr int kLongThunder = 2;

  int thunderTimer = 3;  // seconds before the first strike and between strikes
  int maxThunder = 2;
  int thunderCount = 0;

  void ToThunder();
  void LongThunder();
  void SetAttackType(int attackType);

  void Start() override;
  const MethodTable* Methods() const override;
};

// The relay on the cloud's animated object.
class CloudClloiderEvents : public ComponentOf<CloudClloiderEvents> {
 public:
  Ref<GameObject> cloudBodyCollider;
  Ref<GameObject> thunderCollider;
  Ref<GameObject> longThunderCollider;
  Ref<CloudAIBase> cloud;

  void TrunONcloudBodyCollider();
  void TrunONthunderCollider();
  void TurnOnlongThunderCollider();
  void TurnOffAllColliders();
  void LongThunderFinish();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override {
    map.RemapAll(cloudBodyCollider, thunderCollider, longThunderCollider, cloud);
  }

 private:
  // A zone switched on strikes afresh: it may kill one enemy again.
  static void SwitchOn(GameObject* zone);
};

// On each zone of a cloud: lightning kills the ground enemy it touches first; the head
// bumping the body arms a long thunder.
class CloudColliderManager : public ComponentOf<CloudColliderManager> {
 public:
  enum class TriggerType { Body, Thunder, LongThunder };

  TriggerType triggerType = TriggerType::Body;
  Ref<CloudAIBase> cloud;
  bool isHit = false;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(cloud); }
};

}  // namespace qm
