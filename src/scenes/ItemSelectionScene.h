// The scene "Item Selection": the selected head with its items and follower, the icon grid
// to dress it, the head and follower card lists, the balances with their get-more panels,
// the warnings, and the ways out to "Main Menu" and into "Level".
#pragma once

#include <string>

#include "menus/panels/MenuWidgets.h"
#include "platform/engine/calls/NamedMember.h"
#include "platform/ui/widgets/Button.h"
#include "scenes/startup/LaunchSettings.h"

namespace qm {

class GameObject;
class ItemSelectionManager;
class LayoutNode;
class Scene;

inline constexpr const char* kItemSelectionSceneName = "Item Selection";

void BuildItemSelectionScene(Scene& scene, const LaunchSettings& settings);

// For the main menu: the selected head wearing its items (no follower there), shown by an
// ItemSelectionManager in its main-menu role at the menu's head position.
ItemSelectionManager& BuildMainMenuHead(Scene& scene);

namespace item_selection {

// The card lists, built inactive under the screen canvas (ItemSelectionCards.cpp).
GameObject& BuildHeadList(Scene& scene, GameObject& screen, ItemSelectionManager& manager);
GameObject& BuildFollowerList(Scene& scene, GameObject& screen, ItemSelectionManager& manager);
// One icon of the grid, as a template.
GameObject& BuildIconTemplate(Scene& scene);
// A paper button placed by a piece of the shop's layout that calls `Member` on `target`.
template <auto Member>
Button& CallButton(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& caption,
                   typename NamedMember<Member>::Class& target) {
  Button& button = PaperButton(scene, parent, piece, caption);
  button.onClick.AddCall<Member>(target);
  return button;
}

}  // namespace item_selection
}  // namespace qm
