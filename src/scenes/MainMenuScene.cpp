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

constexpr float kTextScale = 0.01f;  // world units per canvas unit of the set's labels
// The whole set stands where the resting camera, tilted up and to the right, looks.
constexpr Vec3 kSetOrigin{1.5f, 2.5f, 5.0f};
constexpr float kButtonDepth = 8.0f;  // in the set

// A cut-out card standing upright in the set.
GameObject& Card(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite, Vec3 at,
                 float scale, int order = 0) {
  GameObject& card = scene.CreateObject(name, parent);
  card.transform().localPosition = at;
  card.transform().localScale = Vec3(scale, scale, 1.0f);
  card.AddComponent<SpriteRenderer>(sprite).sortingOrder = order;
  return card;
}

// A label written on the set, in its own small world canvas.
Text& SetLabel(Scene& scene, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
               const std::string& text, int fontSize, Camera& camera) {
  GameObject& holder = scene.CreateObject(name + " Canvas", &parent);
  holder.transform().localPosition = at;
  holder.transform().localScale = Vec3(kTextScale, kTextScale, 1.0f);
  Canvas& canvas = holder.AddComponent<Canvas>();
  canvas.renderMode = CanvasRenderMode::WorldSpace;
  canvas.worldCamera = camera;
  RectTransform::Of(holder).sizeDelta = size;
  return Label(scene, holder, name, Vec2(0.0f), size, text, fontSize);
}

// The paper scenery: the sky sheet far back, hills, clouds and trees between.
void BuildScenery(Scene& scene, GameObject& root) {
  GameObject& set = scene.CreateObject("Scenery", &root);
  Card(scene, &set, "Sky", "menu_sky", Vec3(3.5f, 3.5f, 16.0f), 19.0f, -20);
  Card(scene, &set, "Cloud Left", "menu_cloud", Vec3(-1.5f, 7.5f, 13.0f), 2.4f, -15);
  Card(scene, &set, "Cloud Right", "menu_cloud", Vec3(8.5f, 6.8f, 12.5f), 2.0f, -15);
  Card(scene, &set, "Far Hills", "menu_hills", Vec3(3.5f, -3.2f, 12.0f), 9.0f, -12);
  Card(scene, &set, "Tree Left", "enemy_cannibal_tree", Vec3(-1.2f, -1.6f, 10.5f), 3.2f, -10);
  Card(scene, &set, "Tree Right", "enemy_vacuum_tree", Vec3(8.4f, -1.4f, 10.5f), 3.0f, -10);
  Card(scene, &set, "Near Hills", "menu_hills", Vec3(3.5f, -4.6f, 9.0f), 7.0f, -8);
}

struct SetButton {
  const char* name;
  const char* phrase;
  const char* icon;
  Vec2 at;
  float scale;
};

// The nine buttons, Go first: the order the keyboard walks them.
constexpr SetButton kButtons[] = {
    {"Go Button", "Main Menu/Go", "star", {3.5f, 2.1f}, 1.5f},
    {"Character Button", "Main Menu/Heads", "head_robot", {1.7f, 0.2f}, 1.0f},
    {"Spinner Button", "Main Menu/Spinner", "coin", {5.3f, 0.2f}, 1.0f},
    {"Catalogue Button", "Main Menu/Catalogue", "enemy_soldier", {1.7f, -1.5f}, 1.0f},
    {"DailyReward Button", "Main Menu/Daily Reward", "mystery_box", {5.3f, -1.5f}, 1.0f},
    {"Leaderboard Button", "Main Menu/Leaderboard", "menu_trophy", {0.7f, -3.2f}, 0.8f},
    {"Achievements Button", "Main Menu/Achievements", "star", {3.5f, -3.2f}, 0.8f},
    {"Credits Button", "Main Menu/Credits", "follower_happy", {6.3f, -3.2f}, 0.8f},
    {"Setting Button", "Main Menu/Settings", "menu_gear", {6.3f, 4.3f}, 0.8f},
};

