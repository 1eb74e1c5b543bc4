// SettingsPanel: builds the main menu's settings panel on a canvas and wires it to the
// SettingsManager on the main menu's own object. The sheet holds the general group (sound,
// music, graphics quality, language) and the "more" group (credits, rating, notifications);
// a debug build adds the testing options below it. The main menu opens and closes it; the
// arrow keys or a game controller's pad walk its buttons.
#pragma once

#include "platform/engine/Object.h"

namespace qm {

class Button;
class GameObject;
class MainMenuManager;
class Scene;
class SettingsManager;

struct SettingsPanel {
  Ref<GameObject> panel;        // inactive until the menu opens it
  Ref<Button> closeButton;      // the menu wires it to its own closing
  Ref<SettingsManager> manager;
};

// `owner` is the main menu's object: the SettingsManager is added there.
SettingsPanel BuildSettingsPanelParts(Scene& scene, GameObject& canvas, GameObject& owner);
// The main menu's panel: built inactive, closed through the menu (its stack and button sound).
GameObject& BuildSettingsPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu);

}  // namespace qm
