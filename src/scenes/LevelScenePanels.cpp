// LevelScenePanels: building the round's widgets and wiring their buttons by name.
#include "scenes/LevelScenePanels.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "core/NameTables.h"
#include "round/CatalogueView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameOverScript.h"
#include "round/RoundWidgets.h"

namespace qm::level_scene {
namespace {

// HeadPortraits casts 0 to 8 to CharacterNames. Raising the count needs an enum value for the new
// number, a name for it in EnumName and a sprite called "head_" plus that name in lower case.
constexpr int kHeadCount = 9;

// `size` is the box the picture has to fit, not always the size drawn: with preserveAspect on, art
// that is not square keeps its proportions inside a 90 x 90 box.
Image& Picture(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
               const std::string& sprite) {
  Image& image = Widget(scene, parent, name, at, size).AddComponent<Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  return image;
}

// A button on the "button" sprite with its caption (a phrase); a click calls `method` on `target`.
Button& NamedButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                    const std::string& phrase, Component& target, const std::string& method) {
  GameObject& object = Widget(scene, parent, name, at, size);
  object.AddComponent<Image>().sprite = "button";
  Button& button = object.AddComponent<Button>();
  // The method is given as text, so the compiler cannot check it: renaming a method of
  // GameManager, GameOverScript or CatalogueView means changing the string in these builders as
  // well.
  button.onClick.AddCall(target, method);
  // The caption is as large as the button and lies over it. With raycastTarget off it does not
  // catch the pointer, and the press reaches the button underneath. The font size is 44 whatever
  // the button's size, so a long phrase on a small button needs care.
  PhraseLabel(scene, object, "Caption", Vec2(0.0f), size, phrase, 44).raycastTarget = false;
  return button;
}

// Gives the sprite names in the order of CharacterNames, so the enum value is the index into the
// list. A name of "Robot", for instance, becomes "head_robot".
std::vector<std::string> HeadPortraits() {
  std::vector<std::string> sprites;
  for (int i = 0; i < kHeadCount; ++i) {
    std::string name = EnumName(static_cast<CharacterNames>(i));
    // The detour over unsigned char is needed because tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    sprites.push_back("head_" + name);
  }
  return sprites;
}

}  // namespace

// Unscaled time lets panels open and close while game time stands still, as it may during a pause.
// Some callers drop the returned animator and leave it to be found on the object.
Animator& AddPanelAnimator(GameObject& object, const char* controllerFile) {
  Animator& animator = object.AddComponent<Animator>(AnimatorAsset(controllerFile));
  animator.unscaledTime = true;
  return animator;
}

void BuildScore(Scene& scene, GameObject& screen, GameManager& round) {
  // Positions count from the parent's centre. At y 840 with a height of 160 the display ends at
  // 920, which is 40 below the top of the screen at 960.
  GameObject& display = Widget(scene, screen, "Score Display", Vec2(0.0f, 840.0f), Vec2(600.0f, 160.0f));
  Text& score = Label(scene, display, "Score", Vec2(0.0f), Vec2(600.0f, 120.0f), "0", 96);
  round.playerScoreText = score;
  round.playerScoreAnimator = AddPanelAnimator(score.gameObject(), "score_blink.json");

  GameObject& badge = Widget(scene, display, "Best Badge", Vec2(0.0f, -90.0f), Vec2(300.0f, 60.0f));
  // The label inside is hidden, not the badge: the badge carries the animator and has to stay
  // active for it to run.
  PhraseLabel(scene, badge, "New Best", Vec2(0.0f), Vec2(300.0f, 60.0f), "Game/Score/New Best", 40).gameObject().SetActive(false);
  round.playerScoreSubAnimator = AddPanelAnimator(badge, "score.json");
}

void BuildPauseButton(Scene& scene, GameObject& screen, GameManager& round) {
  // The right edge lies at 430 + 70 = 500, so 40 remain to the side of a 1080-wide screen at 540.
  // The round keeps the animator of this object, not its Button.
  GameObject& object = Widget(scene, screen, "Pause Button", Vec2(430.0f, 850.0f), Vec2(140.0f, 140.0f));
  object.AddComponent<Image>().sprite = "pause_button";
  object.AddComponent<Button>().onClick.AddCall(round, "pauseGame");
  round.pauseButton = AddPanelAnimator(object, "pause_button.json");
}

