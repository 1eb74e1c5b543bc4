#include "scenes/startup/StartTitle.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/FixedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void BuildTitleCard(Scene& scene, GameObject& canvas) {
  GameObject& paper = Widget(scene, canvas, "Paper", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  RectTransform::Of(paper).SetAnchors(Vec2(0.0f), Vec2(1.0f));
  RectTransform::Of(paper).SetOffsets(Vec2(0.0f), Vec2(0.0f));
  paper.AddComponent<Image>().sprite = "paper_background";

  GameObject& card = Widget(scene, canvas, "Title Card", Vec2(0.0f, 280.0f), Vec2(960.0f, 624.0f));
  Image& art = card.AddComponent<Image>();
  art.sprite = "title_card";
  art.preserveAspect = true;
  // The game's name and its version read the same in every language.
  Label(scene, card, "Name", Vec2(120.0f, 110.0f), Vec2(600.0f, 150.0f), "Quillmere", 112)
      .gameObject().AddComponent<FixedText>();
  Text& subtitle = Label(scene, card, "Subtitle", Vec2(150.0f, -10.0f), Vec2(500.0f, 100.0f), "Inkbolt", 84);
  subtitle.color = Vec4(0.23f, 0.29f, 0.55f, 1.0f);
  subtitle.gameObject().AddComponent<FixedText>();
  Label(scene, canvas, "Version", Vec2(0.0f, -880.0f), Vec2(600.0f, 60.0f),
        "v" + std::string(Application::version()), 36)
      .gameObject().AddComponent<FixedText>();
}

}  // namespace qm
