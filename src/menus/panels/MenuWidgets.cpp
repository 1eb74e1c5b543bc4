/*
 * Assembles panels, buttons and canvases from the ui builders so that the menus share one look and
 * one way of closing. The layout overloads unpack a piece and call the plain ones, so a change to
 * the plain ones reaches both. PanelAnimator and CaptionOf later find the parts by type or name,
 * and therefore work only on objects built to the same pattern.
 */
#include "menus/panels/MenuWidgets.h"

#include "menus/panels/PanelAnimEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/base/Layout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

GameObject& PaperPanel(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& panel = Widget(scene, parent, name, at, size);
  panel.AddComponent<Image>().sprite = "panel";
  Animator& animator = panel.AddComponent<Animator>(AnimatorAsset(kMenuPanelController));
  animator.unscaledTime = true;  // panels open over a paused or frozen world too
  // Receives the "Hide" event that ends the closing animation; without it the folded panel would
  // stay active.
  panel.AddComponent<PanelAnimEvents>();
  return panel;
}

// Dereferences without a check, so the panel must carry an Animator, as those from PaperPanel do.
Animator& PanelAnimator(GameObject& panel) { return *panel.GetComponent<Animator>(); }

Button& PaperButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                    const std::string& caption, int fontSize) {
  GameObject& object = Widget(scene, parent, name, at, size);
  object.AddComponent<Image>().sprite = "button";
  Button& button = object.AddComponent<Button>();
  // CaptionOf searches for this child by the name "Caption", so the two must change together.
  Label(scene, object, "Caption", Vec2(0.0f), size, caption, fontSize);
  return button;
}

GameObject& PaperPanel(Scene& scene, GameObject& parent, const LayoutNode& piece) {
  return PaperPanel(scene, parent, piece.name(), piece.at(), piece.size());
}

Button& PaperButton(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& caption) {
  // The size comes from the piece, so the default of 44 does not apply here.
  return PaperButton(scene, parent, piece.name(), piece.at(), piece.size(), caption, piece.Int("fontSize"));
}

Text& CaptionOf(Button& button) { return *button.gameObject().FindChild("Caption")->GetComponent<Text>(); }

// An order below kCurtainSortingOrder (100) keeps the canvas under the loading curtain.
GameObject& ScreenCanvas(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject& object = scene.CreateObject(name);
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return object;
}

// Returns plain text, so a label filled from it does not follow a later change of language.
std::string Phrase(Scene& scene, const std::string& phraseName) {
  return scene.engine().System<Localization>().Translate(phraseName);
}

}  // namespace qm
