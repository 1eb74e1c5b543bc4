// EnemyAIBase: what every enemy of a level has in common. The level manager creates an
// enemy from its kind's template, hands it the round controller, its kind and its
// difficulty, keeps it in the level's list, turns it with the inversion and finally
// marks it dead and removes it. The enemy kinds derive from this class and override the
// operations their behaviour needs.
#pragma once

#include <vector>

#include "core/Enumerations.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Math.h"
#include "platform/audio/AudioClip.h"

namespace qm {

class Animator;
class GameManager;

class EnemyAIBase : public Component {
 public:
  // Values above this are what a late level would ask for; the enemy then keeps the
  // difficulty its template came with.
  static constexpr float kMaxDifficulty = 2.0f;

  Ref<GameManager> gameManager;  // set by the level manager right after creation
  Ref<GameObject> bulletPrefab;  // the projectile template (the sniper's shot object)
  Ref<Animator> enemyAnimator;   // trigger "Destroy" when the level manager removes it
  bool isDead = false;
  EnemyTypes enemyType = EnemyTypes::Soldior;  // set by the level manager
  float reverseMult = 1.0f;
  float difficulty = 1.0f;
  Ref<GameObject> bulletSpawnPoint;  // the muzzle: shots start here and aim from here
  bool currentDirection = false;     // true: facing right
  std::vector<ClipPtr> attackSounds;
  std::vector<ClipPtr> walkSounds;
  ClipPtr danceSound;

  bool IsDead() const { return isDead; }
  void IsDead(bool value) { isDead = value; }

  virtual void Aim() {}
  // The world turned upside down, and back.
  virtual void Reverse() {}
  virtual void RemoveReverse() {}
  // One of this enemy's shots hit the head.
  virtual void Celebrate() {}
  // `level` is the level manager's currentLevel / 6 + 1.
  virtual void SetDifficulty(float level);

  // One clip drawn from the list, through the round's audio manager.
  void PlayAttackSound();
  void PlayWalkSound();

  // atan2 of the step from vec1 to vec2, in radians.
  static float AngleInRad(const Vec3& vec1, const Vec3& vec2);

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void PlayOneOf(const std::vector<ClipPtr>& clips, const char* listName);
};

}  // namespace qm
