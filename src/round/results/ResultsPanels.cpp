/*
 * Picks one of the wired panels and places the paper hole; a missing panel is logged as an error,
 * while a missing hole prefab is passed over silently.
 */
#include "round/results/ResultsPanels.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "round/results/GameOverScript.h"

namespace qm {

void ResultsPanels::RemapReferences(const CloneMap& map) {
  map.RemapAll(wiring_.gameoverPanelLeft, wiring_.gameoverPanelRight, wiring_.paperHolePrefab);
}

// There is no fallback to the other side, so the caller must handle null.
GameOverScript* ResultsPanels::Choose(bool headOnLeft) const {
  GameOverScript* panel = headOnLeft ? wiring_.gameoverPanelRight.get() : wiring_.gameoverPanelLeft.get();
  if (!panel) Log::Error("round: no results panel for the ", headOnLeft ? "right" : "left", " side");
  return panel;
}

void ResultsPanels::TearPaper(Scene& scene, const Vec3& at) const {
  if (wiring_.paperHolePrefab) scene.Instantiate(*wiring_.paperHolePrefab, at, IdentityRotation());
}

}  // namespace qm
