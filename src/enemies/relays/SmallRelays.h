// The small animation relays: mirror a sprite, play an enemy's step sound, swap sprites,
// destroy an object after a delay, and the sleeping tree's moments.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class EnemyAIBase;
class SpriteRenderer;

class EnemyAnimFlip : public ComponentOf<EnemyAnimFlip> {
 public:
  Ref<GameObject> otherTransform;

  void Flip();
  void FlipOther();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(otherTransform); }
};

class EnemyAnimSounds : public ComponentOf<EnemyAnimSounds> {
 public:
  Ref<EnemyAIBase> enemyBaseClass;

  void PlayWalkSound();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

// Animations change the sprite by setting selectedSprite; the renderer is touched only
// when it changed since the last frame.
class SpriteAnimatorScript : public ComponentOf<SpriteAnimatorScript> {
 public:
  std::vector<std::string> sprites;
  Ref<SpriteRenderer> spriteRendere;
  std::string selectedSprite, oldFrame, currentFrame;

  SpriteRenderer* SpriteRendere() const { return spriteRendere.get(); }
  void Initialize();
  void SetSprite(int index);
  void ForceSprite(int index);

  void Start() override { Initialize(); }
  void LateUpdate() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

class Destroy : public ComponentOf<Destroy> {
 public:
  float delay = 0.0f;
  bool autoDestroy = false;

  void DestroyThisObject();
  void DestroyParentObject();

  void Start() override;
  const MethodTable* Methods() const override;

 private:
  void DestroyAfterDelay(GameObject& object);
};

// The tree and its catalogue view are reached by operation name: the trees are their own kind.
class StartAnimation : public ComponentOf<StartAnimation> {
 public:
  Ref<Component> TreeAI;        // PlaySleepSound()
  Ref<Component> treeCatalog;   // PlayOtherSound()
  Ref<Animator> tree1HeadAnimator;

  void StartSleepAnim();
  void PlaySleepSound();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