// This panel goes under `world`, unlike the revive panel, which hangs on the screen. Its buttons
// are 80 high and 100 apart, leaving gaps of 20; the last one ends at -200, just inside the
// panel's lower edge at -210. A fourth button would need a taller panel.
void BuildPausePanel(Scene& scene, GameObject& world, GameManager& round) {
  GameObject& panel = Widget(scene, world, "Pause Panel", Vec2(0.0f, 500.0f), Vec2(360.0f, 420.0f));
  panel.AddComponent<Image>().sprite = "panel";
  AddPanelAnimator(panel, "popup_panel.json");
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 150.0f), Vec2(320.0f, 80.0f), "Game/Pause/Paused", 56);
  NamedButton(scene, panel, "Resume Button", Vec2(0.0f, 40.0f), Vec2(280.0f, 80.0f), "Game/Pause/Resume", round, "resumeGame");
  NamedButton(scene, panel, "Restart Button", Vec2(0.0f, -60.0f), Vec2(280.0f, 80.0f), "Game/Pause/Restart", round, "Restart");
  NamedButton(scene, panel, "Menu Button", Vec2(0.0f, -160.0f), Vec2(280.0f, 80.0f), "Game/Pause/Menu", round, "GoToMainMenu");
  panel.SetActive(false);
  round.pausePanel = panel;
}

// `reviveTime` sets nothing but the first text of the timer and is not passed on to the round. The
// caller has to give the number the round counts down from, or the panel opens with a wrong one.
void BuildRevivePanel(Scene& scene, GameObject& screen, GameManager& round, int reviveTime) {
  GameObject& panel = Widget(scene, screen, "Revive Panel", Vec2(0.0f, 100.0f), Vec2(800.0f, 700.0f));
  panel.AddComponent<Image>().sprite = "panel";
  AddPanelAnimator(panel, "popup_panel.json");
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 240.0f), Vec2(700.0f, 100.0f), "Game/Revive/Title", 52);
  round.reviveTimerText =
      Label(scene, panel, "Revive Timer", Vec2(0.0f, 80.0f), Vec2(200.0f, 160.0f), std::to_string(reviveTime), 140);
  // The round keeps this button so that it can change it later; the skip button is wired and then
  // left alone.
  round.reviveButton = NamedButton(scene, panel, "Revive Button", Vec2(0.0f, -110.0f), Vec2(460.0f, 120.0f),
                                   "Game/Revive/Revive", round, "Revive");
  NamedButton(scene, panel, "Skip Button", Vec2(0.0f, -250.0f), Vec2(300.0f, 90.0f), "Game/Revive/No thanks", round,
              "SkipRevive");
  panel.SetActive(false);
  round.revivePanel = panel;
}

