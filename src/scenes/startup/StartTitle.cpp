/*
 * Builds the title card from the "title_card" layout onto whichever canvas the caller passes. The
 * name and subtitle are children of the card and move with it, while the version label hangs on
 * the canvas and stays put.
 */
#include "scenes/startup/StartTitle.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/base/Layout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/FixedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void BuildTitleCard(Scene& scene, GameObject& canvas) {
  const LayoutNode layout = Layout::Of("title_card");
  GameObject& paper = Widget(scene, canvas, layout["Paper"]);
  // Anchors from (0, 0) to (1, 1) with zero offsets pin the paper to its parent's edges: on a
  // canvas of 1920 by 1080 it is exactly that size.
  RectTransform::Of(paper).SetAnchors(Vec2(0.0f), Vec2(1.0f));
  RectTransform::Of(paper).SetOffsets(Vec2(0.0f), Vec2(0.0f));
  paper.AddComponent<Image>().sprite = "paper_background";

  const LayoutNode title = layout["Title Card"];
  GameObject& card = Widget(scene, canvas, title);
  Image& art = card.AddComponent<Image>();
  art.sprite = "title_card";
  // Keeps the art's proportions when the layout's rectangle has others.
  art.preserveAspect = true;
  // The game's name and its version read the same in every language.
  Label(scene, card, title["Name"], "Quillmere").gameObject().AddComponent<FixedText>();
  Text& subtitle = Label(scene, card, title["Subtitle"], "Inkbolt");
  subtitle.color = Vec4(0.23f, 0.29f, 0.55f, 1.0f);
  subtitle.gameObject().AddComponent<FixedText>();
  Label(scene, canvas, layout["Version"], "v" + std::string(Application::version()))
      .gameObject().AddComponent<FixedText>();
}

}  // namespace qm
