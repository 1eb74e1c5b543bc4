// TrackBindings: which object (and sprite renderer) each track of the playing clip
// drives, looked up once when a state starts rather than every frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/animation/AnimationClip.h"

namespace qm {

class GameObject;
class SpriteRenderer;

class TrackBindings {
 public:
  using Warn = std::function<void(const std::string&)>;

  // Finds each track's target below `owner`; a missing one is reported and its track skipped.
  void Bind(GameObject& owner, const AnimationClip& clip, const Warn& warn);
  // Writes every track's value at `time` (seconds into the clip) to its target.
  void Apply(const AnimationClip& clip, double time) const;

 private:
  struct Binding {
    Ref<GameObject> object;
    Ref<SpriteRenderer> renderer;  // colour and sprite tracks
  };
  void ApplyTrack(const AnimationTrack& track, const Binding& binding, double time) const;

  std::vector<Binding> bindings_;
};

}  // namespace qm
