// ResultsPanels: the two results panels of a round and the torn paper a shot head leaves.
// The panel opens on the side away from the head: the right one for a head at x 0 or less.
#pragma once

#include "platform/base/Math.h"
#include "platform/engine/GameObject.h"

namespace qm {

class GameOverScript;
class Scene;

class ResultsPanels {
 public:
  struct Wiring {
    Ref<GameOverScript> gameoverPanelLeft;
    Ref<GameOverScript> gameoverPanelRight;
    Ref<GameObject> paperHolePrefab;  // the torn-paper hole left where a shot head dies
  };

  void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
  void RemapReferences(const CloneMap& map);

  // Null (and logged) when the scene has no panel on that side.
  GameOverScript* Choose(bool headOnLeft) const;
  void TearPaper(Scene& scene, const Vec3& at) const;

  const Ref<GameOverScript>& gameoverPanelLeft() const { return wiring_.gameoverPanelLeft; }
  const Ref<GameOverScript>& gameoverPanelRight() const { return wiring_.gameoverPanelRight; }
  const Ref<GameObject>& paperHolePrefab() const { return wiring_.paperHolePrefab; }

 private:
  Wiring wiring_;
};

}  // namespace qm
