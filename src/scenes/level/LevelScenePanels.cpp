// LevelScenePanels: building the round's widgets and wiring their buttons to the members they call.
#include "scenes/level/LevelScenePanels.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "core/NameTables.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/base/Layout.h"
#include "platform/engine/calls/NamedMember.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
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

// How many CharacterNames values, counted from 0, get a portrait. LevelScene.cpp has its own count
// for the head templates, and the two must agree for a head to have both.
constexpr int kHeadCount = 9;
// A popup dims what lies below it (and takes its touches): ink at this opacity.
const Vec4 kShade{0.13f, 0.12f, 0.16f, 0.55f};
// The same ink as kShade, only denser; it sets the labels of the results apart from their values.
const Vec4 kFaintInk{0.13f, 0.12f, 0.16f, 0.7f};

// A full-screen dimmed backdrop that takes the touches meant for what lies below.
GameObject& Shade(Scene& scene, GameObject& parent, const std::string& name) {
  // Both popups, the catalogue and the rating request, take position and size from this one layout
  // entry; only the object's name differs.
  const LayoutNode place = RoundLayout()["Popup Canvas"]["Shade"];
  GameObject& shade = Widget(scene, parent, name, place.at(), place.size());
  shade.AddComponent<Image>().color = kShade;
  return shade;
}

// One line of the results, the sheet's piece `name`: an optional icon, what it is, and its
// value on the right.
Text& ResultRow(Scene& scene, GameObject& sheet, const LayoutNode& sheetPlace, const std::string& name,
                const char* icon, const std::string& phrase) {
  // A row is put together from two layout entries: "Result Row" gives the columns (x, size and
  // font size of icon, label and value), and the entry called `name` gives only the height. With a
  // label column at x -100 and "Coins" at y 40, the label lands at (-100, 40). Moving a column
  // therefore moves it in the three rows at once.
  const LayoutNode look = sheetPlace["Result Row"];
  const float y = sheetPlace[name].Number("y");
  const auto at = [&](const LayoutNode& part) { return Vec2(part.Number("x"), y); };
  // A null icon leaves the icon column empty; the label keeps its x, so rows with and without an
  // icon still line up.
  if (icon) {
    const LayoutNode iconPlace = look["Icon"];
    Image& picture = Widget(scene, sheet, name + " Icon", at(iconPlace), iconPlace.size()).AddComponent<Image>();
    picture.sprite = icon;
    picture.preserveAspect = true;
  }
  const LayoutNode labelPlace = look["Label"];
  Text& label = PhraseLabel(scene, sheet, name + " Label", at(labelPlace), labelPlace.size(), phrase,
                            labelPlace.Int("fontSize"));
  label.alignment = TextAnchor::MiddleLeft;
  label.color = kFaintInk;
  const LayoutNode valuePlace = look["Value"];
  // The value carries the plain `name`, while the icon and label add a suffix to it. It is
  // returned so the caller can store it and replace the "0" later.
  Text& value = Label(scene, sheet, name, at(valuePlace), valuePlace.size(), "0", valuePlace.Int("fontSize"));
  value.alignment = TextAnchor::MiddleRight;
  return value;
}

// The caption keeps inside the button card's inked border: this much of the art's width.
constexpr float kCaptionWidth = 0.86f;

// A button on the "button" sprite with its caption (a phrase); it takes no call of its own.
Button& PhraseButton(Scene& scene, GameObject& parent, const LayoutNode& place, const std::string& phrase) {
  GameObject& object = Widget(scene, parent, place);
  object.AddComponent<Image>().sprite = "button";
  Button& button = object.AddComponent<Button>();
  // A longer text than fits is drawn smaller.
  const Vec2 size = place.size();
  // The caption lies over the button's image, so it is taken out of touch handling; otherwise it
  // could catch the touch meant for the button. A button 200 units wide leaves 172 for the text.
  PhraseLabel(scene, object, "Caption", Vec2(0.0f), Vec2(size.x * kCaptionWidth, size.y), phrase,
              place.Int("fontSize"))
      .raycastTarget = false;
  return button;
}

// The same button; a click calls `Member` on `target`.
template <auto Member>
Button& NamedButton(Scene& scene, GameObject& parent, const LayoutNode& place, const std::string& phrase,
                    typename NamedMember<Member>::Class& target) {
  // The type of `target` is taken from the member itself, so a member paired with an object of an
  // unrelated class does not compile.
  Button& button = PhraseButton(scene, parent, place, phrase);
  button.onClick.AddCall<Member>(target);
  return button;
}

