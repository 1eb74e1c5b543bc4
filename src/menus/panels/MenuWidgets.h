// MenuWidgets: the pieces the menus' paper panels are made of: a sheet of paper that pops
// in and folds away (closing with the event that switches it off), and a button on the
// paper button sprite with its caption.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class LayoutNode;
class Scene;
class Text;

// The controller every menu panel plays: pops in when activated, "hide" folds it away.
inline constexpr const char* kMenuPanelController = "menu_panel.json";

// A panel on the paper sheet sprite with its animator (real time) and PanelAnimEvents.
GameObject& PaperPanel(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size);
Animator& PanelAnimator(GameObject& panel);
// A button on the paper button sprite with a "Caption" label child.
Button& PaperButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                    const std::string& caption, int fontSize = 44);
Text& CaptionOf(Button& button);
// The same placed by a piece of a layout file, as the ui builders are: the object takes the
// piece's name, its "at" and "size", and a button's caption the piece's "fontSize".
GameObject& PaperPanel(Scene& scene, GameObject& parent, const LayoutNode& piece);
Button& PaperButton(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& caption);

}  // namespace qm

namespace qm {

// A screen-space canvas over the whole screen (1080 x 1920 design units).
GameObject& ScreenCanvas(Scene& scene, const std::string& name, int sortingOrder);
// The phrase in the player's language.
std::string Phrase(Scene& scene, const std::string& phraseName);

}  // namespace qm
