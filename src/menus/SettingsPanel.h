// SettingsPanel: the main menu's settings panel (volumes, graphics quality, language).
// Built inactive on the menu's panel canvas; its close button hands back to the menu.
#pragma once

namespace qm {

class GameObject;
class MainMenuManager;
class Scene;

GameObject& BuildSettingsPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu);

}  // namespace qm
