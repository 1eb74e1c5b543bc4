// The small animation relays.
#include "enemies/relays/SmallRelays.h"

#include "round/EnemyAIBase.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace qm {

// Holds small components that an animation or a Start call sets off, each independent of the
// others. Most pass a call straight on to a referenced object and do nothing when that reference
// is empty. The sprite swapper alone carries state from frame to frame: selectedSprite is the
// wanted sprite, and LateUpdate compares it with oldFrame to decide whether to touch the renderer.
void EnemyAnimFlip::Flip() { transform().localScale.x = -transform().localScale.x; }

void EnemyAnimFlip::FlipOther() {
  if (!otherTransform) return;
  // Taken by reference so that the sign change lands in the other object's transform and not in a
  // copy. Two calls restore the first facing: 1, -1, 1.
  Vec3& scale = otherTransform->transform().localScale;
  scale.x = -scale.x;
}

const MethodTable* EnemyAnimFlip::Methods() const {
  static const MethodTable table =
      MethodTable().Add("Flip", &EnemyAnimFlip::Flip).Add("FlipOther", &EnemyAnimFlip::FlipOther);
  return &table;
}

void EnemyAnimSounds::PlayWalkSound() {
  if (enemyBaseClass) enemyBaseClass->PlayWalkSound();
}

const MethodTable* EnemyAnimSounds::Methods() const {
  static const MethodTable table = MethodTable().Add("PlayWalkSound", &EnemyAnimSounds::PlayWalkSound);
  return &table;
}

void EnemyAnimSounds::RemapReferences(const CloneMap& map) { map.RemapAll(enemyBaseClass); }

void SpriteAnimatorScript::Initialize() {
  // Replaces whatever renderer was set before with the one on this same object, so the two
  // components belong together.
  spriteRendere = gameObject().GetComponent<SpriteRenderer>();
  currentFrame = selectedSprite;
}

void SpriteAnimatorScript::SetSprite(int index) {
  // The negative test comes first, since -1 cast to size_t would be a huge number. With three
  // sprites, 0 to 2 are accepted, and 3 logs a warning and leaves the current sprite alone.
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
    Log::Warning("\"", gameObject().name, "\" has no sprite ", index, " to show");
    return;
  }
  selectedSprite = sprites[static_cast<size_t>(index)];
  currentFrame = selectedSprite;
  // Shows the sprite at once, without waiting for LateUpdate. That still sees a difference from
  // oldFrame and writes the same sprite once more.
  if (spriteRendere) spriteRendere->sprite = selectedSprite;
}

void SpriteAnimatorScript::ForceSprite(int /*index*/) {
  Log::Info("Force Sprite");
  selectedSprite.clear();
}

void SpriteAnimatorScript::LateUpdate() {
  if (selectedSprite == oldFrame) return;
  // Remembered even when there is no renderer, so a renderer that turns up later gets nothing from
  // here until selectedSprite changes again.
  oldFrame = selectedSprite;
  if (spriteRendere) spriteRendere->sprite = selectedSprite;
}

const MethodTable* SpriteAnimatorScript::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("Initialize", &SpriteAnimatorScript::Initialize)
                                       .Add("SetSprite", &SpriteAnimatorScript::SetSprite)
                                       .Add("ForceSprite", &SpriteAnimatorScript::ForceSprite);
  return &table;
}

void SpriteAnimatorScript::RemapReferences(const CloneMap& map) { map.RemapAll(spriteRendere); }

// Without autoDestroy the object stays until one of the two named operations is called.
void Destroy::Start() {
  if (autoDestroy) DestroyThisObject();
}

// A negative delay counts as none: -2 gives 0, while 0.5 is passed on as it is.
void Destroy::DestroyAfterDelay(GameObject& object) { engine().Destroy(object, delay > 0.0f ? delay : 0.0f); }

void Destroy::DestroyThisObject() { DestroyAfterDelay(gameObject()); }

void Destroy::DestroyParentObject() {
  // An object at the top of the hierarchy has no parent, and the call then does nothing.
  if (GameObject* parent = gameObject().parent()) DestroyAfterDelay(*parent);
}

const MethodTable* Destroy::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("DestroyThisObject", &Destroy::DestroyThisObject)
                                       .Add("DestroyParentObject", &Destroy::DestroyParentObject);
  return &table;
}

void StartAnimation::StartSleepAnim() {
  if (tree1HeadAnimator) tree1HeadAnimator->SetTrigger("Sleep");
}

void StartAnimation::PlaySleepSound() {
  // The live tree comes first, and the catalogue view is asked only when there is no tree, so one
  // call never sends both messages. The two answer to different operation names.
  if (TreeAI) TreeAI->gameObject().SendMessage("PlaySleepSound"_message);
  else if (treeCatalog) treeCatalog->gameObject().SendMessage("PlayOtherSound"_message);
}

const MethodTable* StartAnimation::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("StartSleepAnim", &StartAnimation::StartSleepAnim)
                                       .Add("PlaySleepSound", &StartAnimation::PlaySleepSound);
  return &table;
}

void StartAnimation::RemapReferences(const CloneMap& map) { map.RemapAll(TreeAI, treeCatalog, tree1HeadAnimator); }

}  // namespace qm
