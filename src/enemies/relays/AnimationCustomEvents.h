// AnimationCustomEvents: the general relay animations call: destroy or hide objects, put
// a detached object back in its holder, and pass hits and death on to the eyes and the
// head's animators.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;

class AnimationCustomEvents : public ComponentOf<AnimationCustomEvents> {
 public:
  Ref<GameObject> objectToDestroy;
  Ref<GameObject> objectToDeactive;
  std::vector<Ref<GameObject>> objectsToDeactive;
  Ref<GameObject> newParent;
  Ref<Animator> eyesAnimator;
  Ref<Animator> playerAnimator;

  void DestroyObject();
  void DestroyOtherObject();
  void HitEye();
  void DieEye();
  void SetHitState1();
  void SetHitState2();
  void DeactiveObject();
  void DeactiveAndChangeParent();
  void DeactiveObjects();
  void DisableAnimator();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
