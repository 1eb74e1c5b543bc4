// CreditsManager: the credits scene. The list scrolls down by itself from the top; a
// touch (or a mouse press) stops it, and it goes on four seconds after the last release,
// from where the player left it. At the bottom it stops for good. Escape goes back to
// the menu behind the curtain.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class ScrollRect;

class CreditsManager : public ComponentOf<CreditsManager> {
 public:
  static constexpr float kScrollSpeed = 0.075f;  // of the list per second
  static constexpr float kStartDelay = 1.5f;
  static constexpr float kResumeDelay = 4.0f;

  Ref<Animator> loadingImage;
  Ref<ScrollRect> creditScroll;
  bool autoMove = false;
  std::string website;  // the maker's site, opened by VisitWebsite

  void GoToMainMenu();
  void VisitWebsite();
  void resetAutoMove();

  void OnEnable() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine LoadMenu();
};

}  // namespace qm
