// A first settings panel: its title and close button. The volumes, graphics quality and
// language controls come with the settings screen itself.
#include "menus/SettingsPanel.h"

#include "menus/MainMenuManager.h"
#include "menus/MenuWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "round/RoundWidgets.h"

namespace qm {

GameObject& BuildSettingsPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu) {
  GameObject& panel = PaperPanel(scene, canvas, "Setting Panel", Vec2(0.0f, 0.0f), Vec2(900.0f, 1100.0f));
  Label(scene, panel, "Title", Vec2(0.0f, 420.0f), Vec2(800.0f, 120.0f), Phrase(scene, "Main Menu/Settings"), 72);
  Button& close = PaperButton(scene, panel, "Close Button", Vec2(0.0f, -420.0f), Vec2(360.0f, 120.0f),
                              Phrase(scene, "General/OK"));
  close.onClick.AddCall(menu, "HideSettingsPanel");
  close.onClick.AddCall(menu, "PlayButtonSound");
  panel.SetActive(false);
  return panel;
}

}  // namespace qm