GameOverScript& BuildResultsPanel(Scene& scene, GameObject& world, GameManager& round, const std::string& name,
                                  float side) {
  // The panel's object sits on the dead head; its sheet opens beside it, where the camera
  // swings to (a little below the head, on the side away from it).
  GameObject& panel = Widget(scene, world, name, Vec2(0.0f), Vec2(0.0f));
  GameOverScript& results = panel.AddComponent<GameOverScript>();
  // `side` is 1 for a sheet on the right and -1 for one on the left. The sheet is 340 wide, so
  // with its centre at 235 the near edge stays 235 - 170 = 65 away from the head.
  GameObject& sheet = Widget(scene, panel, "Sheet", Vec2(side * 235.0f, -70.0f), Vec2(340.0f, 520.0f));
  sheet.AddComponent<Image>().sprite = "panel";
  results.myAnimator = AddPanelAnimator(sheet, "results_panel.json");

  // A button as large as the sheet, so a press on its free area skips the counting. The image has
  // alpha 0: it draws nothing but gives the button an area to be hit. It is created before the
  // sheet's other children so that the real buttons lie over it.
  GameObject& skip = Widget(scene, sheet, "Skip Button", Vec2(0.0f), Vec2(340.0f, 520.0f));
  skip.AddComponent<Image>().color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  skip.AddComponent<Button>().onClick.AddCall(results, "SkipCounter");
  results.skipButton = skip;

  results.paperHole = Picture(scene, sheet, "Paper Hole", Vec2(0.0f, 40.0f), Vec2(300.0f, 300.0f), "particle_dot")
                          .gameObject();
  results.totalScoreText = Label(scene, sheet, "Total Score", Vec2(0.0f, 200.0f), Vec2(320.0f, 70.0f), "0", 60);
  results.highScoreText = Label(scene, sheet, "High Score", Vec2(0.0f, 140.0f), Vec2(320.0f, 40.0f), "0", 32);
  Picture(scene, sheet, "Coin Icon", Vec2(-100.0f, 90.0f), Vec2(40.0f, 40.0f), "coin");
  results.brindleCoinsText = Label(scene, sheet, "Coins", Vec2(20.0f, 90.0f), Vec2(180.0f, 40.0f), "0", 32);
  Picture(scene, sheet, "Eraser Icon", Vec2(-100.0f, 45.0f), Vec2(40.0f, 40.0f), "eraser");
  results.erasersText = Label(scene, sheet, "Erasers", Vec2(20.0f, 45.0f), Vec2(180.0f, 40.0f), "0", 32);

  GameObject& headPanel = Widget(scene, sheet, "Head Panel", Vec2(0.0f, -60.0f), Vec2(320.0f, 140.0f));
  results.unlockAnimator = AddPanelAnimator(headPanel, "unlock_panel.json");
  // "head_robot" is a first picture only. The portraits to choose from are in CharacterSprites,
  // filled below.
  results.unlockImage = Picture(scene, headPanel, "Portrait", Vec2(-110.0f, 0.0f), Vec2(90.0f, 90.0f), "head_robot");
  results.unlockText = Label(scene, headPanel, "Unlock Text", Vec2(40.0f, 20.0f), Vec2(220.0f, 60.0f), "", 26);
  results.buyButton = NamedButton(scene, headPanel, "Buy Button", Vec2(40.0f, -40.0f), Vec2(180.0f, 50.0f), "Game/Game Over/Get it",
                                  round, "ShowLastAvailableCharacter");
  // Hidden on its own besides the head panel, so showing the panel does not bring up the button.
  // The button belongs to `results`, but its click goes to the round.
  results.buyButton->gameObject().SetActive(false);
  headPanel.SetActive(false);
  results.CharacterSprites = HeadPortraits();

  // Two columns at -80 and 80, each 150 wide, leave a gap of 10 in the middle. Restart and menu
  // call the round; share and leaderboard call this panel's own script.
  GameObject& buttons = Widget(scene, sheet, "Buttons", Vec2(0.0f, -190.0f), Vec2(320.0f, 120.0f));
  NamedButton(scene, buttons, "Restart Button", Vec2(-80.0f, 25.0f), Vec2(150.0f, 60.0f), "Game/Game Over/Again", round, "Restart");
  NamedButton(scene, buttons, "Menu Button", Vec2(80.0f, 25.0f), Vec2(150.0f, 60.0f), "Game/Game Over/Menu", round, "GoToMainMenu");
  NamedButton(scene, buttons, "Share Button", Vec2(-80.0f, -40.0f), Vec2(150.0f, 50.0f), "Game/Game Over/Share", results,
              "ShareScore");
  NamedButton(scene, buttons, "Leaderboard Button", Vec2(80.0f, -40.0f), Vec2(150.0f, 50.0f), "Game/Game Over/Best", results,
              "ShowLeaderboard");
  // The other panel builders store what they make in the round. This one does not, so the caller
  // has to keep the returned script.
  panel.SetActive(false);
  return results;
}

void BuildNotification(Scene& scene, GameObject& screen, GameManager& round) {
  // The banner's top is at 620 + 75 = 695, while the "New Best" badge ends at 840 - 90 - 30 = 720,
  // so the two do not overlap. Star and empty text are there until the round puts in an item's
  // picture and words.
  GameObject& banner = Widget(scene, screen, "Notification", Vec2(0.0f, 620.0f), Vec2(700.0f, 150.0f));
  banner.AddComponent<Image>().sprite = "panel";
  round.mysteryBoxNotificationAnimator = AddPanelAnimator(banner, "popup_panel.json");
  round.mysteryBoxItemImage = Picture(scene, banner, "Icon", Vec2(-260.0f, 0.0f), Vec2(110.0f, 110.0f), "star");
  round.mysteryBoxItemText = Label(scene, banner, "Text", Vec2(60.0f, 0.0f), Vec2(520.0f, 120.0f), "", 48);
  banner.SetActive(false);
}

