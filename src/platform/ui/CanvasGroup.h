// CanvasGroup: fades and locks a whole branch of widgets. The alphas of the groups on
// a widget and its ancestors multiply; a group that is not interactable makes every
// widget below it inert, and one that does not block raycasts lets touches pass through
// its branch to whatever is underneath. A group that ignores parent groups starts afresh.
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1

  // What the enabled groups on an object and above it amount to.
  static float AlphaOf(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool BlocksRaycasts(const GameObject& object);

 private:
  float alpha_ = 1.0f;
};

}  // namespace qm
