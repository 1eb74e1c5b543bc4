// LevelScenePanels: building the round's widgets and wiring their buttons to the members they call.
#include "scenes/level/LevelScenePanels.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "core/NameTables.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NamedMember.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/PhraseLabel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "round/catalogue/CataloguePages.h"
#include "round/catalogue/CatalogueView.h"
#include "round/GameManager.h"
#include "round/hud/Toast.h"
#include "round/results/GameOverScript.h"
#include "round/results/HeadPortrait.h"

namespace qm::level_scene {
namespace {

constexpr int kHeadCount = 9;
// A popup dims what lies below it (and takes its touches): ink at this opacity.
const Vec4 kShade{0.13f, 0.12f, 0.16f, 0.55f};
const Vec4 kFaintInk{0.13f, 0.12f, 0.16f, 0.7f};
constexpr float kShadeSize = 4000.0f;  // canvas units: more than any screen

// A full-screen dimmed backdrop that takes the touches meant for what lies below.
GameObject& Shade(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& shade = Widget(scene, parent, name, Vec2(0.0f), Vec2(kShadeSize, kShadeSize));
  shade.AddComponent<Image>().color = kShade;
  return shade;
}

// One line of the results: an optional icon, what it is, and its value on the right.
Text& ResultRow(Scene& scene, GameObject& sheet, const std::string& name, float y, const char* icon,
                const std::string& phrase) {
  if (icon) {
    Image& picture = Widget(scene, sheet, name + " Icon", Vec2(-140.0f, y), Vec2(44.0f, 44.0f)).AddComponent<Image>();
    picture.sprite = icon;
    picture.preserveAspect = true;
  }
  Text& label = PhraseLabel(scene, sheet, name + " Label", Vec2(-10.0f, y), Vec2(210.0f, 44.0f), phrase, 27);
  label.alignment = TextAnchor::MiddleLeft;
  label.color = kFaintInk;
  Text& value = Label(scene, sheet, name, Vec2(103.0f, y), Vec2(110.0f, 44.0f), "0", 34);
  value.alignment = TextAnchor::MiddleRight;
  return value;
}

constexpr float kCaptionWidth = 0.86f;

// A button on the "button" sprite with its caption (a phrase); it takes no call of its own.
Button& PhraseButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                     const std::string& phrase, int fontSize) {
  GameObject& object = Widget(scene, parent, name, at, size);
  object.AddComponent<Image>().sprite = "button";
  Button& button = object.AddComponent<Button>();
  // The caption keeps inside the card's inked border (86% of the art's width); a longer
  // text is drawn smaller.
  PhraseLabel(scene, object, "Caption", Vec2(0.0f), Vec2(size.x * kCaptionWidth, size.y), phrase, fontSize)
      .raycastTarget = false;
  return button;
}

// The same button; a click calls `Member` on `target`.
template <auto Member>
Button& NamedButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                    const std::string& phrase, typename NamedMember<Member>::Class& target, int fontSize = 44) {
  Button& button = PhraseButton(scene, parent, name, at, size, phrase, fontSize);
  button.onClick.AddCall<Member>(target);
  return button;
}

std::vector<std::string> HeadPortraits() {
  std::vector<std::string> sprites;
  for (int i = 0; i < kHeadCount; ++i) {
    std::string name = EnumName(static_cast<CharacterNames>(i));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    sprites.push_back("head_" + name);
  }
  return sprites;
}

}  // namespace

Animator& AddPanelAnimator(GameObject& object, const char* controllerFile) {
  Animator& animator = object.AddComponent<Animator>(AnimatorAsset(controllerFile));
  animator.unscaledTime = true;
  return animator;
}

void BuildScore(Scene& scene, GameObject& screen, RoundScore::Wiring& wiring) {
  GameObject& display = Widget(scene, screen, "Score Display", Vec2(0.0f, 840.0f), Vec2(600.0f, 160.0f));
  Text& score = Label(scene, display, "Score", Vec2(0.0f), Vec2(600.0f, 120.0f), "0", 96);
  wiring.playerScoreText = score;
  wiring.playerScoreAnimator = AddPanelAnimator(score.gameObject(), "score_blink.json");

  GameObject& badge = Widget(scene, display, "Best Badge", Vec2(0.0f, -90.0f), Vec2(300.0f, 60.0f));
  PhraseLabel(scene, badge, "New Best", Vec2(0.0f), Vec2(300.0f, 60.0f), "Game/Game Over/New Best", 40)
      .gameObject()
      .SetActive(false);
  wiring.playerScoreSubAnimator = AddPanelAnimator(badge, "score.json");
}

