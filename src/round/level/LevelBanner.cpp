#include "round/level/LevelBanner.h"

#include "platform/animation/Animator.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void LevelBanner::RemapReferences(const CloneMap& map) {
  map.RemapAll(wiring_.levelTitleAnimator, wiring_.levelTitleText);
}

void LevelBanner::Show(const std::string& text) {
  if (wiring_.levelTitleText) wiring_.levelTitleText->text = text;
  if (wiring_.levelTitleAnimator) wiring_.levelTitleAnimator->gameObject().SetActive(true);
}

void LevelBanner::Hide() {
  // A banner already gone must not keep the trigger: the next one would leave at once.
  Animator* banner = wiring_.levelTitleAnimator.get();
  if (banner && banner->gameObject().activeInHierarchy()) banner->SetTrigger("hide");
}

}  // namespace qm
