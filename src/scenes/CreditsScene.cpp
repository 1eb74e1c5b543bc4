/*
 * Turns the credits text file into CreditLine records plus a website address, then builds the
 * screen that shows them. BuildCreditsScene reads the file, stacks one label a line on a tall
 * scrolling sheet, and lays the two bands over it. The CreditsManager receives the scroll view,
 * the website and the loading curtain, and both buttons call it, so it is created before them. The
 * placing comes from the "credits" layout.
 */
#include "scenes/CreditsScene.h"

#include <fstream>

#include "menus/credits/CreditsManager.h"
#include "menus/overlays/LoadingCurtain.h"
#include "menus/panels/MenuFocus.h"
#include "menus/panels/MenuWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/base/Layout.h"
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

// The rolling list of the credits file's lines in its scroll view.
ScrollRect& BuildCreditList(Scene& scene, GameObject& canvas, const LayoutNode& place, const CreditsFile& credits) {
  GameObject& view = Widget(scene, canvas, place);
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  const float viewHeight = place.size().y;
  const LayoutNode lines = place["Credit Lines"];
  const float lineHeight = lines.Number("lineHeight");
  // The list starts and ends with a screenful of paper, so it rolls in and out of sight.
  const float height = lineHeight * static_cast<float>(credits.lines.size()) + viewHeight * 2.0f;
  GameObject& content = Widget(scene, view, lines.name(), Vec2(0.0f), Vec2(lines.Number("width"), height));
  RectTransform::Of(content).pivot = Vec2(0.5f, 1.0f);
  // The pivot is the sheet's top edge, so half a view up from the view's centre puts that edge at
  // the top of the view, where the blank first screenful shows.
  RectTransform::Of(content).SetAnchoredPosition(Vec2(0.0f, viewHeight * 0.5f));
  scroll.content = RectTransform::Of(content);
  // Label heights count from the sheet's middle. With 10 lines of 40 in a view of 800 the sheet is
  // 2000 tall and y starts at 1000 - 800 = 200, one full view below the top edge.
  float y = height * 0.5f - viewHeight;
  for (const CreditLine& line : credits.lines) {
    // Headings and plain lines differ in width and font size but share lineHeight, since the
    // sheet's height was worked out from a single row height.
    const LayoutNode look = lines[line.heading ? "Heading" : "Line"];
    Text& text = Label(scene, content, look.name(), Vec2(0.0f, y), Vec2(look.Number("width"), lineHeight), line.text,
                       look.Int("fontSize"));
    if (line.heading) text.color = Vec4(0.23f, 0.29f, 0.55f, 1.0f);
    text.gameObject().AddComponent<FixedText>();  // the credits file is not translated
    y -= lineHeight;
  }
  return scroll;
}

// Paper bands above and below the list cover the lines rolling in and out of it. (A
// RectMask2D on the scroll view drops some of its labels entirely: see the report.)
void BuildBand(Scene& scene, GameObject& canvas, const LayoutNode& place) {
  GameObject& band = Widget(scene, canvas, place);
  band.AddComponent<Image>().color = Vec4(0.96f, 0.93f, 0.86f, 1.0f);
  const float height = place.size().y;
  // The rule lies on the edge that faces the list: a band above the middle, 120 high, gets it at
  // -60, its lower edge, and any other band at +60, its upper edge.
  Widget(scene, band, "Rule", Vec2(0.0f, (place.at().y > 0 ? -0.5f : 0.5f) * height), place["Rule"].size())
      .AddComponent<Image>()
      .color = kInk;
}

}  // namespace

std::filesystem::path DefaultCreditsFile() { return std::filesystem::path(QM_SOURCE_ASSETS) / "credits" / "credits.txt"; }

// Sorts each line by its prefix: "= Music" becomes the heading "Music", and a line without a known
// prefix is kept as plain text. An empty line is kept too and leaves a gap of one row in the list.
CreditsFile ReadCredits(const std::filesystem::path& file) {
  CreditsFile credits;
  std::ifstream in(file);
  if (!in) {
    Log::Error("credits: cannot read ", file.string(), "; the list stays empty");
    return credits;
  }
  for (std::string line; std::getline(in, line);) {
    // A file with Windows line ends can leave a carriage return after getline, which would
    // otherwise end up in the label or the website address.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("#")) continue;
    if (line.starts_with("website: ")) {
      // 9 is the length of "website: " with its space. The line is not listed, and if there are
      // several the last one wins.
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
  const LayoutNode place = Layout::Of("credits")["Credits Canvas"];
  GameObject& canvas = ScreenCanvas(scene, "Credits Canvas", 0);
  GameObject& paper = Widget(scene, canvas, place["Paper"]);
  paper.AddComponent<Image>().sprite = "paper_background";
  const CreditsFile credits = ReadCredits(DefaultCreditsFile());
  ScrollRect& scroll = BuildCreditList(scene, canvas, place["Credit Scroll"], credits);
  // The bands come after the list so that they cover it, and the title comes after the bands so
  // that it is not covered itself.
  BuildBand(scene, canvas, place["Header"]);
  BuildBand(scene, canvas, place["Footer"]);
  Label(scene, canvas, place["Title"], Phrase(scene, "Main Menu/Credits"));

  CreditsManager& manager = scene.CreateObject("Credits Manager").AddComponent<CreditsManager>();
  manager.creditScroll = scroll;
  manager.website = credits.website;
  Button& back = PaperButton(scene, canvas, place["Back Button"], Phrase(scene, "Main Menu/Back"));
  back.onClick.AddCall<&CreditsManager::GoToMainMenu>(manager);
  Button& site = PaperButton(scene, canvas, place["Website Button"], Phrase(scene, "Credits/Website"));
  site.onClick.AddCall<&CreditsManager::VisitWebsite>(manager);
  MenuFocus& focus = manager.gameObject().AddComponent<MenuFocus>();
  focus.items = {Ref<GameObject>(back.gameObject()), Ref<GameObject>(site.gameObject())};
  GameObject& ring = Widget(scene, canvas, place["Focus Ring"]);
  ring.AddComponent<Image>().sprite = "focus_ring";
  focus.marker = ring;
  manager.loadingImage = BuildLoadingCurtain(scene, true);
}

}  // namespace qm
