// AnimatorSystem: advances every enabled animator once a frame, in the engine's
// animate phase (after routines and scheduled calls, before late updates).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace qm {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;

  // Animators join in OnEnable and leave in OnDisable; one that joins during the
  // animate phase first moves in the next frame.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  size_t count() const;

  void Animate(float dt) override;

 private:
  std::vector<Animator*> animators_;  // in the order they joined; null where one left mid-phase
  bool animating_ = false;
};

}  // namespace qm