CatalogueView& BuildCataloguePopup(Scene& scene, GameObject& screen, GameManager& round) {
  GameObject& popup = Widget(scene, screen, "Catalogue Popup", Vec2(0.0f), Vec2(900.0f, 1300.0f));
  popup.AddComponent<Image>().sprite = "paper_background";
  CatalogueView& view = popup.AddComponent<CatalogueView>();
  view.myAnimator = AddPanelAnimator(popup, "popup_panel.json");
  view.gameManager = round;

  GameObject& content = Widget(scene, popup, "Content", Vec2(0.0f), Vec2(900.0f, 1300.0f));
  // Popup and content have an animator each, with the same controller. The content can thus play
  // its animation while the sheet and the close button stay still.
  view.contentAnimator = AddPanelAnimator(content, "popup_panel.json");
  // One row of the table below. The last two members point at fields of the view, which lets a
  // single loop create the objects and store them where they belong.
  struct Page {
    const char* name;
    const char* sprite;
    const char* infoPhrase;
    Ref<GameObject>* picture;
    Ref<GameObject>* infoPanel;
  };
  const Page pages[] = {
      {"Airplane", "offscreen_arrow", "Game/Catalogue/AirPlane", &view.airplane,
       &view.airplaneInfo},
      {"Cloud", "particle_dot", "Game/Catalogue/Cloud",
       &view.cloud, &view.cloudInfo},
      {"Tree", "ground_line", "Game/Catalogue/Tree", &view.tree,
       &view.treeInfo},
      {"Invert", "star", "Game/Catalogue/Invert", &view.invert,
       &view.invertInfo},
  };
  GameObject& scroll = Widget(scene, content, "Info Scroll", Vec2(0.0f, -300.0f), Vec2(800.0f, 500.0f));
  ScrollRect& scrollRect = scroll.AddComponent<ScrollRect>();
  scrollRect.horizontal = false;
  // The width comes from CatalogueView itself, so the view and the widget agree on it. Sideways
  // dragging is off.
  GameObject& scrollContent = Widget(scene, scroll, "Info Content", Vec2(0.0f), Vec2(CatalogueView::kContentWidth, 500.0f));
  scrollRect.content = RectTransform::Of(scrollContent);
  view.scrollRect = scrollRect;
  // The pictures share one position, and so do the info texts. The loop neither hides nor spreads
  // them, so showing the right page is left to the view.
  for (const Page& page : pages) {
    *page.picture = Picture(scene, content, std::string(page.name) + " Picture", Vec2(0.0f, 250.0f),
                            Vec2(500.0f, 500.0f), page.sprite)
                        .gameObject();
    *page.infoPanel =
        PhraseLabel(scene, scrollContent, std::string(page.name) + " Info", Vec2(0.0f), Vec2(480.0f, 360.0f),
                    page.infoPhrase, 40)
            .gameObject();
  }
  // Hangs on the popup, not on the content, and so does not move when the content is animated.
  NamedButton(scene, popup, "Close Button", Vec2(0.0f, -580.0f), Vec2(360.0f, 100.0f), "Game/Catalogue/Got it", view, "Hide");
  popup.SetActive(false);
  round.cataloguePanel = view;
  return view;
}

void BuildLoadingCurtain(Scene& scene, GameObject& screen, GameManager& round) {
  GameObject& curtain = Widget(scene, screen, "Loading Curtain", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  RectTransform& rect = RectTransform::Of(curtain);
  // With the pivot on the top edge, y 960 and a height of 1920 cover the screen from 960 down to
  // -960. About a centre pivot the same position would cover 1920 to 0, half of it above the
  // screen.
  rect.pivot = Vec2(0.5f, 1.0f);  // it rolls up to the top of the screen
  rect.SetAnchoredPosition(Vec2(0.0f, 960.0f));
  curtain.AddComponent<Image>().sprite = "loading_curtain";
  round.loadingImage = AddPanelAnimator(curtain, "loading_curtain.json");
  curtain.SetActive(false);
}

}  // namespace qm::level_scene