// Derives the sprite names from the enumerators, in the order of their values, so the
// CharacterNames value is the index into the list. An enumerator called Robot would give
// "head_robot". A renamed enumerator thus needs its sprite renamed too.
std::vector<std::string> HeadPortraits() {
  std::vector<std::string> sprites;
  for (int i = 0; i < kHeadCount; ++i) {
    std::string name = EnumName(static_cast<CharacterNames>(i));
    // The cast to unsigned char comes first because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    sprites.push_back("head_" + name);
  }
  return sprites;
}

// The offer of the head the round brought closer, hidden until the results show one.
void BuildHeadOffer(Scene& scene, GameObject& sheet, const LayoutNode& place, GameManager& round,
                    GameOverScript& results) {
  GameObject& headPanel = Widget(scene, sheet, place);
  // The offer has a controller of its own, apart from the sheet's, so it can open at a different
  // moment from the results around it.
  results.unlockAnimator = AddPanelAnimator(headPanel, "unlock_panel.json");
  const LayoutNode portraitPlace = place["Portrait"];
  // "head_robot" only fills the portrait until the results set the head that is really on offer.
  // Both the portrait and its inner head image are stored, since GameOverScript keeps a reference
  // to each.
  HeadPortrait& portrait = BuildHeadPortrait(scene, headPanel, portraitPlace.name(), portraitPlace.at(),
                                             portraitPlace.Number("side"), "head_robot");
  results.unlockImage = portrait.head;
  results.unlockPortrait = portrait;
  results.unlockText = Label(scene, headPanel, place["Unlock Text"], "");
  // The click goes to the round, not to the results script, unlike the share and leaderboard
  // buttons of the same sheet.
  results.buyButton = NamedButton<&GameManager::ShowLastAvailableCharacter>(scene, headPanel, place["Buy Button"],
                                                                            "Game/Game Over/Get It", round);
  // Hidden separately from the panel: activating the panel alone shows the portrait and text
  // without the button, which has to be switched on by itself.
  results.buyButton->gameObject().SetActive(false);
  headPanel.SetActive(false);
}

// The way on from the results: again, the menu, sharing the score and the leaderboard.
void BuildResultsButtons(Scene& scene, GameObject& sheet, const LayoutNode& place, GameManager& round,
                         GameOverScript& results) {
  // Leaving the results is the round's business, so Restart and Menu call the GameManager; sharing
  // and the leaderboard keep the player here and call the results script of this very panel.
  GameObject& buttons = Widget(scene, sheet, place);
  NamedButton<&GameManager::Restart>(scene, buttons, place["Restart Button"], "Game/Game Over/Again", round);
  NamedButton<&GameManager::GoToMainMenu>(scene, buttons, place["Menu Button"], "Game/Game Over/Menu", round);
  NamedButton<&GameOverScript::ShareScore>(scene, buttons, place["Share Button"], "Game/Game Over/Share", results);
  NamedButton<&GameOverScript::ShowLeaderboard>(scene, buttons, place["Leaderboard Button"],
                                                "Game/Game Over/Leaderboard", results);
}

}  // namespace

// The one way into the "round" layout for the files that build the scene. Callers ask for it again
// each time and keep no shared node.
LayoutNode RoundLayout() { return Layout::Of("round"); }

// Unscaled time lets the animation run while the round's clock is stopped. Without it a panel
// opened over a paused round would freeze on its first frame.
Animator& AddPanelAnimator(GameObject& object, const char* controllerFile) {
  Animator& animator = object.AddComponent<Animator>(AnimatorAsset(controllerFile));
  animator.unscaledTime = true;
  return animator;
}

// Two animators are wired: one on the score text itself, one on the badge beside it, so a blink of
// the score does not touch the badge.
void BuildScore(Scene& scene, GameObject& screen, RoundScore::Wiring& wiring) {
  const LayoutNode place = RoundLayout()["Round UI Canvas"]["Score Display"];
  GameObject& display = Widget(scene, screen, place);
  Text& score = Label(scene, display, place["Score"], "0");
  wiring.playerScoreText = score;
  wiring.playerScoreAnimator = AddPanelAnimator(score.gameObject(), "score_blink.json");

  const LayoutNode badgePlace = place["Best Badge"];
  GameObject& badge = Widget(scene, display, badgePlace);
  // Only the phrase is hidden. The badge object around it stays active, because it carries the
  // animator that the wiring refers to.
  PhraseLabel(scene, badge, badgePlace["New Best"], "Game/Game Over/New Best").gameObject().SetActive(false);
  wiring.playerScoreSubAnimator = AddPanelAnimator(badge, "score.json");
}