void BuildPauseButton(Scene& scene, GameObject& screen, GameManager& round, RoundPause::Wiring& wiring) {
  GameObject& object = Widget(scene, screen, "Pause Button", Vec2(430.0f, 850.0f), Vec2(140.0f, 140.0f));
  object.AddComponent<Image>().sprite = "pause_button";
  object.AddComponent<Button>().onClick.AddCall<&GameManager::PauseFromControl>(round);
  wiring.pauseButton = AddPanelAnimator(object, "pause_button.json");
}

void BuildPausePanel(Scene& scene, GameObject& world, GameManager& round, RoundPause::Wiring& wiring) {
  // The sheet's drawn border lies 7 % inside its rectangle and its top edge line 12 % down:
  // the title sits under that line and the buttons inside the border.
  GameObject& panel = Widget(scene, world, "Pause Panel", Vec2(0.0f, 500.0f), Vec2(380.0f, 500.0f));
  panel.AddComponent<Image>().sprite = "panel";
  AddPanelAnimator(panel, "popup_panel.json");
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 140.0f), Vec2(320.0f, 70.0f), "Game/Pause/Title", 52);
  NamedButton<&GameManager::resumeGame>(scene, panel, "Resume Button", Vec2(0.0f, 50.0f), Vec2(280.0f, 76.0f),
                                        "Game/Pause/Resume", round);
  NamedButton<&GameManager::Restart>(scene, panel, "Restart Button", Vec2(0.0f, -45.0f), Vec2(280.0f, 76.0f),
                                     "Game/Pause/Restart", round);
  NamedButton<&GameManager::GoToMainMenu>(scene, panel, "Menu Button", Vec2(0.0f, -140.0f), Vec2(280.0f, 76.0f),
                                          "Game/Pause/Menu", round);
  panel.SetActive(false);
  wiring.pausePanel = panel;
}

void BuildRevivePanel(Scene& scene, GameObject& screen, GameManager& round, ReviveOffer::Wiring& wiring) {
  GameObject& panel = Widget(scene, screen, "Revive Panel", Vec2(0.0f, 100.0f), Vec2(800.0f, 700.0f));
  panel.AddComponent<Image>().sprite = "panel";
  AddPanelAnimator(panel, "popup_panel.json");
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 200.0f), Vec2(680.0f, 100.0f), "Game/Revive/Title", 52);
  wiring.reviveTimerText = Label(scene, panel, "Revive Timer", Vec2(0.0f, 60.0f), Vec2(200.0f, 160.0f),
                                 std::to_string(wiring.reviveTime), 140);
  wiring.reviveButton = NamedButton<&GameManager::Revive>(scene, panel, "Revive Button", Vec2(0.0f, -100.0f),
                                                         Vec2(460.0f, 120.0f), "Game/Revive/Revive", round);
  NamedButton<&GameManager::SkipRevive>(scene, panel, "Skip Button", Vec2(0.0f, -225.0f), Vec2(300.0f, 90.0f),
                                        "Game/Revive/Skip", round);
  panel.SetActive(false);
  wiring.revivePanel = panel;
}

