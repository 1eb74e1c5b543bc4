#include "round/hud/NotificationBanner.h"

#include "platform/animation/Animator.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/hud/ReplayEntrance.h"

namespace qm {

void NotificationBanner::RemapReferences(const CloneMap& map) {
  map.RemapAll(wiring_.mysteryBoxNotificationAnimator, wiring_.mysteryBoxItemImage, wiring_.mysteryBoxItemText);
}

void NotificationBanner::Show(const std::string& iconSprite) {
  if (wiring_.mysteryBoxItemImage) wiring_.mysteryBoxItemImage->sprite = iconSprite;
  if (wiring_.mysteryBoxNotificationAnimator) ReplayEntrance(wiring_.mysteryBoxNotificationAnimator->gameObject());
}

void NotificationBanner::Hide() {
  // A banner already gone has nothing to hide; a trigger kept for later would hide the
  // next banner the moment it appears.
  Animator* banner = wiring_.mysteryBoxNotificationAnimator.get();
  if (banner && banner->gameObject().activeInHierarchy()) banner->SetTrigger("hide");
}

void NotificationBanner::SetText(const std::string& text) {
  if (wiring_.mysteryBoxItemText) wiring_.mysteryBoxItemText->text = text;
}

}  // namespace qm
