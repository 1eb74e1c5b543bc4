/*
 * Builds the main menu as a set of cut-out cards seen through a perspective camera, with a canvas
 * of panels in front, and ties both to one MainMenuManager. The manager and the camera come first,
 * because buttons need the one and the labels' world canvases the other. The score board has to
 * follow the buttons, since it hangs its spinner texts on one of them. Presses on the set travel
 * through a hit tester installed in PointerEvents, and the keyboard walks the same buttons through
 * a MenuFocus. The flying head comes last and stands beside the set, not inside it.
 */
#include "scenes/MainMenuScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/PluginManager.h"
#include "menus/dailyreward/DailyRewardManager.h"
#include "menus/mainmenu/MainMenuButton.h"
#include "menus/mainmenu/MainMenuCameraController.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/music/MusicManager.h"
#include "menus/overlays/LoadingCurtain.h"
#include "menus/panels/MenuFocus.h"
#include "menus/panels/MenuWidgets.h"
#include "menus/panels/PanelAnimEvents.h"
#include "menus/popups/SaveNotice.h"
#include "menus/popups/WarningPopup.h"
#include "menus/settings/SettingsManager.h"
#include "menus/settings/SettingsPanel.h"
#include "menus/shop/ItemSelectionManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Layout.h"
#include "platform/camera/Camera.h"
#include "platform/camera/PointerHitTester.h"
#include "platform/camera/Vignette.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/PhraseLabel.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/DailyRewardPanel.h"
#include "scenes/ItemSelectionScene.h"
#include "services/rating/ReviewManager.h"