GameOverScript& BuildResultsPanel(Scene& scene, GameObject& world, GameManager& round, Toast& toast,
                                  const std::string& name, float side) {
  // The panel's object sits on the dead head; its sheet opens beside it, where the camera
  // swings to (a little below the head, on the side away from it). Read top to bottom: what
  // happened, the score, the best, what the round earned, the heads, then the way on.
  GameObject& panel = Widget(scene, world, name, Vec2(0.0f), Vec2(0.0f));
  GameOverScript& results = panel.AddComponent<GameOverScript>();
  results.toast = toast;
  GameObject& sheet = Widget(scene, panel, "Sheet", Vec2(side * 245.0f, -40.0f), Vec2(380.0f, 700.0f));
  sheet.AddComponent<Image>().sprite = "panel";
  results.myAnimator = AddPanelAnimator(sheet, "results_panel.json");

  GameObject& skip = Widget(scene, sheet, "Skip Button", Vec2(0.0f), Vec2(380.0f, 700.0f));
  skip.AddComponent<Image>().color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  skip.AddComponent<Button>().onClick.AddCall<&GameOverScript::SkipCounter>(results);
  results.skipButton = skip;

  // A shot head leaves a hole in the corner of the sheet too, above the title (a long title
  // in French or German reaches the sheet's sides).
  Image& hole = Picture(scene, sheet, "Paper Hole", Vec2(-100.0f, 298.0f), Vec2(34.0f, 34.0f), "particle_dot");
  hole.color = Vec4(0.16f, 0.12f, 0.1f, 0.9f);
  hole.raycastTarget = false;
  results.paperHole = hole.gameObject();

  results.titleText =
      PhraseLabel(scene, sheet, "Title", Vec2(0.0f, 228.0f), Vec2(300.0f, 56.0f), "Game/Game Over/Title", 44);
  Text& scoreLabel =
      PhraseLabel(scene, sheet, "Score Label", Vec2(0.0f, 178.0f), Vec2(300.0f, 36.0f), "Game/Game Over/Score", 28);
  scoreLabel.color = kFaintInk;
  results.totalScoreText = Label(scene, sheet, "Total Score", Vec2(0.0f, 126.0f), Vec2(320.0f, 84.0f), "0", 80);
  results.highScoreText = ResultRow(scene, sheet, "High Score", 66.0f, nullptr, "Game/Game Over/Best");
  results.brindleCoinsText = ResultRow(scene, sheet, "Coins", 16.0f, "coin", "Game/Game Over/Coins Earned");
  results.erasersText = ResultRow(scene, sheet, "Erasers", -34.0f, "eraser", "Game/Game Over/Erasers Found");

  GameObject& headPanel = Widget(scene, sheet, "Head Panel", Vec2(0.0f, -118.0f), Vec2(320.0f, 120.0f));
  results.unlockAnimator = AddPanelAnimator(headPanel, "unlock_panel.json");
  HeadPortrait& portrait = BuildHeadPortrait(scene, headPanel, "Portrait", Vec2(-105.0f, 0.0f), 90.0f, "head_robot");
  results.unlockImage = portrait.head;
  results.unlockPortrait = portrait;
  results.unlockText = Label(scene, headPanel, "Unlock Text", Vec2(45.0f, 22.0f), Vec2(220.0f, 64.0f), "", 26);
  results.buyButton = NamedButton<&GameManager::ShowLastAvailableCharacter>(
      scene, headPanel, "Buy Button", Vec2(45.0f, -34.0f), Vec2(170.0f, 48.0f), "Game/Game Over/Get It", round, 32);
  results.buyButton->gameObject().SetActive(false);
  headPanel.SetActive(false);
  results.CharacterSprites = HeadPortraits();

  GameObject& buttons = Widget(scene, sheet, "Buttons", Vec2(0.0f, -236.0f), Vec2(320.0f, 120.0f));
  NamedButton<&GameManager::Restart>(scene, buttons, "Restart Button", Vec2(-80.0f, 28.0f), Vec2(152.0f, 60.0f),
                                     "Game/Game Over/Again", round, 40);
  NamedButton<&GameManager::GoToMainMenu>(scene, buttons, "Menu Button", Vec2(80.0f, 28.0f), Vec2(152.0f, 60.0f),
                                          "Game/Game Over/Menu", round, 40);
  NamedButton<&GameOverScript::ShareScore>(scene, buttons, "Share Button", Vec2(-80.0f, -32.0f), Vec2(152.0f, 50.0f),
                                           "Game/Game Over/Share", results, 30);
  NamedButton<&GameOverScript::ShowLeaderboard>(scene, buttons, "Leaderboard Button", Vec2(80.0f, -32.0f),
                                                Vec2(152.0f, 50.0f), "Game/Game Over/Leaderboard", results, 24);
  panel.SetActive(false);
  return results;
}

void BuildNotification(Scene& scene, GameObject& screen, NotificationBanner::Wiring& wiring) {
  GameObject& banner = Widget(scene, screen, "Notification", Vec2(0.0f, 620.0f), Vec2(700.0f, 150.0f));
  banner.AddComponent<Image>().sprite = "panel";
  wiring.mysteryBoxNotificationAnimator = AddPanelAnimator(banner, "popup_panel.json");
  wiring.mysteryBoxItemImage = Picture(scene, banner, "Icon", Vec2(-260.0f, 0.0f), Vec2(110.0f, 110.0f), "star");
  wiring.mysteryBoxItemText = Label(scene, banner, "Text", Vec2(60.0f, 0.0f), Vec2(520.0f, 120.0f), "", 48);
  banner.SetActive(false);
}