void BuildPauseButton(Scene& scene, GameObject& screen, GameManager& round, RoundPause::Wiring& wiring) {
  GameObject& object = Widget(scene, screen, RoundLayout()["Round UI Canvas"]["Pause Button"]);
  object.AddComponent<Image>().sprite = "pause_button";
  object.AddComponent<Button>().onClick.AddCall<&GameManager::PauseFromControl>(round);
  // The wiring keeps the button's animator, not the Button component; the click is already bound
  // above.
  wiring.pauseButton = AddPanelAnimator(object, "pause_button.json");
}

// Builds the panel whole and switches it off last. Only the panel object goes into the wiring; its
// buttons reach the round directly, and its animator is found on the panel itself.
void BuildPausePanel(Scene& scene, GameObject& world, GameManager& round, RoundPause::Wiring& wiring) {
  const LayoutNode place = RoundLayout()["Panel World Canvas"]["Pause Panel"];
  GameObject& panel = Widget(scene, world, place);
  panel.AddComponent<Image>().sprite = "panel";
  AddPanelAnimator(panel, "popup_panel.json");
  PhraseLabel(scene, panel, place["Title"], "Game/Pause/Title");
  NamedButton<&GameManager::resumeGame>(scene, panel, place["Resume Button"], "Game/Pause/Resume", round);
  NamedButton<&GameManager::Restart>(scene, panel, place["Restart Button"], "Game/Pause/Restart", round);
  NamedButton<&GameManager::GoToMainMenu>(scene, panel, place["Menu Button"], "Game/Pause/Menu", round);
  panel.SetActive(false);
  wiring.pausePanel = panel;
}

void BuildRevivePanel(Scene& scene, GameObject& screen, GameManager& round, ReviveOffer::Wiring& wiring) {
  const LayoutNode place = RoundLayout()["Panel Canvas"]["Revive Panel"];
  GameObject& panel = Widget(scene, screen, place);
  panel.AddComponent<Image>().sprite = "panel";
  AddPanelAnimator(panel, "popup_panel.json");
  PhraseLabel(scene, panel, place["Title"], "Game/Revive/Title");
  // Shows the full time before the countdown starts. This reads `wiring.reviveTime`, so the caller
  // must have set it beforehand, as BuildRound does.
  wiring.reviveTimerText = Label(scene, panel, place["Revive Timer"], std::to_string(wiring.reviveTime));
  wiring.reviveButton =
      NamedButton<&GameManager::Revive>(scene, panel, place["Revive Button"], "Game/Revive/Revive", round);
  // Unlike the revive button, this one is not kept in the wiring; it needs nothing beyond its
  // click.
  NamedButton<&GameManager::SkipRevive>(scene, panel, place["Skip Button"], "Game/Revive/Skip", round);
  panel.SetActive(false);
  wiring.revivePanel = panel;
}