namespace qm {
namespace {

// Where the set's cards and the panels sit: assets/layouts/main_menu.json.
LayoutNode SetLayout() { return Layout::Of("main_menu")["Set"]; }
LayoutNode PanelsLayout() { return Layout::Of("main_menu")["Panel Canvas"]; }

// A cut-out card standing upright in the set.
GameObject& Card(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite, Vec3 at,
                 float scale, int order = 0) {
  GameObject& card = scene.CreateObject(name, parent);
  card.transform().localPosition = at;
  card.transform().localScale = Vec3(scale, scale, 1.0f);
  // Draw order is set by this number. At the default of 0 a button's card lies under its icon,
  // which is given 1, and under the focus ring at 5.
  card.AddComponent<SpriteRenderer>(sprite).sortingOrder = order;
  return card;
}

// The same placed by a piece: its name, "at" on the set and "scale".
GameObject& Card(Scene& scene, GameObject* parent, const LayoutNode& piece, const std::string& sprite, int order) {
  return Card(scene, parent, piece.name(), sprite, piece.Vec3Of("at"), piece.Number("scale"), order);
}

// A label written on the set, in its own small world canvas.
Text& SetLabel(Scene& scene, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
               const std::string& text, int fontSize, Camera& camera) {
  // Each label gets a canvas of its own because a world canvas is placed and scaled as an object.
  // `size` and `fontSize` are in canvas units, and textScale brings them down to the set's: at a
  // textScale of 0.01, a width of 300 would be 3 units on the set.
  GameObject& holder = scene.CreateObject(name + " Canvas", &parent);
  holder.transform().localPosition = at;
  const float textScale = SetLayout().Number("textScale");
  holder.transform().localScale = Vec3(textScale, textScale, 1.0f);
  Canvas& canvas = holder.AddComponent<Canvas>();
  canvas.renderMode = CanvasRenderMode::WorldSpace;
  // The canvas needs the menu camera, so BuildCameraRig has to run before any label is made.
  canvas.worldCamera = camera;
  RectTransform::Of(holder).sizeDelta = size;
  return Label(scene, holder, name, Vec2(0.0f), size, text, fontSize);
}

Text& SetLabel(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& text, Camera& camera) {
  return SetLabel(scene, parent, piece.name(), piece.Vec3Of("at"), piece.size(), text, piece.Int("fontSize"), camera);
}

// The paper scenery: the sky sheet far back, hills, clouds and trees between.
void BuildScenery(Scene& scene, GameObject& root) {
  // The orders run from -20 for the sky to -8 for the near hills. They all stay below the score
  // board's -2 and the buttons' 0, so scenery never covers what can be read or pressed.
  GameObject& set = scene.CreateObject("Scenery", &root);
  const LayoutNode place = SetLayout()["Scenery"];
  Card(scene, &set, place["Sky"], "menu_sky", -20);
  Card(scene, &set, place["Cloud Left"], "menu_cloud", -15);
  Card(scene, &set, place["Cloud Right"], "menu_cloud", -15);
  Card(scene, &set, place["Far Hills"], "menu_hills", -12);
  Card(scene, &set, place["Tree Left"], "enemy_cannibal_tree", -10);
  Card(scene, &set, place["Tree Right"], "enemy_vacuum_tree", -10);
  Card(scene, &set, place["Near Hills"], "menu_hills", -8);
}

// `name` has two uses: it names the object and it is the key of the button's piece in the layout,
// so a new entry needs a piece of the same name. BuildBoard also looks up "Spinner Button" by it.
struct SetButton {
  const char* name;
  const char* phrase;
  const char* icon;
};

// The nine buttons, Go first: the order the keyboard walks them.
constexpr SetButton kButtons[] = {
    {"Go Button", "Main Menu/Go", "star"},
    {"Character Button", "Main Menu/Heads", "head_robot"},
    {"Spinner Button", "Main Menu/Spinner", "coin"},
    {"Catalogue Button", "Main Menu/Catalogue", "enemy_soldier"},
    {"DailyReward Button", "Main Menu/Daily Reward", "mystery_box"},
    {"Leaderboard Button", "Main Menu/Leaderboard", "menu_trophy"},
    {"Achievements Button", "Main Menu/Achievements", "star"},
    {"Credits Button", "Main Menu/Credits", "follower_happy"},
    {"Setting Button", "Main Menu/Settings", "menu_gear"},
};

// The caption keeps to the card right of its icon and inside its border; a longer text is
// drawn smaller.
void ButtonCaption(Scene& scene, GameObject& button, const SetButton& entry, const LayoutNode& look, float scale,
                   Vec2 size, Camera& camera) {
  // The caption's place and box are shares of the card, so they grow with it. `size` is in set
  // units but the label wants canvas units, so the box's numbers also have to make up for
  // textScale.
  const LayoutNode place = look["Caption"];
  const Vec2 box = place.size();
  // Below scale 1 the layout's small size is used as it is. From 1 up the size grows with the
  // button and is cut to a whole number: 41 per scale at a scale of 1.25 gives 51.25, so 51.
  const int fontSize =
      scale < 1.0f ? place.Int("smallFontSize") : static_cast<int>(place.Number("fontSizePerScale") * scale);
  // The label is created with the current wording and then tied to its phrase, as the finished
  // text alone would not say which phrase it came from.
  FollowPhrase(SetLabel(scene, button, "Caption", Vec3(size.x * place.Number("x"), 0.0f, place.Number("z")),
                        Vec2(size.x * box.x, size.y * box.y), Phrase(scene, entry.phrase), fontSize, camera),
               entry.phrase);
}

// The scale is never put on the button object itself; collider, card, icon and caption are each
// sized with it instead. Something added here later has to take the scale into account too, or it
// will have the same size on every button.
GameObject& BuildButton(Scene& scene, GameObject& root, const SetButton& entry, MainMenuManager& menu,
                        Camera& camera) {
  const LayoutNode look = SetLayout()["Buttons"];
  const LayoutNode place = look[entry.name];
  const float scale = place.Number("scale");
  GameObject& button = scene.CreateObject(entry.name, &root);
  button.transform().localPosition = Vec3(place.at(), look.Number("depth"));
  // The component receives the manager but not the entry, so no field tells it which button it is.
  // Take care when changing a name in kButtons.
  button.AddComponent<MainMenuButton>().mainMenuManager = menu;
  // The card's size at scale 1 (its art is 256 x 96 units), times the button's scale.
  const Vec2 size = look.size() * scale;
  // The collider is what the hit test meets, so it must match the card that is seen. With a layout
  // size of 3 x 1 and a scale of 1.5 it becomes 4.5 x 1.5.
  button.AddComponent<BoxCollider2D>().size = size;
  Card(scene, &button, "Card", "menu_card", Vec3(0.0f), scale * look.Number("cardScale"));
  const LayoutNode icon = look["Icon"];
  // The icon's place is a share of the card's width, but its scale follows the height, so it keeps
  // its proportions however wide the card is.
  Card(scene, &button, "Icon", entry.icon, Vec3(size.x * icon.Number("x"), 0.0f, icon.Number("z")),
       size.y * icon.Number("scale"), 1);
  ButtonCaption(scene, button, entry, look, scale, size, camera);
  return button;
}

// The result keeps the order of kButtons, and BuildMainMenuScene hands it to MenuFocus unchanged.
// Reordering the table therefore changes the keyboard's path.
std::vector<Ref<GameObject>> BuildButtons(Scene& scene, GameObject& root, MainMenuManager& menu, Camera& camera) {
  std::vector<Ref<GameObject>> buttons;
  for (const SetButton& entry : kButtons) buttons.emplace_back(BuildButton(scene, root, entry, menu, camera));
  return buttons;
}

// Fills three text fields of the menu: high score, spinner time and spinner ready. The texts given
// here for score and time are starting values.
void BuildBoard(Scene& scene, GameObject& root, MainMenuManager& menu, Camera& camera) {
  const LayoutNode place = SetLayout()["Score Board"];
  GameObject& board = scene.CreateObject("Score Board", &root);
  board.transform().localPosition = place.Vec3Of("at");
  Card(scene, &board, place["Board"], "menu_title", -2);
  FollowPhrase(SetLabel(scene, board, place["Best Caption"], Phrase(scene, "Main Menu/Best"), camera),
               "Main Menu/Best");
  menu.highscoreText = SetLabel(scene, board, place["Highscore"], "00000", camera);
  // BuildButtons must have run on the same root: the child is used at once, without a check. As
  // its children, the spinner texts stay with the button wherever the layout puts it.
  GameObject& spinner = *root.FindChild("Spinner Button");
  const LayoutNode onSpinner = SetLayout()["Buttons"]["Spinner Button"];
  menu.spinnerTimeText = SetLabel(scene, spinner, onSpinner["Spinner Time"], "3:00:00", camera);
  menu.spinnerReadyText = FollowPhrase(
      SetLabel(scene, spinner, onSpinner["Spinner Ready"], Phrase(scene, "Main Menu/Spin Ready"), camera),
      "Main Menu/Spin Ready");
  // At the start the countdown is visible and the ready text is not. Both belong to the spinner
  // button, so they should not be shown together.
  menu.spinnerReadyText->gameObject().SetActive(false);
}

// The controller sits on the rig and the camera on its child, so the camera follows whatever the
// controller does to the rig. No position is set here.
Camera& BuildCameraRig(Scene& scene, MainMenuManager& menu) {
  GameObject& rig = scene.CreateObject("Camera Rig");
  GameObject& lens = scene.CreateObject("Menu Camera", &rig);
  lens.tag = Camera::kMainCameraTag;
  Camera& camera = lens.AddComponent<Camera>();
  // A field of view makes this a perspective camera, unlike the shop's. Depth counts here: cards
  // farther back look smaller and shift less when the camera moves.
  camera.fieldOfView = 60.0f;
  camera.backgroundColor = Vec4(0.93f, 0.9f, 0.82f, 1.0f);
  MainMenuCameraController& controller = rig.AddComponent<MainMenuCameraController>();
  controller.menuCamera = camera;
  menu.mainMenuCameraController = controller;
  return camera;
}

// The answers are template arguments, so one builder serves any pair of MainMenuManager methods
// and a wrong name fails to compile.
template <auto Yes, auto No>
GameObject& TwoButtonPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu, const LayoutNode& place,
                           const std::string& titlePhrase, std::vector<Ref<GameObject>>& focusItems) {
  GameObject& panel = PaperPanel(scene, canvas, place);
  PhraseLabel(scene, panel, place["Title"], titlePhrase);
  Button& yes = PaperButton(scene, panel, place["Yes Button"], Phrase(scene, "General/Yes"));
  FollowPhrase(CaptionOf(yes), "General/Yes");
  Button& no = PaperButton(scene, panel, place["No Button"], Phrase(scene, "General/No"));
  FollowPhrase(CaptionOf(no), "General/No");
  // The sound is registered ahead of the answer on both buttons, because an answer may close the
  // panel or leave the game.
  yes.onClick.AddCall<&MainMenuManager::PlayButtonSound>(menu);
  yes.onClick.AddCall<Yes>(menu);
  no.onClick.AddCall<&MainMenuManager::PlayButtonSound>(menu);
  no.onClick.AddCall<No>(menu);
  // Replaces whatever the caller's list held. Yes is index 0 and No is index 1, which is what a
  // start index given to AddPanelFocus refers to.
  focusItems = {Ref<GameObject>(yes.gameObject()), Ref<GameObject>(no.gameObject())};
  panel.SetActive(false);
  return panel;
}

// A ring that shows which button the keys have reached.
GameObject& FocusRing(Scene& scene, GameObject& parent, Vec2 size) {
  GameObject& ring = Widget(scene, parent, "Focus Ring", Vec2(0.0f), size);
  ring.AddComponent<Image>().sprite = "focus_ring";
  return ring;
}

// The rating request: rate now (the store page opens; a done button follows), later or
// never. Every way out also takes the panel off the menu's stack.
// A button of the rate panel: its place from the piece, its size and font the panel's.
Button& RateButton(Scene& scene, GameObject& parent, const LayoutNode& panel, const LayoutNode& piece,
                   const char* phrase) {
  return PaperButton(scene, parent, piece.name(), piece.at(), panel.Vec2Of("buttonSize"), Phrase(scene, phrase),
                     panel.Int("buttonFontSize"));
}

GameObject& BuildRatePanel(Scene& scene, GameObject& canvas, MainMenuManager& menu) {
  const LayoutNode place = PanelsLayout()["Rate Panel"];
  GameObject& panel = PaperPanel(scene, canvas, place);
  ReviewManager& review = panel.AddComponent<ReviewManager>();
  review.myAnimator = PanelAnimator(panel);
  PhraseLabel(scene, panel, place["Title"], "Rate Review/Title");
  const LayoutNode row = place["Buttons"];
  GameObject& buttons = Widget(scene, panel, row);
  review.buttonsGroup = buttons;
  Button& now = RateButton(scene, buttons, place, row["Rate Now"], "Rate Review/Rate Now");
  // Rating now is not a way out: the button has no call that closes the panel, which stays open
  // for the wait text and the done button. The enum value is turned into an int to travel as the
  // call's argument.
  now.onClick.AddCall<&ReviewManager::HandleRateReview>(review, MethodArg(static_cast<int>(ReviewManager::RateNow)));
  Button& later = RateButton(scene, buttons, place, row["Later"], "Rate Review/Later");
  // Later goes through the menu alone. Never and Done go to the ReviewManager first and then need
  // a second call, RateRequestClosed, to tell the menu. A new way out has to inform the menu as
  // well.
  later.onClick.AddCall<&MainMenuManager::HideRateRequestPanel>(menu);
  Button& never = RateButton(scene, buttons, place, row["Never"], "Rate Review/Never");
  never.onClick.AddCall<&ReviewManager::HandleRateReview>(review, MethodArg(static_cast<int>(ReviewManager::Never)));
  never.onClick.AddCall<&MainMenuManager::RateRequestClosed>(menu);
  // The wait text and the done button hang on the panel, not in the buttons group, so they can
  // stay visible when the group is hidden.
  review.pleaseWait = PhraseLabel(scene, panel, place["Please Wait"], "Rate Review/Please Wait").gameObject();
  Button& done = RateButton(scene, panel, place, place["Done"], "Rate Review/Done");
  done.onClick.AddCall<&ReviewManager::Close>(review);
  done.onClick.AddCall<&MainMenuManager::RateRequestClosed>(menu);
  review.doneButton = done.gameObject();
  // Adds the click sound to the four buttons in one place. Here it comes after the other calls,
  // while TwoButtonPanel puts it before them.
  for (Button* button : {&now, &later, &never, &done}) button->onClick.AddCall<&MainMenuManager::PlayButtonSound>(menu);
  FollowPhrase(CaptionOf(now), "Rate Review/Rate Now");
  FollowPhrase(CaptionOf(later), "Rate Review/Later");
  FollowPhrase(CaptionOf(never), "Rate Review/Never");
  FollowPhrase(CaptionOf(done), "Rate Review/Done");
  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  // Done is in the list from the start although it has a different parent. The order is the one
  // the keys walk: now, later, never, done.
  focus.items = {Ref<GameObject>(now.gameObject()), Ref<GameObject>(later.gameObject()),
                 Ref<GameObject>(never.gameObject()), Ref<GameObject>(done.gameObject())};
  focus.marker = FocusRing(scene, panel, place.Vec2Of("buttonSize"));
  panel.SetActive(false);
  return panel;
}

// Gives a finished panel its own keyboard focus. `start` is an index into `items`, so it must be
// smaller than their number. The list is taken by value, which leaves the caller's own copy
// intact.
void AddPanelFocus(Scene& scene, GameObject& panel, std::vector<Ref<GameObject>> items, int start) {
  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  focus.items = std::move(items);
  focus.startIndex = start;
  focus.marker = FocusRing(scene, panel, PanelsLayout()["Focus Ring"].size());
}

// Builds the panels on one canvas and leaves each with the manager that opens it. Quit, daily
// reward and popup get their focus here; the rate panel makes its own, since its ring has the size
// of its buttons.
void BuildPanels(Scene& scene, MainMenuManager& menu) {
  GameObject& canvas = ScreenCanvas(scene, "Panel Canvas", 10);
  std::vector<Ref<GameObject>> items;
  GameObject& quit = TwoButtonPanel<&MainMenuManager::QuitGame, &MainMenuManager::HideQuitPanel>(
      scene, canvas, menu, PanelsLayout()["Quit Panel"], "Main Menu/Quit?", items);
  AddPanelFocus(scene, quit, items, 1);  // Enter on an open quit panel keeps the player
  menu.quitMessage = quit;

  GameObject& rate = BuildRatePanel(scene, canvas, menu);
  menu.rateReviewRequest = rate;

  // Filled by BuildDailyRewardPanel on the next line and then used for the panel's focus, so the
  // two calls cannot change places.
  std::vector<Ref<GameObject>> dailyFocus;
  DailyRewardManager& daily = BuildDailyRewardPanel(scene, canvas, menu, dailyFocus);
  AddPanelFocus(scene, daily.gameObject(), dailyFocus, 0);

  // The settings panel brings its own focus over its buttons.
  menu.settingPanel = BuildSettingsPanel(scene, canvas, menu);

  // A single popup is shared by the menu, the daily reward, the services and the save notice.
  // Whoever uses it has to expect that another may have used it before.
  WarningPopup& popup = BuildWarningPopup(scene, canvas);
  menu.warningPopup = popup;
  daily.warningPopup = popup;
  PluginManager::warningPopup = popup;  // the scene in front lends its popup to the services
  // The ring starts at index 0, button1. Both buttons are read from the popup, so
  // BuildWarningPopup must have set them by now.
  AddPanelFocus(scene, popup.gameObject(),
                {Ref<GameObject>(popup.button1->gameObject()), Ref<GameObject>(popup.button2->gameObject())}, 0);

  // What opening the save found, told in the same popup.
  SaveNotice& notice = menu.gameObject().AddComponent<SaveNotice>();
  notice.mainMenuManager = menu;
  notice.warningPopup = popup;
}

// Lets go of the set's hit test when the menu goes, so other scenes' presses are their own.
class SetHitTestOwner : public ComponentOf<SetHitTestOwner> {
 public:
  // PointerEvents belongs to the engine and outlives this scene, so the tester would stay in place
  // without this. It clears whichever tester is set, so it has to run before another scene
  // installs its own.
  void OnDestroy() override { engine().System<PointerEvents>().SetHitTester(nullptr); }
};

// Presses on the set come from rays through the menu camera meeting the buttons' colliders.
void ConnectPointerToSet(Engine& engine) {
  // The buttons are children of the set, so the depth of their plane is the sum of both: a set at
  // z 4 and a button depth of -1 give 3. The 2D colliders know no depth, so the pointer's ray has
  // to be met with this plane before it can be compared with them.
  const float buttonsDepth = SetLayout().Vec3Of("at").z + SetLayout()["Buttons"].Number("depth");
  // The tester holds the engine by reference and PointerEvents owns the tester. That holds
  // together because PointerEvents is itself one of the engine's systems.
  engine.System<PointerEvents>().SetHitTester(std::make_unique<OverlapPointHitTester>(
      [&engine](Vec2 point) {
        // Turns colliders into their objects, in the order the physics world gives them. An object
        // with two colliders at the point would appear twice, and a point beside the buttons gives
        // an empty list.
        std::vector<GameObject*> hit;
        for (Collider2D* collider : engine.System<PhysicsWorld>().OverlapPoint(point))
          hit.push_back(&collider->gameObject());
        return hit;
      },
      buttonsDepth));
}

}  // namespace

