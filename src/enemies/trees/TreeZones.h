// The trees' zones: a detector on each zone (it knows its role and its tree) and the
// relays that the trees' animations call to switch the zones on and off.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

// The names below are forward-declared because this header uses them just inside Ref fields and as
// reference parameters, which keeps the collider and tree headers out of its includers.
class Collider2D;
class TreeCanibalEnemyAI;
class TreeVacuumEnemyAIBase;

// One class serves three zone roles. Each instance holds its own triggerType and its own reference
// to the tree, so a tree with several zones needs a detector configured on each.
class TreeCanibalCollisionDetection : public ComponentOf<TreeCanibalCollisionDetection> {
 public:
  // Wakeup is also the default of triggerType below, so a detector whose role is not set acts as a
  // wake-up zone rather than as an inert one.
  enum class TriggerType { Wakeup, Attack, Eat };
  static constexpr float kWakeUpDelay = 1.0f;
  static constexpr float kAttackDelay = 1.0f;
  static constexpr float kSleepDelay = 3.0f;
  static constexpr float kEatingPause = 2.0f;
  static constexpr Vec3 kEatTextOffset{0.0f, 1.0f, 0.0f};

  TriggerType triggerType = TriggerType::Wakeup;
  Ref<TreeCanibalEnemyAI> tree;
  // Belongs to this detector instance alone; detectors on the tree's other zones have their own
  // copy and do not see it change.
  bool isEating = false;

  void WakeUp();
  void Attack();
  void Sleep();
  // Clears the flag and nothing else, so calling it twice, or when no meal is under way, does no
  // harm.
  void StopEating() { isEating = false; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void HeadEnters(GameObject& head);
  void EnemyEnters(GameObject& enemy);
};

// The spelling varies between relays (TrunON, TrunOff, and TurnOn in the vacuum tree's class), so
// copy each name exactly.
class TreeColliderEvents : public ComponentOf<TreeColliderEvents> {
 public:
  Ref<GameObject> WakeUpCollider;
  Ref<GameObject> AttackCollider;
  Ref<GameObject> EatingCollider;

  void TrunONWakeUpCollider();
  void TrunONAttackCollider();
  void TrunONEatingCollider();
  void TrunOffColliders();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

class TreeVacuumColliderDetection : public ComponentOf<TreeVacuumColliderDetection> {
 public:
  enum class TriggerType { Aim, Vacuum, Eat };
  // The vacuum and attack delays are half the cannibal tree's (0.5 against 1.0), while the idle
  // delay equals its sleep delay of 3.0. Both classes declare a kAttackDelay, and changing one
  // leaves the other as it is.
  static constexpr float kVacuumDelay = 0.5f;
  static constexpr float kAttackDelay = 0.5f;
  static constexpr float kIdleDelay = 3.0f;

  TriggerType triggerType = TriggerType::Aim;
  Ref<TreeVacuumEnemyAIBase> tree;

  void Vacuum();
  void Attack();
  void Idle();

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

class VacuumColliderEvents : public ComponentOf<VacuumColliderEvents> {
 public:
  Ref<GameObject> vacuumCollider;
  Ref<GameObject> toAimCollider;
  Ref<GameObject> eatCollider;

  void TrunONVacuumCollider();
  void TrunONEatCollider();
  void TurnOnAimCollider();
  void TurnOffAllColliders();
  void TrunOffVacuumCollider();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