std::vector<Ref<GameObject>> BuildButtons(Scene& scene, GameObject& root, MainMenuManager& menu, Camera& camera) {
  std::vector<Ref<GameObject>> buttons;
  for (const SetButton& entry : kButtons) {
    GameObject& button = scene.CreateObject(entry.name, &root);
    button.transform().localPosition = Vec3(entry.at, kButtonDepth);
    button.AddComponent<MainMenuButton>().mainMenuManager = menu;
    // The card is 256 x 96 units: 3 x 1.125 world units at scale 1, times the button's size.
    const Vec2 size = Vec2(3.0f, 1.125f) * entry.scale;
    button.AddComponent<BoxCollider2D>().size = size;
    Card(scene, &button, "Card", "menu_card", Vec3(0.0f), entry.scale * 3.0f);
    Card(scene, &button, "Icon", entry.icon, Vec3(-size.x * 0.34f, 0.0f, -0.02f), size.y * 0.7f, 1);
    // The caption keeps to the card right of its icon and inside its border; a longer text
    // is drawn smaller.
    FollowPhrase(SetLabel(scene, button, "Caption", Vec3(size.x * 0.14f, 0.0f, -0.03f),
                          Vec2(size.x * 62.0f, size.y * 74.0f), Phrase(scene, entry.phrase),
                          entry.scale < 1.0f ? 30 : static_cast<int>(46.0f * entry.scale), camera),
                 entry.phrase);
    buttons.emplace_back(button);
  }
  return buttons;
}

void BuildBoard(Scene& scene, GameObject& root, MainMenuManager& menu, Camera& camera) {
  GameObject& board = scene.CreateObject("Score Board", &root);
  board.transform().localPosition = Vec3(3.0f, 4.4f, 8.6f);
  Card(scene, &board, "Board", "menu_title", Vec3(0.0f, 0.0f, 0.05f), 3.2f, -2);
  FollowPhrase(SetLabel(scene, board, "Best Caption", Vec3(0.0f, 0.3f, -0.02f), Vec2(300.0f, 50.0f),
                        Phrase(scene, "Main Menu/Best"), 36, camera),
               "Main Menu/Best");
  menu.highscoreText = SetLabel(scene, board, "Highscore", Vec3(0.0f, -0.25f, -0.02f), Vec2(300.0f, 80.0f), "00000",
                                72, camera);
  GameObject& spinner = *root.FindChild("Spinner Button");
  menu.spinnerTimeText = SetLabel(scene, spinner, "Spinner Time", Vec3(0.0f, -0.72f, -0.03f), Vec2(260.0f, 44.0f),
                                  "3:00:00", 34, camera);
  menu.spinnerReadyText = FollowPhrase(SetLabel(scene, spinner, "Spinner Ready", Vec3(0.0f, -0.72f, -0.03f),
                                                Vec2(260.0f, 44.0f), Phrase(scene, "Main Menu/Spin Ready"), 34, camera),
                                       "Main Menu/Spin Ready");
  menu.spinnerReadyText->gameObject().SetActive(false);
}

Camera& BuildCameraRig(Scene& scene, MainMenuManager& menu) {
  GameObject& rig = scene.CreateObject("Camera Rig");
  GameObject& lens = scene.CreateObject("Menu Camera", &rig);
  lens.tag = Camera::kMainCameraTag;
  Camera& camera = lens.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;
  camera.backgroundColor = Vec4(0.93f, 0.9f, 0.82f, 1.0f);
  MainMenuCameraController& controller = rig.AddComponent<MainMenuCameraController>();
  controller.menuCamera = camera;
  menu.mainMenuCameraController = controller;
  return camera;
}