void BuildMainMenuScene(Scene& scene, const LaunchSettings& settings) {
  // Done before the first object is created, so the services are there for the components added
  // below.
  if (!PluginManager::adsPlugin || !PluginManager::socialPlugin) {
    [[maybe_unused]] const PluginManager registry(settings.target);
  }
  GameObject& hub = scene.CreateObject("Main Menu Manager");
  MainMenuManager& menu = hub.AddComponent<MainMenuManager>();
  Camera& camera = BuildCameraRig(scene, menu);
  const LayoutNode place = SetLayout();
  GameObject& set = scene.CreateObject("Set");
  set.transform().localPosition = place.Vec3Of("at");
  BuildScenery(scene, set);
  std::vector<Ref<GameObject>> buttons = BuildButtons(scene, set, menu, camera);
  BuildBoard(scene, set, menu, camera);
  BuildPanels(scene, menu);

  MenuFocus& focus = hub.AddComponent<MenuFocus>();
  focus.items = std::move(buttons);
  // Open panels have a MenuFocus of their own. The link to the menu keeps this one still
  // meanwhile, so a key press meant for a panel does not also move along the set.
  focus.inertWhilePanelsOpen = menu;
  focus.marker = Card(scene, &set, "Focus Ring", "focus_ring", Vec3(0.0f, 0.0f, place["Buttons"].Number("depth")),
                      place["Focus Ring"].Number("scale"), 5);

  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  // The source has its own object under the hub, so it goes when the menu goes.
  AudioSource& source = scene.CreateObject("Button Sound", &hub).AddComponent<AudioSource>();
  source.outputGroup = "Menu SFX";
  menu.audioSource = source;
  menu.buttonSound = sounds.Get("button_click");
  menu.loadingImage = BuildLoadingCurtain(scene, true);
  // Installing the tester and adding SetHitTestOwner belong together: the first sends presses to
  // the set, the second undoes this when the hub is destroyed. Drop one and the other makes no
  // sense.
  ConnectPointerToSet(scene.engine());
  hub.AddComponent<SetHitTestOwner>();

  // Settings: the menu camera's lens look follows the graphics quality; the music player
  // outlives the menu (a later menu's steps aside).
  if (SettingsManager* options = hub.GetComponent<SettingsManager>())
    options->vignetteEffect = camera.gameObject().AddComponent<Vignette>();
  BuildMenuMusicPlayer(scene);

  // The selected head flies above the set wearing its saved items (no follower here); it is
  // built afresh each time the menu loads, so a head or item chosen in "Item Selection"
  // shows on the way back.
  ItemSelectionManager& head = BuildMainMenuHead(scene);
  const LayoutNode headPlace = place["Head"];
  // The head is not a child of the set, so the set's own place has to be added: a set at (0, 0, 4)
  // and a head at (0, 2, -1) give (0, 2, 3). Moving the set in the layout thus moves the head
  // along. BuildMainMenuHead leaves position and scale unset, so both are assigned here.
  head.mainMenuHeadPosition = place.Vec3Of("at") + headPlace.Vec3Of("at");
  const float headScale = headPlace.Number("scale");
  head.headScale = Vec3(headScale, headScale, 1.0f);  // before the menu's 0.6: about two units across
}

}  // namespace qm
