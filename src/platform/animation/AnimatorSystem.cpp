#include "platform/animation/AnimatorSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/animation/Animator.h"

namespace qm {

void AnimatorSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  const auto found = std::find(animators_.begin(), animators_.end(), &animator);
  if (found == animators_.end()) return;
  if (animating_) {
    *found = nullptr;  // the phase is walking the list; it compacts afterwards
  } else {
    animators_.erase(found);
  }
}

size_t AnimatorSystem::count() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a; }));
}

void AnimatorSystem::Animate(float dt) {
  animating_ = true;
  const float realDt = engine().time.unscaledDeltaTime;
  // Index loop: an event may enable an animator, which joins at the end of the list.
  const size_t joined = animators_.size();
  for (size_t i = 0; i < joined; ++i)
    if (Animator* animator = animators_[i]) animator->Update(animator->unscaledTime ? realDt : dt);
  animating_ = false;
  animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
}

}  // namespace qm