GameObject& TwoButtonPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu, const char* name,
                           const std::string& titlePhrase, const char* yesMethod, const char* noMethod,
                           std::vector<Ref<GameObject>>& focusItems) {
  GameObject& panel = PaperPanel(scene, canvas, name, Vec2(0.0f, 0.0f), Vec2(860.0f, 560.0f));
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 120.0f), Vec2(760.0f, 200.0f), titlePhrase, 60);
  Button& yes = PaperButton(scene, panel, "Yes Button", Vec2(-180.0f, -150.0f), Vec2(300.0f, 120.0f),
                            Phrase(scene, "General/Yes"));
  FollowPhrase(CaptionOf(yes), "General/Yes");
  Button& no = PaperButton(scene, panel, "No Button", Vec2(180.0f, -150.0f), Vec2(300.0f, 120.0f),
                           Phrase(scene, "General/No"));
  FollowPhrase(CaptionOf(no), "General/No");
  yes.onClick.AddCall(menu, "PlayButtonSound");
  yes.onClick.AddCall(menu, yesMethod);
  no.onClick.AddCall(menu, "PlayButtonSound");
  no.onClick.AddCall(menu, noMethod);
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
GameObject& BuildRatePanel(Scene& scene, GameObject& canvas, MainMenuManager& menu) {
  GameObject& panel = PaperPanel(scene, canvas, "Rate Panel", Vec2(0.0f), Vec2(860.0f, 760.0f));
  ReviewManager& review = panel.AddComponent<ReviewManager>();
  review.myAnimator = PanelAnimator(panel);
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 250.0f), Vec2(760.0f, 160.0f), "Rate Review/Title", 52);
  GameObject& buttons = Widget(scene, panel, "Buttons", Vec2(0.0f, -60.0f), Vec2(860.0f, 420.0f));
  review.buttonsGroup = buttons;
  const Vec2 size(420.0f, 110.0f);
  Button& now = PaperButton(scene, buttons, "Rate Now", Vec2(0.0f, 130.0f), size, Phrase(scene, "Rate Review/Rate Now"));
  now.onClick.AddCall(review, "HandleRateReview", MethodArg(static_cast<int>(ReviewManager::RateNow)));
  Button& later = PaperButton(scene, buttons, "Later", Vec2(0.0f, 0.0f), size, Phrase(scene, "Rate Review/Later"));
  later.onClick.AddCall(menu, "HideRateRequestPanel");
  Button& never = PaperButton(scene, buttons, "Never", Vec2(0.0f, -130.0f), size, Phrase(scene, "Rate Review/Never"));
  never.onClick.AddCall(review, "HandleRateReview", MethodArg(static_cast<int>(ReviewManager::Never)));
  never.onClick.AddCall(menu, "RateRequestClosed");
  review.pleaseWait = PhraseLabel(scene, panel, "Please Wait", Vec2(0.0f, 0.0f), Vec2(760.0f, 120.0f),
                                  "Rate Review/Please Wait", 44)
                          .gameObject();
  Button& done = PaperButton(scene, panel, "Done", Vec2(0.0f, -220.0f), size, Phrase(scene, "Rate Review/Done"));
  done.onClick.AddCall(review, "Close");
  done.onClick.AddCall(menu, "RateRequestClosed");
  review.doneButton = done.gameObject();
  for (Button* button : {&now, &later, &never, &done}) button->onClick.AddCall(menu, "PlayButtonSound");
  FollowPhrase(CaptionOf(now), "Rate Review/Rate Now");
  FollowPhrase(CaptionOf(later), "Rate Review/Later");
  FollowPhrase(CaptionOf(never), "Rate Review/Never");
  FollowPhrase(CaptionOf(done), "Rate Review/Done");
  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  focus.items = {Ref<GameObject>(now.gameObject()), Ref<GameObject>(later.gameObject()),
                 Ref<GameObject>(never.gameObject()), Ref<GameObject>(done.gameObject())};
  focus.marker = FocusRing(scene, panel, size);
  panel.SetActive(false);
  return panel;
}

