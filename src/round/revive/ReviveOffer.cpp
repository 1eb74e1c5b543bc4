/*
 * Runs the offer as a chain of one-second coroutines that live on the round, with reviveTime as
 * the shared counter. Open starts the chain, and it ends by calling SkipRevive on the round. Grant
 * and Decline only change the offer's own state and hide the panel, so the chain has to be stopped
 * separately with StopCountdown.
 */
#include "round/revive/ReviveOffer.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "round/GameManager.h"

namespace qm {

void ReviveOffer::Wire(Wiring wiring, int minScore) {
  wiring_ = std::move(wiring);
  reviveTime = wiring_.reviveTime;
  minScore_ = minScore;
}

void ReviveOffer::RemapReferences(const CloneMap& map) {
  map.RemapAll(wiring_.revivePanel, wiring_.reviveTimerText, wiring_.reviveButton);
}

bool ReviveOffer::Offered(bool videoReady, int score, DeathType death) const {
  // A score equal to the minimum is enough.
  return videoReady && !reviveUsed && score >= minScore_ && death == DeathType::BulletHitDeath;
}

void ReviveOffer::Open(GameManager& round) {
  reviveTimerRoutine = round.StartCoroutine(CountdownStep(round));
  if (wiring_.revivePanel) wiring_.revivePanel->SetActive(true);
}

// From 5 the text goes to 4 after one second and to 0 after five; the skip comes one second later,
// so the 0 is seen.
Routine ReviveOffer::CountdownStep(GameManager& round) {
  co_await Wait(1.0);
  if (reviveTime > 0) {
    --reviveTime;
    if (wiring_.reviveTimerText) wiring_.reviveTimerText->text = std::to_string(reviveTime);
    // The stored id is replaced at each step so that StopCountdown reaches the step now waiting.
    reviveTimerRoutine = round.StartCoroutine(CountdownStep(round));
  } else {
    round.SkipRevive();
  }
}

void ReviveOffer::StopCountdown(Component& round) const { round.StopCoroutine(reviveTimerRoutine); }

void ReviveOffer::Grant() {
  reviveUsed = true;
  HidePanel();
}

void ReviveOffer::Decline() {
  if (wiring_.reviveButton) wiring_.reviveButton->interactable = false;
  HidePanel();
}

void ReviveOffer::HidePanel() const {
  if (!wiring_.revivePanel) return;
  if (Animator* animator = wiring_.revivePanel->GetComponentInChildren<Animator>(true)) animator->SetTrigger("hide");
}

}  // namespace qm
