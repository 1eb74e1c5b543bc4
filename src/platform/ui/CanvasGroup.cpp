/*
 * Combines the CanvasGroups on an object and its ancestors into one alpha, one interaction flag
 * and one raycast flag. The three queries share a single upward walk and recompute on each call,
 * so nothing is cached; with no enabled group they give 1, true and true.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace qm {
namespace {

// Visits the enabled groups from the object upwards until one ignores its parents.
template <typename Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      // A disabled group is skipped entirely, including its ignoreParentGroups.
      if (!group->enabled()) continue;
      visit(*group);
      // The walk stops only after this object's remaining groups are visited, so the group that
      // ignores its parents still counts, as do its siblings.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1.0f;
  // Two nested groups at 0.5 give 0.25.
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allows = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { allows = allows && g.interactable; });
  return allows;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
  bool blocks = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace qm
