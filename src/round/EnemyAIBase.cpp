// EnemyAIBase: difficulty, the shared sounds and the aim angle.
#include "round/EnemyAIBase.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "round/AudioManager.h"
#include "round/GameManager.h"

namespace qm {

// Gives enemies their shared basics: a capped difficulty, random attack and walk sounds, and the
// angle between two points. Both sound methods go through PlayOneOf, which draws a clip and hands
// it to the game manager to play. A difficulty of 1.5 is stored, while 2.5 is above the limit of 2
// and leaves the current value as it is.
void EnemyAIBase::SetDifficulty(float level) {
  if (level <= kMaxDifficulty) difficulty = level;
}

void EnemyAIBase::PlayAttackSound() { PlayOneOf(attackSounds, "attack"); }

void EnemyAIBase::PlayWalkSound() { PlayOneOf(walkSounds, "walk"); }

void EnemyAIBase::PlayOneOf(const std::vector<ClipPtr>& clips, const char* listName) {
  if (clips.empty()) {
    // A template without sounds is a content mistake: said once, then the enemy stays quiet.
    static bool reported = false;
    if (!reported) Log::Warning("enemy \"", gameObject().name, "\" has no ", listName, " sounds to play");
    // The flag is shared by all enemies and both lists, so only the first empty list met is
    // reported.
    reported = true;
    return;
  }
  const ClipPtr& clip = clips[static_cast<size_t>(random().Range(0, static_cast<int>(clips.size())))];
  if (gameManager) gameManager->PlaySound(clip);
}

// Only x and y count. From (0, 0) to (1, 1) the angle is about 0.785, and equal points give 0.
float EnemyAIBase::AngleInRad(const Vec3& vec1, const Vec3& vec2) {
  return std::atan2(vec2.y - vec1.y, vec2.x - vec1.x);
}

// Aim and Celebrate are virtual, so a call by name reaches the override of the enemy's own kind.
const MethodTable* EnemyAIBase::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("Aim", &EnemyAIBase::Aim)
                                       .Add("Celebrate", &EnemyAIBase::Celebrate)
                                       .Add("PlayAttackSound", &EnemyAIBase::PlayAttackSound)
                                       .Add("PlayWalkSound", &EnemyAIBase::PlayWalkSound);
  return &table;
}

void EnemyAIBase::RemapReferences(const CloneMap& map) { map.RemapAll(bulletPrefab, enemyAnimator, bulletSpawnPoint); }

}  // namespace qm
