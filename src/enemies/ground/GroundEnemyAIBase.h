// GroundEnemyAIBase: a soldier on the ground line. It patrols left and right, brakes,
// turns towards the head, aims, shoots, and dances when one of its shots hit the head.
// The plain soldier is this class itself; the other ground kinds change how they aim
// and what a shot is.
#pragma once

#include "round/EnemyAIBase.h"
#include "platform/base/Math.h"

namespace qm {

class AudioSource;
class LevelManager;
class Random;

class GroundEnemyAIBase : public ComponentOf<GroundEnemyAIBase, EnemyAIBase> {
 public:
  static constexpr float kFieldEdge = 8.5f;      // patrol targets stay within ±this
  static constexpr float kStepPerFrame = 0.05f;  // walking: runSpeed × this units per frame
  static constexpr float kBrakeDistance = 1.5f;
  static constexpr float kStopDistance = 1.25f;  // without a braking animation
  static constexpr float kBrakeTime = 0.5f;
  static constexpr float kFlipTime = 1.0f;
  static constexpr float kTurnToAimTime = 0.8f;  // times reverseMult
  static constexpr float kMinShootDelay = 0.6f;
  // Used when the enemy has no level manager to ask.
  static constexpr float kDefaultReverseRunSpeedMult = 2.5f;
  static constexpr float kDefaultReverseShootDelayMult = 0.5f;

  bool isRun = false;
  bool isAim = false;
  bool isIdle = true;
  bool isCelebrating = false;
  Vec3 targetPosition{0.0f, 0.0f, 0.0f};
  float runSpeed = 1.0f;
  float shootDelay = 1.65f;
  bool hasStopAnim = true;
  bool isStopBegan = false;
  Quat aimDirection = IdentityRotation();
  bool direction = false;
  float maxDistanceToWalk = 3.0f;
  Ref<AudioSource> myAudioSource;
  float aimAngle = 0.0f;  // the last aim, in [0, 360): above 180 the head is to the right

  // "Shoot Direction" for an aim angle: 6 nearly vertical .. 1 nearly horizontal; -1 when
  // the head is below the muzzle's horizon (the band is left as it was).
  static int ShootDirectionFor(float z);
  // Where a patrol walk goes from x: `side` 0 asks for left, 1 for right.
  static float PatrolTarget(float x, int side, float maxDistance, Random& random);
  // The aim angle from the muzzle to the head, in [0, 360).
  static float AimAngle(const Vec3& head, const Vec3& muzzle);

  void Aim() override;
  void Reverse() override;
  void RemoveReverse() override;
  void Celebrate() override;

  virtual Routine GoAim(float delay);
  virtual Routine Shoot();
  virtual void Shoot(const Quat& shotDirection);

  void Run();
  void GoRun();
  void BeginStop();
  void StopRunning();

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  Vec3 MuzzlePosition() const;
  // A projectile from the template at the muzzle, aimed along `shotDirection`.
  GameObject* FireProjectile(const Quat& shotDirection);
  void SetShootDirection(int value);
  void Trigger(const char* name);
  void StartPatrol();
  void StartFinishShooting();
  LevelManager* levelManager() const;
  // The level manager's inversion factors.
  float ReverseRunSpeedMult() const;
  float ReverseShootDelayMult() const;
  Routine NewTarget();
  Routine FinishShooting();
  Routine StopCelebrate(float seconds);

 private:
  RoutineId patrol_;
};

}  // namespace qm
