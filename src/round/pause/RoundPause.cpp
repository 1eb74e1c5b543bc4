/*
 * Moves, shows and hides the pause panel and passes triggers to the button; each call skips a part
 * that is not wired, and none of them changes isPaused, which the calling code has to keep in
 * step.
 */
#include "round/pause/RoundPause.h"

#include "platform/animation/Animator.h"

namespace qm {
namespace {

// The panel opens on the head, but not off the left edge of the screen.
constexpr float kPausePanelMinX = -3.75f;
constexpr float kPausePanelShift = 7.0f;

}  // namespace

void RoundPause::RemapReferences(const CloneMap& map) { map.RemapAll(wiring_.pausePanel, wiring_.pauseButton); }

void RoundPause::ShowPanel() {
  if (wiring_.pausePanel) wiring_.pausePanel->SetActive(true);
}

void RoundPause::PlacePanel(const Vec3& head) {
  if (!wiring_.pausePanel) return;
  Vec3 at = head;
  // A head at x -5 puts the panel at x 2; a head at exactly -3.75 is not shifted.
  if (at.x < kPausePanelMinX) at.x += kPausePanelShift;
  wiring_.pausePanel->transform().SetPosition(at);
}

void RoundPause::HidePanel() {
  if (wiring_.pausePanel) wiring_.pausePanel->SetActive(false);
}

void RoundPause::HideButton() const {
  if (wiring_.pauseButton) wiring_.pauseButton->SetTrigger("out");
}

void RoundPause::ShowButton() const {
  if (wiring_.pauseButton) wiring_.pauseButton->SetTrigger("in");
}

}  // namespace qm