// `side` is -1 for the panel that opens to the left and 1 for the one to the right. It multiplies
// only the sheet's x: a layout position of (3, -1) becomes (-3, -1) on the left. The pieces on the
// sheet are placed relative to it and are not mirrored, so both panels read the same.
GameOverScript& BuildResultsPanel(Scene& scene, GameObject& world, GameManager& round, Toast& toast,
                                  const std::string& name, float side) {
  // The panel's object sits on the dead head (the round puts it there); its sheet opens
  // beside it, where the camera swings to (a little below the head, on the side away from
  // it). Read top to bottom: what happened, the score, the best, what the round earned, the
  // heads, then the way on.
  GameObject& panel = Widget(scene, world, name, Vec2(0.0f), Vec2(0.0f));
  // The script sits on the panel object while the opening animation is on the sheet below it, so
  // the animation leaves the panel's own place at the head untouched.
  GameOverScript& results = panel.AddComponent<GameOverScript>();
  results.toast = toast;
  const LayoutNode place = RoundLayout()["Panel World Canvas"]["Results"]["Sheet"];
  const Vec2 sheetAt = place.at();
  GameObject& sheet = Widget(scene, panel, place.name(), Vec2(side * sheetAt.x, sheetAt.y), place.size());
  sheet.AddComponent<Image>().sprite = "panel";
  results.myAnimator = AddPanelAnimator(sheet, "results_panel.json");

  // Created before the other pieces of the sheet, so the buttons that follow lie over it and are
  // not covered by it.
  GameObject& skip = Widget(scene, sheet, place["Skip Button"]);
  // Fully transparent, yet the Image is needed: it gives the button an area that can be touched
  // without drawing anything.
  skip.AddComponent<Image>().color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  skip.AddComponent<Button>().onClick.AddCall<&GameOverScript::SkipCounter>(results);
  results.skipButton = skip;

  // A shot head leaves a hole in the corner of the sheet too, above the title (a long title
  // in French or German reaches the sheet's sides).
  Image& hole = Picture(scene, sheet, place["Paper Hole"], "particle_dot");
  hole.color = Vec4(0.16f, 0.12f, 0.1f, 0.9f);
  // Decoration only; a touch on the hole goes through to what lies beneath.
  hole.raycastTarget = false;
  results.paperHole = hole.gameObject();

  // Starts with the general title phrase; the reference is kept so that the script can show
  // another one.
  results.titleText = PhraseLabel(scene, sheet, place["Title"], "Game/Game Over/Title");
  PhraseLabel(scene, sheet, place["Score Label"], "Game/Game Over/Score").color = kFaintInk;
  results.totalScoreText = Label(scene, sheet, place["Total Score"], "0");
  // The best score has no icon, hence the null. The three rows start at "0" and are filled in
  // through these references.
  results.highScoreText = ResultRow(scene, sheet, place, "High Score", nullptr, "Game/Game Over/Best");
  results.brindleCoinsText = ResultRow(scene, sheet, place, "Coins", "coin", "Game/Game Over/Coins Earned");
  results.erasersText = ResultRow(scene, sheet, place, "Erasers", "eraser", "Game/Game Over/Erasers Found");

  // The offer and the buttons write into, or bind to, the `results` created above, so they can
  // only come after it.
  BuildHeadOffer(scene, sheet, place["Head Panel"], round, results);
  results.CharacterSprites = HeadPortraits();
  BuildResultsButtons(scene, sheet, place["Buttons"], round, results);
  panel.SetActive(false);
  return results;
}

// Icon and text are placeholders at first: the star sprite and an empty label, both replaced
// through the wiring when an item is announced.
void BuildNotification(Scene& scene, GameObject& screen, NotificationBanner::Wiring& wiring) {
  const LayoutNode place = RoundLayout()["Banner Canvas"]["Notification"];
  GameObject& banner = Widget(scene, screen, place);
  banner.AddComponent<Image>().sprite = "panel";
  wiring.mysteryBoxNotificationAnimator = AddPanelAnimator(banner, "popup_panel.json");
  wiring.mysteryBoxItemImage = Picture(scene, banner, place["Icon"], "star");
  wiring.mysteryBoxItemText = Label(scene, banner, place["Text"], "");
  banner.SetActive(false);
}

