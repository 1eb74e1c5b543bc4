// LevelBanner: the banner that names each level as it starts, and the last wave.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class Text;

class LevelBanner {
 public:
  struct Wiring {
    Ref<Animator> levelTitleAnimator;  // its object shows the banner; "hide" hides it
    Ref<Text> levelTitleText;
  };

  void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
  void RemapReferences(const CloneMap& map);

  void Show(const std::string& text);
  void Hide();

  const Wiring& wiring() const { return wiring_; }

 private:
  Wiring wiring_;
};

}  // namespace qm
