// MenuFocus: driving a screen without a mouse. The arrow keys (a game controller's pad)
// or Tab move a visible marker over the screen's buttons, Enter (the pad's A) presses the
// one it marks: a button of the menu's paper set, a button of a panel, or a switch. The set's focus
// rests while a panel is open; a panel's own focus lives on the panel, so it works only
// while the panel is shown.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace qm {

class MainMenuManager;

class MenuFocus : public ComponentOf<MenuFocus> {
 public:
  std::vector<Ref<GameObject>> items;  // in the order the keys walk them
  Ref<GameObject> marker;              // moved onto the focused item
  Ref<MainMenuManager> inertWhilePanelsOpen;  // the set's focus: rests while a panel is open
  int startIndex = 0;
  int focused = 0;

  GameObject* FocusedItem() const;
  void Move(int step);
  void PressFocused();

  void OnEnable() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void PlaceMarker();
  static void FitAround(GameObject& ring, const GameObject& item);

  // The Enter that closed a panel must not press the set's button behind it as well.
  bool restedLastFrame_ = false;
};

}  // namespace qm
