// NotificationBanner: the round's banner for what a mystery box gave and for the inversion:
// an icon, a line of text (the box's effect, or the inversion's time left) and its entrance,
// replayed for every new notice.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class Image;
class Text;

class NotificationBanner {
 public:
  struct Wiring {
    Ref<Animator> mysteryBoxNotificationAnimator;  // trigger "hide"; activating it replays the entrance
    Ref<Image> mysteryBoxItemImage;
    Ref<Text> mysteryBoxItemText;
  };

  void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
  void RemapReferences(const CloneMap& map);

  void Show(const std::string& iconSprite);
  void Hide();
  void SetText(const std::string& text);

  const Wiring& wiring() const { return wiring_; }

 private:
  Wiring wiring_;
};

}  // namespace qm