CatalogueView& BuildCataloguePopup(Scene& scene, GameObject& screen, GameManager& round) {
  // The page stands on a shade that dims the stopped round and takes its touches.
  GameObject& popup = Shade(scene, screen, "Catalogue Popup");
  CatalogueView& view = popup.AddComponent<CatalogueView>();
  view.myAnimator = AddPanelAnimator(popup, "popup_panel.json");
  view.gameManager = round;
  GameObject& page = Widget(scene, popup, "Page", Vec2(0.0f), Vec2(900.0f, 1300.0f));
  page.AddComponent<Image>().sprite = "paper_background";

  GameObject& content = Widget(scene, page, "Content", Vec2(0.0f), Vec2(900.0f, 1300.0f));
  view.contentAnimator = AddPanelAnimator(content, "popup_panel.json");
  // The same pictures and texts as the catalogue scene's pages.
  struct Page {
    const char* name;
    Ref<GameObject>* picture;
    Ref<GameObject>* infoPanel;
  };
  const Page pages[] = {{"Airplane", &view.airplane, &view.airplaneInfo},
                        {"Cloud", &view.cloud, &view.cloudInfo},
                        {"Tree", &view.tree, &view.treeInfo},
                        {"Invert", &view.invert, &view.invertInfo}};
  const CataloguePages catalogue = CataloguePages::Load(CataloguePages::DefaultFile());
  GameObject& scroll = Widget(scene, content, "Info Scroll", Vec2(0.0f, -300.0f), Vec2(800.0f, 500.0f));
  ScrollRect& scrollRect = scroll.AddComponent<ScrollRect>();
  scrollRect.horizontal = false;
  GameObject& scrollContent = Widget(scene, scroll, "Info Content", Vec2(0.0f), Vec2(CatalogueView::kContentWidth, 500.0f));
  scrollRect.content = RectTransform::Of(scrollContent);
  view.scrollRect = scrollRect;
  for (int kind = 0; kind < 4; ++kind) {
    const Page& page = pages[kind];
    const CataloguePage* shown = catalogue.ForPopup(kind);
    GameObject& picture = Picture(scene, content, std::string(page.name) + " Picture", Vec2(0.0f, 250.0f),
                                  Vec2(500.0f, 500.0f), shown ? shown->sprite : "")
                              .gameObject();
    PhraseLabel(scene, picture, "Name", Vec2(0.0f, 320.0f), Vec2(800.0f, 110.0f), shown ? shown->name : "", 60);
    *page.picture = picture;
    *page.infoPanel = PhraseLabel(scene, scrollContent, std::string(page.name) + " Info", Vec2(0.0f),
                                  Vec2(480.0f, 360.0f), shown ? shown->description : "", 40)
                          .gameObject();
  }
  NamedButton<&CatalogueView::Hide>(scene, page, "Close Button", Vec2(0.0f, -560.0f), Vec2(360.0f, 100.0f),
                                    "Game/Catalogue/Got It", view);
  popup.SetActive(false);
  return view;
}

Toast& BuildToast(Scene& scene, GameObject& screen) {
  GameObject& slip = Widget(scene, screen, "Toast", Vec2(0.0f, -640.0f), Vec2(960.0f, 170.0f));
  Image& card = slip.AddComponent<Image>();
  card.sprite = "button";
  card.raycastTarget = false;
  Toast& toast = slip.AddComponent<Toast>();
  toast.text = Label(scene, slip, "Text", Vec2(0.0f, 4.0f), Vec2(860.0f, 130.0f), "", 36);
  slip.SetActive(false);
  return toast;
}

GameObject& BuildRateReviewPopup(Scene& scene, GameObject& screen) {
  // The shade is the popup's object: it comes and goes with the request.
  GameObject& popup = Shade(scene, screen, "Rate Review Panel");
  popup.SetActive(false);  // the rating request fills it in
  return popup;
}

void BuildLoadingCurtain(Scene& scene, GameObject& screen, RoundExit::Wiring& wiring) {
  GameObject& curtain = Widget(scene, screen, "Loading Curtain", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  RectTransform& rect = RectTransform::Of(curtain);
  rect.pivot = Vec2(0.5f, 1.0f);  // it rolls up to the top of the screen
  rect.SetAnchoredPosition(Vec2(0.0f, 960.0f));
  curtain.AddComponent<Image>().sprite = "loading_curtain";
  wiring.loadingImage = AddPanelAnimator(curtain, "loading_curtain.json");
  curtain.SetActive(false);
}

}  // namespace qm::level_scene
