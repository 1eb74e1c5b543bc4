#include "scenes/CreditsScene.h"

#include <fstream>
#include <tuple>

#include "menus/credits/CreditsManager.h"
#include "menus/overlays/LoadingCurtain.h"
#include "menus/panels/MenuFocus.h"
#include "menus/panels/MenuWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/FixedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

constexpr float kLineHeight = 80.0f;
constexpr float kViewHeight = 1400.0f;

}  // namespace

std::filesystem::path DefaultCreditsFile() { return std::filesystem::path(QM_SOURCE_ASSETS) / "credits" / "credits.txt"; }

CreditsFile ReadCredits(const std::filesystem::path& file) {
  CreditsFile credits;
  std::ifstream in(file);
  if (!in) {
    Log::Error("credits: cannot read ", file.string(), "; the list stays empty");
    return credits;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("#")) continue;
    if (line.starts_with("website: ")) {
      credits.website = line.substr(9);
    } else if (line.starts_with("= ")) {
      credits.lines.push_back({line.substr(2), true});
    } else {
      credits.lines.push_back({line, false});
    }
  }
  return credits;
}

void BuildCreditsScene(Scene& scene) {
  GameObject& lens = scene.CreateObject("Credits Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.AddComponent<Camera>().orthographic = true;
  GameObject& canvas = ScreenCanvas(scene, "Credits Canvas", 0);
  GameObject& paper = Widget(scene, canvas, "Paper", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  paper.AddComponent<Image>().sprite = "paper_background";
  const CreditsFile credits = ReadCredits(DefaultCreditsFile());
  GameObject& view = Widget(scene, canvas, "Credit Scroll", Vec2(0.0f, 20.0f), Vec2(960.0f, kViewHeight));
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  // The list starts and ends with a screenful of paper, so it rolls in and out of sight.
  const float height = kLineHeight * static_cast<float>(credits.lines.size()) + kViewHeight * 2.0f;
  GameObject& content = Widget(scene, view, "Credit Lines", Vec2(0.0f), Vec2(960.0f, height));
  RectTransform::Of(content).pivot = Vec2(0.5f, 1.0f);
  RectTransform::Of(content).SetAnchoredPosition(Vec2(0.0f, kViewHeight * 0.5f));
  scroll.content = RectTransform::Of(content);
  float y = height * 0.5f - kViewHeight;
  for (const CreditLine& line : credits.lines) {
    Text& text = Label(scene, content, line.heading ? "Heading" : "Line", Vec2(0.0f, y), Vec2(900.0f, kLineHeight),
                       line.text, line.heading ? 60 : 46);
    if (line.heading) text.color = Vec4(0.23f, 0.29f, 0.55f, 1.0f);
    text.gameObject().AddComponent<FixedText>();  // the credits file is not translated
    y -= kLineHeight;
  }

  // Paper bands above and below the list cover the lines rolling in and out of it. (A
  // RectMask2D on the scroll view drops some of its labels entirely: see the report.)
  for (const auto& [name, y, height] : {std::tuple{"Header", 840.0f, 240.0f}, std::tuple{"Footer", -830.0f, 260.0f}}) {
    GameObject& band = Widget(scene, canvas, name, Vec2(0.0f, y), Vec2(1080.0f, height));
    band.AddComponent<Image>().color = Vec4(0.96f, 0.93f, 0.86f, 1.0f);
    Widget(scene, band, "Rule", Vec2(0.0f, (y > 0 ? -0.5f : 0.5f) * height), Vec2(1000.0f, 6.0f))
        .AddComponent<Image>()
        .color = kInk;
  }
  Label(scene, canvas, "Title", Vec2(0.0f, 820.0f), Vec2(900.0f, 130.0f), Phrase(scene, "Main Menu/Credits"), 84);

  CreditsManager& manager = scene.CreateObject("Credits Manager").AddComponent<CreditsManager>();
  manager.creditScroll = scroll;
  manager.website = credits.website;
  Button& back = PaperButton(scene, canvas, "Back Button", Vec2(-220.0f, -840.0f), Vec2(360.0f, 120.0f),
                             Phrase(scene, "Main Menu/Back"));
  back.onClick.AddCall(manager, "GoToMainMenu");
  Button& site = PaperButton(scene, canvas, "Website Button", Vec2(220.0f, -840.0f), Vec2(360.0f, 120.0f),
                             Phrase(scene, "Credits/Website"));
  site.onClick.AddCall(manager, "VisitWebsite");
  MenuFocus& focus = manager.gameObject().AddComponent<MenuFocus>();
  focus.items = {Ref<GameObject>(back.gameObject()), Ref<GameObject>(site.gameObject())};
  GameObject& ring = Widget(scene, canvas, "Focus Ring", Vec2(0.0f), Vec2(400.0f, 150.0f));
  ring.AddComponent<Image>().sprite = "focus_ring";
  focus.marker = ring;
  manager.loadingImage = BuildLoadingCurtain(scene, true);
}

}  // namespace qm
