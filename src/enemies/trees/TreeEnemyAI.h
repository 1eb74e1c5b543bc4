// The trees. Neither moves nor can be killed. The cannibal tree sleeps until the head
// comes near, wakes (a bonus for the player), bites when the head stays close and eats
// the head or a soldier, assault soldier or sniper that walks into its mouth. The vacuum
// tree starts sucking when the head comes near, attacks when the head is in its suction
// and swallows the head at its mouth; getting out of the suction while it attacks pays.
// Each tree is built from zones (children) that its animation switches through the
// relays of TreeZones.h; the zones' detectors call the operations here.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "round/EnemyAIBase.h"

namespace qm {

class PlayerControllerBase;
class TreeColliderEvents;
class VacuumColliderEvents;

class TreeEnemyAIBase : public EnemyAIBase {
 public:
  ClipPtr eatingSound;

 protected:
  PlayerControllerBase* Head() const;
  void Play(const ClipPtr& clip) const;
  void SetBool(const char* name, bool value);
  void SetTrigger(const char* name);
};

class TreeCanibalEnemyAI : public ComponentOf<TreeCanibalEnemyAI, TreeEnemyAIBase> {
 public:
  static constexpr Vec3 kWakeTextOffset{0.0f, 4.5f, 0.0f};
  // A tree that is the level's last enemy stays awake.
  static constexpr size_t kEnemiesToSleep = 2;

  Ref<TreeColliderEvents> colliders;
  ClipPtr sleepSound;

  void WakeUp();
  void Attack();
  void Sleep();
  void EatPlayer();
  void EatEnemy(EnemyAIBase* enemy);
  void PlaySleepSound();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

class TreeVacuumEnemyAIBase : public ComponentOf<TreeVacuumEnemyAIBase, TreeEnemyAIBase> {
 public:
  static constexpr float kEscapeBonusDelay = 0.5f;
  static constexpr Vec3 kEscapeTextOffset{0.0f, 4.0f, 0.0f};

  ClipPtr vacuumSound;
  Ref<VacuumColliderEvents> colliders;
  bool vacuum = false;
  bool isAttack = false;

  bool IsAttack() const { return isAttack; }
  void Vacuum();
  void Attack();
  void Idle();
  void EatPlayer();
  Routine GiveEscapeBonus();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
