// The scene "Item Selection": the objects of the shop and their wiring.
#include "scenes/ItemSelectionScene.h"

#include <string>

#include "core/PluginManager.h"
#include "economy/CurrencyBalance.h"
#include "menus/panels/MenuWidgets.h"
#include "menus/popups/WarningPopup.h"
#include "menus/shop/ItemSelectionManager.h"
#include "menus/shop/StoreManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Layout.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/head/CharacterItemManagerBase.h"
#include "round/head/HeadTemplates.h"
#include "round/head/ItemManager.h"

namespace qm {
namespace {

using namespace item_selection;

// Both builders below pass this to BuildPreviewHeadTemplates, so heads get the same order in the
// shop and on the main menu. In the shop it has to stay between the paper's -10 and the Screen
// Canvas's 10, or the heads would sink behind the sheet or rise over the buttons.
constexpr int kHeadSortingOrder = 5;
constexpr float kCameraSize = 5.0f;
// Which currency a get-more or warning panel is about.
constexpr bool kCoins = true;
// The pair serves as template arguments: the panel builders choose member functions by currency
// and hand them on as template arguments themselves, so the choice has to be known at compile
// time.
constexpr bool kErasers = false;

// Translates while the scene is being built and returns plain text, so a label made from the
// result carries no phrase it could look up again later.
std::string Words(Scene& scene, std::string_view phrase) { return scene.engine().System<Localization>().Translate(phrase); }

void BuildWorld(Scene& scene) {
  const LayoutNode layout = Layout::Of("shop");
  const Vec3 cameraAt = layout["Camera"].Vec3Of("at");
  const LayoutNode paperPiece = layout["Paper"];
  GameObject& paper = scene.CreateObject("Paper");
  // The sheet takes its height from the camera's place, so moving the camera piece up or down in
  // the layout keeps the paper level with it. Its own piece gives just depth and scale.
  paper.transform().localPosition = Vec3(0.0f, cameraAt.y, paperPiece.Number("depth"));
  paper.transform().localScale = paperPiece.Vec3Of("scale");
  paper.AddComponent<SpriteRenderer>("paper_background").sortingOrder = -10;
  GameObject& lens = scene.CreateObject("Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.transform().localPosition = cameraAt;
  Camera& camera = lens.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kCameraSize;
}

// A balance placed by its own piece, laid out inside as every balance is.
CurrencyBalance& Balance(Scene& scene, GameObject& parent, const LayoutNode& piece, CurrencyName currency,
                         const std::string& sprite) {
  // Two pieces meet here: `piece` gives the name and the position, while the shared "Balance"
  // piece gives the size and the inner places of icon and amount. One edit of the shared piece
  // therefore changes the coin and the eraser balance alike.
  const LayoutNode inside = Layout::Of("shop")["Balance"];
  GameObject& holder = Widget(scene, parent, piece.name(), piece.at(), inside.size());
  Decoration(scene, holder, inside["Icon"], sprite);
  Text& text = Label(scene, holder, inside["Amount"], "0");
  CurrencyBalance& balance = holder.AddComponent<CurrencyBalance>();
  balance.currencyName = currency;
  balance.balanceText = text;
  balance.defaultStringFormat = "N0";
  return balance;
}

// A get-more panel: the free-by-video offer and a close button.
template <bool coins>
GameObject& GetMorePanel(Scene& scene, GameObject& screen, ItemSelectionManager& manager, StoreManager& store) {
  const LayoutNode layout = Layout::Of("shop")["Get More Panel"];
  // Both instantiations read the same layout piece, so the two panels lie in the same place with
  // the same size. The object names are therefore written out here instead of being taken from the
  // piece.
  GameObject& panel =
      PaperPanel(scene, screen, coins ? "Get More Coins" : "Get More Erasers", layout.at(), layout.size());
  Label(scene, panel, layout["Title"],
        Words(scene, coins ? "Item Selection/Get more brindle coins" : "Item Selection/Get more erasers"));
  Decoration(scene, panel, layout["Picture"], coins ? "coin" : "eraser");
  // Title and offer caption start empty because the store is given both below, as ad title and ad
  // status, together with the button. With coins true they go into the coin fields, otherwise into
  // the eraser fields.
  Text& title = Label(scene, panel, layout["Offer"], "");
  const LayoutNode offerPiece = layout["Video Button"];
  // CallButton takes its method as a template argument, hence constexpr. The two arms of such a
  // choice must have one type, so the coin method and the eraser method of a pair need to keep the
  // same signature.
  constexpr auto offerByVideo = coins ? &StoreManager::GetBrindleCoinsByVideo : &StoreManager::GetErasersByVideo;
  constexpr auto hide = coins ? &ItemSelectionManager::HideGetMoreCoinsPanel : &ItemSelectionManager::HideGetMoreErasersPanel;
  Button& offer = CallButton<offerByVideo>(scene, panel, offerPiece, "", store);
  Decoration(scene, offer.gameObject(), offerPiece["Video"], "shop/video_icon");
  CallButton<hide>(scene, panel, layout["Close Button"], Words(scene, "Item Selection/Close"), manager);
  (coins ? store.coinAdTitle : store.eraserAdTitle) = title;
  (coins ? store.freeCoinButton : store.freeEraserButton) = offer;
  (coins ? store.coinAdStatus : store.eraserAdStatus) = CaptionOf(offer);
  // The panel starts closed. Hiding the parent is enough, since the title, the picture and the
  // buttons hang under it.
  panel.SetActive(false);
  return panel;
}

// A short-balance warning: what is missing, and the way to get more.
template <bool coins>
GameObject& WarningPanel(Scene& scene, GameObject& screen, ItemSelectionManager& manager) {
  // Coin and eraser warnings share this piece and so lie in the same place. What differs is the
  // object name, the picture, the message and the methods called.
  const LayoutNode layout = Layout::Of("shop")["Warning Panel"];
  GameObject& panel = PaperPanel(scene, screen, coins ? "Coin Warning" : "Eraser Warning", layout.at(), layout.size());
  Decoration(scene, panel, layout["Picture"], coins ? "coin" : "eraser");
  Label(scene, panel, layout["Message"],
        Words(scene, coins ? "Item Selection/Not Enough Coins" : "Item Selection/Not Enough Erasers"));
  constexpr auto hide = coins ? &ItemSelectionManager::HideCoinWarning : &ItemSelectionManager::HideEraserWarining;
  constexpr auto getMore =
      coins ? &ItemSelectionManager::ShowGetMoreCoinsPanel : &ItemSelectionManager::ShowGetMoreErasersPanel;
  // One click has two effects. CallButton registers the hide call first and AddCall then adds the
  // show call, so the warning is put away and the get-more panel for the same currency opens. The
  // close button further down gets the hide call alone.
  Button& more = CallButton<hide>(
      scene, panel, layout["Get More Button"],
      Words(scene, coins ? "Item Selection/Get more brindle coins" : "Item Selection/Get more erasers"), manager);
  more.onClick.AddCall<getMore>(manager);
  CallButton<hide>(scene, panel, layout["Close Button"], Words(scene, "Item Selection/Close"), manager);
  panel.SetActive(false);
  return panel;
}

// Wires the fixed buttons to the manager and leaves behind what has to change later: the two
// follower buttons go to the manager, the price text goes to the ItemManager.
void BuildMainButtons(Scene& scene, GameObject& screen, ItemSelectionManager& manager, ItemManager& items) {
  const LayoutNode layout = Layout::Of("shop");
  CallButton<&ItemSelectionManager::GoMainMenu>(scene, screen, layout["Back Button"], Words(scene, "Item Selection/Back"),
                                                manager);
  CallButton<&ItemSelectionManager::ShowCharacterSelectionList>(scene, screen, layout["Heads Button"],
                                                                Words(scene, "Item Selection/Heads"), manager);
  // Add and change open the same follower list and differ in caption and place. The manager keeps
  // the object of each one, so the two can be shown or hidden separately.
  manager.addFollowerButton =
      CallButton<&ItemSelectionManager::ShowFollowerSelectionList>(scene, screen, layout["Add Follower Button"],
                                                                   Words(scene, "Item Selection/Add Follower"), manager)
          .gameObject();
  manager.changeFollowerButton =
      CallButton<&ItemSelectionManager::ShowFollowerSelectionList>(
          scene, screen, layout["Change Follower Button"], Words(scene, "Item Selection/Change Follower"), manager)
          .gameObject();
  const LayoutNode pricePiece = layout["Unlock Price"];
  GameObject& price = Widget(scene, screen, pricePiece);
  Label(scene, price, pricePiece["Caption"], Words(scene, "Item Selection/Unlock Price"));
  // "20" is just the text the label is born with. The ItemManager gets the label itself and can
  // write the current price into it.
  items.currentPriceText = Label(scene, price, pricePiece["Amount"], "20");
  Decoration(scene, price, pricePiece["Eraser"], "eraser");
  CallButton<&ItemSelectionManager::Go>(scene, screen, layout["Go Button"], Words(scene, "Item Selection/Go"), manager);
}

void BuildTopBar(Scene& scene, GameObject& screen, ItemSelectionManager& manager, StoreManager& store) {
  const LayoutNode layout = Layout::Of("shop");
  // The list holds coins at index 0 and erasers at index 1. The balances themselves are components
  // of scene objects; the store merely refers to them.
  store.currencyBalances.emplace_back(&Balance(scene, screen, layout["Coins"], CurrencyName::BrindleCoin, "coin"));
  store.currencyBalances.emplace_back(&Balance(scene, screen, layout["Erasers"], CurrencyName::Eraser, "eraser"));
  // The panels behind these buttons do not exist yet when this runs. That works because the click
  // goes to the manager, whose panel fields are filled by the time BuildItemSelectionScene
  // returns.
  CallButton<&ItemSelectionManager::ShowGetMoreCoinsPanel>(scene, screen, layout["More Coins Button"], "+", manager);
  CallButton<&ItemSelectionManager::ShowGetMoreErasersPanel>(scene, screen, layout["More Erasers Button"], "+", manager);
}

GameObject& BuildCurtain(Scene& scene, GameObject& screen, ItemSelectionManager& manager) {
  const LayoutNode layout = Layout::Of("shop")["Loading Curtain"];
  GameObject& curtain = Widget(scene, screen, layout);
  RectTransform& rect = RectTransform::Of(curtain);
  // A pivot of y 1 lies on the top edge, so a change of height leaves the top where it is and
  // moves the bottom edge. With this pivot the layout's position names the middle of the top edge,
  // not the centre.
  rect.pivot = Vec2(0.5f, 1.0f);
  rect.SetAnchoredPosition(layout.at());  // placed anew about the pivot at its top
  curtain.AddComponent<Image>().sprite = "paper_background";
  Animator& animator = curtain.AddComponent<Animator>(AnimatorAsset("loading_curtain.json"));
  // On unscaled time the curtain keeps its pace even when game time is slowed or stopped.
  animator.unscaledTime = true;
  manager.loadingImage = animator;
  curtain.SetActive(false);
  return curtain;
}

}  // namespace

// Sets up only the head's side of ItemSelectionManager. No store, sound, panel, popup or curtain
// is assigned here, so whatever the manager runs in this role must not count on them. The caller
// still has to give the head its position and scale.
ItemSelectionManager& BuildMainMenuHead(Scene& scene) {
  BuildPreviewHeadTemplates(scene, kHeadSortingOrder);
  BuildFollowerTemplates(scene);
  ItemManager& items = CreateItemManager(scene);
  ItemSelectionManager& manager = scene.CreateObject("Main Menu Head").AddComponent<ItemSelectionManager>();
  manager.mainMenu = true;
  manager.itemManager = items;
  // A template's index is its CharacterNames value, 0 to 8, so the enum must run without gaps from
  // 0. A new head needs a higher bound here and in the shop's own loop below. The lookup goes by
  // name, which is why the templates are built first.
  for (int i = 0; i < 9; ++i)
    manager.headTemplates.emplace_back(scene.FindTemplate(PreviewHeadTemplateName(static_cast<CharacterNames>(i))));
  return manager;
}

void BuildItemSelectionScene(Scene& scene, const LaunchSettings& settings) {
  // If either service is still unset, a PluginManager is constructed for the effect of its
  // constructor alone; the object itself is gone at the closing brace. If both are set already,
  // nothing is constructed again.
  if (!PluginManager::adsPlugin || !PluginManager::socialPlugin) {
    [[maybe_unused]] const PluginManager registry(settings.target);
  }
  BuildWorld(scene);
  BuildPreviewHeadTemplates(scene, kHeadSortingOrder);
  BuildFollowerTemplates(scene);
  ItemManager& items = CreateItemManager(scene);

  GameObject& screen = scene.CreateObject("Screen Canvas");
  screen.AddComponent<Canvas>().sortingOrder = 10;
  GameObject& controller = scene.CreateObject("Item Selection Manager");
  ItemSelectionManager& manager = controller.AddComponent<ItemSelectionManager>();
  StoreManager& store = controller.AddComponent<StoreManager>();
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  // One audio source serves the manager and the store, so the button click and the eraser sounds
  // go out through the same "Menu SFX" group.
  AudioSource& audio = controller.AddComponent<AudioSource>();
  audio.outputGroup = "Menu SFX";
  manager.audioSource = audio;
  manager.buttonSound = sounds.Get("button_click");
  store.myAudioSource = audio;
  store.eraserSpawnSound = sounds.Get("eraser_spawn");
  store.eraserScratchSound = sounds.Get("eraser_scratch");
  // Store and manager refer to each other. Both are components of `controller`, so they share its
  // lifetime, and neither reference should be used before the two assignments are done.
  store.itemSelectionManager = manager;
  manager.storeManager = store;
  manager.itemManager = items;
  const LayoutNode layout = Layout::Of("shop");
  const float headScale = layout["Preview Head"].Number("scale");
  // One number from the layout scales width and height alike, which keeps the head's proportions;
  // depth stays at 1.
  manager.headScale = Vec3(headScale, headScale, 1.0f);
  for (int i = 0; i < 9; ++i)
    manager.headTemplates.emplace_back(scene.FindTemplate(PreviewHeadTemplateName(static_cast<CharacterNames>(i))));

  // From here on the widgets join the canvas from back to front: bar, buttons and grid, then
  // lists, panels, popup and wait text, with the curtain last because it has to cover the rest.
  // Keep that order when adding a widget.
  BuildTopBar(scene, screen, manager, store);
  BuildMainButtons(scene, screen, manager, items);
  GameObject& grid = Widget(scene, screen, layout["Item Grid"]);
  manager.itemContainer = grid;
  // The grid starts empty. The manager receives the container and a single icon template, and the
  // icons themselves are not made here.
  manager.iconTemplate = BuildIconTemplate(scene);

  BuildHeadList(scene, screen, manager);
  BuildFollowerList(scene, screen, manager);
  manager.getMoreCoinsPanel = GetMorePanel<kCoins>(scene, screen, manager, store);
  manager.getMoreErasersPanel = GetMorePanel<kErasers>(scene, screen, manager, store);
  manager.coinWarningPanel = WarningPanel<kCoins>(scene, screen, manager);
  manager.eraserWarningPanel = WarningPanel<kErasers>(scene, screen, manager);
  // Manager and store share this one popup, so the screen has a single place for such messages.
  WarningPopup& popup = BuildWarningPopup(scene, screen);
  manager.warningPopup = popup;
  store.warningPopup = popup;
  GameObject& wait = Label(scene, screen, layout["Please Wait"], Words(scene, "Item Selection/Please Wait")).gameObject();
  // The animator sits on the text's own object, and the store keeps the animator instead of the
  // label. The object is switched off just below, so it has to be activated before the animation
  // can be seen.
  Animator& waitAnimator = wait.AddComponent<Animator>(AnimatorAsset("please_wait.json"));
  waitAnimator.unscaledTime = true;
  wait.SetActive(false);
  store.pleaseWait = waitAnimator;
  BuildCurtain(scene, screen, manager);
}

}  // namespace qm