void AddPanelFocus(Scene& scene, GameObject& panel, std::vector<Ref<GameObject>> items, int start) {
  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  focus.items = std::move(items);
  focus.startIndex = start;
  focus.marker = FocusRing(scene, panel, Vec2(340.0f, 150.0f));
}

void BuildPanels(Scene& scene, MainMenuManager& menu) {
  GameObject& canvas = ScreenCanvas(scene, "Panel Canvas", 10);
  std::vector<Ref<GameObject>> items;
  GameObject& quit =
      TwoButtonPanel(scene, canvas, menu, "Quit Panel", "Main Menu/Quit?", "QuitGame", "HideQuitPanel", items);
  AddPanelFocus(scene, quit, items, 1);  // Enter on an open quit panel keeps the player
  menu.quitMessage = quit;

  GameObject& rate = BuildRatePanel(scene, canvas, menu);
  menu.rateReviewRequest = rate;

  std::vector<Ref<GameObject>> dailyFocus;
  DailyRewardManager& daily = BuildDailyRewardPanel(scene, canvas, menu, dailyFocus);
  AddPanelFocus(scene, daily.gameObject(), dailyFocus, 0);

  // The settings panel brings its own focus over its buttons.
  menu.settingPanel = BuildSettingsPanel(scene, canvas, menu);

  WarningPopup& popup = BuildWarningPopup(scene, canvas);
  menu.warningPopup = popup;
  daily.warningPopup = popup;
  PluginManager::warningPopup = popup;  // the scene in front lends its popup to the services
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
  void OnDestroy() override { engine().System<PointerEvents>().SetHitTester(nullptr); }
};

// Presses on the set come from rays through the menu camera meeting the buttons' colliders.
void ConnectPointerToSet(Engine& engine) {
  engine.System<PointerEvents>().SetHitTester(std::make_unique<OverlapPointHitTester>(
      [&engine](Vec2 point) {
        std::vector<GameObject*> hit;
        for (Collider2D* collider : engine.System<PhysicsWorld>().OverlapPoint(point))
          hit.push_back(&collider->gameObject());
        return hit;
      },
      kSetOrigin.z + kButtonDepth));
}

}  // namespace

void BuildMainMenuScene(Scene& scene, const LaunchSettings& settings) {
  if (!PluginManager::adsPlugin || !PluginManager::socialPlugin) {
    [[maybe_unused]] const PluginManager registry(settings.target);
  }
  GameObject& hub = scene.CreateObject("Main Menu Manager");
  MainMenuManager& menu = hub.AddComponent<MainMenuManager>();
  Camera& camera = BuildCameraRig(scene, menu);
  GameObject& set = scene.CreateObject("Set");
  set.transform().localPosition = kSetOrigin;
  BuildScenery(scene, set);
  std::vector<Ref<GameObject>> buttons = BuildButtons(scene, set, menu, camera);
  BuildBoard(scene, set, menu, camera);
  BuildPanels(scene, menu);

  MenuFocus& focus = hub.AddComponent<MenuFocus>();
  focus.items = std::move(buttons);
  focus.inertWhilePanelsOpen = menu;
  focus.marker = Card(scene, &set, "Focus Ring", "focus_ring", Vec3(0.0f, 0.0f, kButtonDepth), 1.0f, 5);

  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  AudioSource& source = scene.CreateObject("Button Sound", &hub).AddComponent<AudioSource>();
  source.outputGroup = "Menu SFX";
  menu.audioSource = source;
  menu.buttonSound = sounds.Get("button_click");
  menu.loadingImage = BuildLoadingCurtain(scene, true);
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
  head.mainMenuHeadPosition = kSetOrigin + Vec3(6.3f, 6.7f, 9.0f);
  head.headScale = Vec3(3.2f, 3.2f, 1.0f);  // before the menu's 0.6: about two units across
}

}  // namespace qm
