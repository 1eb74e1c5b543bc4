// MainMenuButton: a button of the menu's paper set, pressed through its collider by a ray
// from the pointer. Its object's name says what it does ("Go Button", "Spinner Button",
// ...). A press that travels more than 10 pixels is a drag of the view, not a press;
// while any panel is open the set's buttons do nothing.
#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/engine/Component.h"

namespace qm {

class MainMenuManager;

class MainMenuButton : public ComponentOf<MainMenuButton> {
 public:
  static constexpr float kDragPixels = 10.0f;
  static constexpr float kLoadDelay = 0.5f;

  Ref<MainMenuManager> mainMenuManager;
  bool isDrag = false;
  Vec3 prevPosition{0.0f};

  void OnMouseDown();
  void OnMouseDrag();
  void OnMouseUpAsButton();
  // The button's action as a release over it would run it (the keyboard's Enter too).
  void Press();
  Routine LoadScene(std::string scene);
  // "Go Button": the tutorial before the first round, a round after it.
  std::string GoTarget() const;

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Vec3 PointerPosition() const;
  bool PressedByKeys() const;

  bool keyPress_ = false;  // the arrow keys' stand-in finger landed here: no press
};

}  // namespace qm