// Builds four pages that share the same spot, each a picture with its name plus a text in the
// scroll area, and gives the view references to them. Which one is seen is left to CatalogueView;
// the popup as a whole starts hidden.
CatalogueView& BuildCataloguePopup(Scene& scene, GameObject& screen, GameManager& round) {
  // The page stands on a shade that dims the stopped round and takes its touches.
  GameObject& popup = Shade(scene, screen, "Catalogue Popup");
  CatalogueView& view = popup.AddComponent<CatalogueView>();
  view.myAnimator = AddPanelAnimator(popup, "popup_panel.json");
  view.gameManager = round;
  const LayoutNode pagePlace = RoundLayout()["Popup Canvas"]["Catalogue Popup"]["Page"];
  GameObject& page = Widget(scene, popup, pagePlace);
  page.AddComponent<Image>().sprite = "paper_background";

  const LayoutNode contentPlace = pagePlace["Content"];
  GameObject& content = Widget(scene, page, contentPlace);
  // The content has an animator besides the popup's own, with the same controller, so it can move
  // again while the page stays open.
  view.contentAnimator = AddPanelAnimator(content, "popup_panel.json");
  // The same pictures and texts as the catalogue scene's pages.
  struct Page {
    const char* name;
    Ref<GameObject>* picture;
    Ref<GameObject>* infoPanel;
  };
  // The table ties a kind, which is the index here, to the view's members for it. The loop below
  // passes the same index to ForPopup, so changing the order would put one threat's text under
  // another's picture. The pointers lead into `view`, which receives its references through them.
  const Page pages[] = {{"Airplane", &view.airplane, &view.airplaneInfo},
                        {"Cloud", &view.cloud, &view.cloudInfo},
                        {"Tree", &view.tree, &view.treeInfo},
                        {"Invert", &view.invert, &view.invertInfo}};
  const CataloguePages catalogue = CataloguePages::Load(CataloguePages::DefaultFile());
  const LayoutNode scrollPlace = contentPlace["Info Scroll"];
  GameObject& scroll = Widget(scene, content, scrollPlace);
  ScrollRect& scrollRect = scroll.AddComponent<ScrollRect>();
  // The texts are read downwards only.
  scrollRect.horizontal = false;
  const LayoutNode infoContentPlace = scrollPlace["Info Content"];
  // The width is the view's constant and only the height comes from the layout, so the scroll
  // content stays as wide as CatalogueView counts on.
  GameObject& scrollContent = Widget(scene, scroll, infoContentPlace.name(), infoContentPlace.at(),
                                     Vec2(CatalogueView::kContentWidth, infoContentPlace.Number("height")));
  scrollRect.content = RectTransform::Of(scrollContent);
  view.scrollRect = scrollRect;
  const LayoutNode picturePlace = contentPlace["Picture"];
  const LayoutNode infoPlace = infoContentPlace["Info"];
  // The bound must equal the length of `pages`; a fifth page means changing both.
  for (int kind = 0; kind < 4; ++kind) {
    // This `page` hides the outer one, the popup's sheet, inside the loop only. The close button
    // after the loop is again placed on the sheet.
    const Page& page = pages[kind];
    // Null when the catalogue has no page for the kind. The checks on `shown` below guard against
    // that, and the picture and text objects are made regardless, so the view's references are set
    // for the four kinds.
    const CataloguePage* shown = catalogue.ForPopup(kind);
    GameObject& picture = Picture(scene, content, std::string(page.name) + " Picture", picturePlace.at(),
                                  picturePlace.size(), shown ? shown->sprite : "")
                              .gameObject();
    // The name is a child of the picture, so the two appear and vanish together, while the
    // description is switched separately.
    PhraseLabel(scene, picture, picturePlace["Name"], shown ? shown->name : "");
    *page.picture = picture;
    *page.infoPanel = PhraseLabel(scene, scrollContent, std::string(page.name) + " Info", infoPlace.at(),
                                  infoPlace.size(), shown ? shown->description : "", infoPlace.Int("fontSize"))
                          .gameObject();
  }
  NamedButton<&CatalogueView::Hide>(scene, page, pagePlace["Close Button"], "Game/Catalogue/Got It", view);
  popup.SetActive(false);
  return view;
}

// The slip is both the visible card and the object that carries the Toast component. It starts
// inactive and without text.
Toast& BuildToast(Scene& scene, GameObject& screen) {
  const LayoutNode place = RoundLayout()["Popup Canvas"]["Toast"];
  GameObject& slip = Widget(scene, screen, place);
  Image& card = slip.AddComponent<Image>();
  card.sprite = "button";
  // A message may lie over buttons while it shows, so its card lets touches through to them.
  card.raycastTarget = false;
  Toast& toast = slip.AddComponent<Toast>();
  toast.text = Label(scene, slip, place["Text"], "");
  slip.SetActive(false);
  return toast;
}

// Only the empty shade is made here. Its controls are added by BuildRateReviewPanel in
// LevelManagerSetup.cpp, because their buttons need the level manager as well as the round.
GameObject& BuildRateReviewPopup(Scene& scene, GameObject& screen) {
  // The shade is the popup's object: it comes and goes with the request.
  GameObject& popup = Shade(scene, screen, "Rate Review Panel");
  popup.SetActive(false);  // the rating request fills it in
  return popup;
}

void BuildLoadingCurtain(Scene& scene, GameObject& screen, RoundExit::Wiring& wiring) {
  const LayoutNode place = RoundLayout()["Curtain Canvas"]["Loading Curtain"];
  // Placed at zero for the moment; the real position follows once the pivot is set.
  GameObject& curtain = Widget(scene, screen, place.name(), Vec2(0.0f), place.size());
  RectTransform& rect = RectTransform::Of(curtain);
  rect.pivot = Vec2(0.5f, 1.0f);  // it rolls up to the top of the screen
  // The position refers to the pivot, so it is set after it. With the pivot at (0.5, 1) the
  // layout's point is where the middle of the curtain's top edge goes, and a change of height then
  // moves only the lower edge.
  rect.SetAnchoredPosition(place.at());
  curtain.AddComponent<Image>().sprite = "loading_curtain";
  wiring.loadingImage = AddPanelAnimator(curtain, "loading_curtain.json");
  // Inactive until a scene change needs it; as it lies on the topmost canvas, an active curtain
  // would cover the whole round.
  curtain.SetActive(false);
}

}  // namespace qm::level_scene
