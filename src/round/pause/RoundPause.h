// RoundPause: the pause panel and the pause button. The panel opens on the head, shifted
// clear of the screen's left edge; the button leaves while the round is stopped (paused,
// in the catalogue, dead) and comes back when it goes on.
#pragma once

#include "platform/base/Math.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;

class RoundPause {
 public:
  struct Wiring {
    Ref<GameObject> pausePanel;
    Ref<Animator> pauseButton;  // triggers "out", "in"
  };

  void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
  void RemapReferences(const CloneMap& map);

  bool isPaused = false;  // the pause panel is up

  void ShowPanel();
  void PlacePanel(const Vec3& head);
  void HidePanel();
  void HideButton() const;
  void ShowButton() const;

  const Ref<GameObject>& pausePanel() const { return wiring_.pausePanel; }
  const Ref<Animator>& pauseButton() const { return wiring_.pauseButton; }

 private:
  Wiring wiring_;
};

}  // namespace qm
