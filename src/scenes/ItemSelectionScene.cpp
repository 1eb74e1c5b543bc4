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

constexpr int kHeadSortingOrder = 5;
constexpr float kPreviewHeadScale = 2.6f;
const Vec3 kCameraPosition(0.0f, -2.6f, -10.0f);
constexpr float kCameraSize = 5.0f;

std::string Words(Scene& scene, std::string_view phrase) { return scene.engine().System<Localization>().Translate(phrase); }

Button& CallButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& caption, Component& target, const std::string& method, int fontSize = 40) {
  Button& button = PaperButton(scene, parent, name, at, size, caption, fontSize);
  button.onClick.AddCall(target, method);
  return button;
}

Image& Icon(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, float size, const std::string& sprite) {
  Image& image = Widget(scene, parent, name, at, Vec2(size)).AddComponent<Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void BuildWorld(Scene& scene) {
  GameObject& paper = scene.CreateObject("Paper");
  paper.transform().localPosition = Vec3(0.0f, kCameraPosition.y, 2.0f);
  paper.transform().localScale = Vec3(6.0f, 10.7f, 1.0f);
  paper.AddComponent<SpriteRenderer>("paper_background").sortingOrder = -10;
  GameObject& lens = scene.CreateObject("Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.transform().localPosition = kCameraPosition;
  Camera& camera = lens.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kCameraSize;
}

CurrencyBalance& Balance(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, CurrencyName currency,
                         const std::string& sprite) {
  GameObject& holder = Widget(scene, parent, name, at, Vec2(300.0f, 90.0f));
  Icon(scene, holder, "Icon", Vec2(-110.0f, 0.0f), 70.0f, sprite);
  Text& text = Label(scene, holder, "Amount", Vec2(30.0f, 0.0f), Vec2(200.0f, 70.0f), "0", 48);
  CurrencyBalance& balance = holder.AddComponent<CurrencyBalance>();
  balance.currencyName = currency;
  balance.balanceText = text;
  balance.defaultStringFormat = "N0";
  return balance;
}

// A get-more panel: the free-by-video offer and a close button.
GameObject& GetMorePanel(Scene& scene, GameObject& screen, bool coins, ItemSelectionManager& manager,
                         StoreManager& store) {
  GameObject& panel = PaperPanel(scene, screen, coins ? "Get More Coins" : "Get More Erasers", Vec2(0.0f, 80.0f),
                                 Vec2(860.0f, 860.0f));
  Label(scene, panel, "Title", Vec2(0.0f, 300.0f), Vec2(760.0f, 90.0f),
        Words(scene, coins ? "Item Selection/Get more brindle coins" : "Item Selection/Get more erasers"), 56);
  Icon(scene, panel, "Picture", Vec2(0.0f, 120.0f), 220.0f, coins ? "coin" : "eraser");
  Text& title = Label(scene, panel, "Offer", Vec2(0.0f, -40.0f), Vec2(760.0f, 70.0f), "", 44);
  Button& offer = CallButton(scene, panel, "Video Button", Vec2(0.0f, -160.0f), Vec2(520.0f, 110.0f), "", store,
                             coins ? "GetBrindleCoinsByVideo" : "GetErasersByVideo");
  Icon(scene, offer.gameObject(), "Video", Vec2(-210.0f, 0.0f), 64.0f, "shop/video_icon");
  CallButton(scene, panel, "Close Button", Vec2(0.0f, -310.0f), Vec2(300.0f, 90.0f), Words(scene, "Item Selection/Close"),
             manager, coins ? "HideGetMoreCoinsPanel" : "HideGetMoreErasersPanel");
  (coins ? store.coinAdTitle : store.eraserAdTitle) = title;
  (coins ? store.freeCoinButton : store.freeEraserButton) = offer;
  (coins ? store.coinAdStatus : store.eraserAdStatus) = CaptionOf(offer);
  panel.SetActive(false);
  return panel;
}

// A short-balance warning: what is missing, and the way to get more.
GameObject& WarningPanel(Scene& scene, GameObject& screen, bool coins, ItemSelectionManager& manager) {
  GameObject& panel =
      PaperPanel(scene, screen, coins ? "Coin Warning" : "Eraser Warning", Vec2(0.0f, 80.0f), Vec2(800.0f, 640.0f));
  Icon(scene, panel, "Picture", Vec2(0.0f, 170.0f), 160.0f, coins ? "coin" : "eraser");
  Label(scene, panel, "Message", Vec2(0.0f, 10.0f), Vec2(700.0f, 140.0f),
        Words(scene, coins ? "Item Selection/Not Enough Coins" : "Item Selection/Not Enough Erasers"), 44);
  Button& more = CallButton(scene, panel, "Get More Button", Vec2(-170.0f, -200.0f), Vec2(320.0f, 100.0f),
                            Words(scene, coins ? "Item Selection/Get more brindle coins" : "Item Selection/Get more erasers"),
                            manager, coins ? "HideCoinWarning" : "HideEraserWarining", 34);
  more.onClick.AddCall(manager, coins ? "ShowGetMoreCoinsPanel" : "ShowGetMoreErasersPanel");
  CallButton(scene, panel, "Close Button", Vec2(170.0f, -200.0f), Vec2(260.0f, 100.0f), Words(scene, "Item Selection/Close"),
             manager, coins ? "HideCoinWarning" : "HideEraserWarining");
  panel.SetActive(false);
  return panel;
}

void BuildMainButtons(Scene& scene, GameObject& screen, ItemSelectionManager& manager, ItemManager& items) {
  CallButton(scene, screen, "Back Button", Vec2(-400.0f, 860.0f), Vec2(220.0f, 100.0f), Words(scene, "Item Selection/Back"),
             manager, "GoMainMenu");
  CallButton(scene, screen, "Heads Button", Vec2(-270.0f, 110.0f), Vec2(380.0f, 110.0f),
             Words(scene, "Item Selection/Heads"), manager, "ShowCharacterSelectionList");
  manager.addFollowerButton = CallButton(scene, screen, "Add Follower Button", Vec2(200.0f, 110.0f), Vec2(440.0f, 110.0f),
                                         Words(scene, "Item Selection/Add Follower"), manager, "ShowFollowerSelectionList")
                                  .gameObject();
  manager.changeFollowerButton =
      CallButton(scene, screen, "Change Follower Button", Vec2(200.0f, 110.0f), Vec2(440.0f, 110.0f),
                 Words(scene, "Item Selection/Change Follower"), manager, "ShowFollowerSelectionList")
          .gameObject();
  GameObject& price = Widget(scene, screen, "Unlock Price", Vec2(0.0f, 20.0f), Vec2(600.0f, 60.0f));
  Label(scene, price, "Caption", Vec2(-40.0f, 0.0f), Vec2(400.0f, 60.0f), Words(scene, "Item Selection/Unlock Price"), 36);
  items.currentPriceText = Label(scene, price, "Amount", Vec2(190.0f, 0.0f), Vec2(100.0f, 60.0f), "20", 40);
  Icon(scene, price, "Eraser", Vec2(260.0f, 0.0f), 50.0f, "eraser");
  CallButton(scene, screen, "Go Button", Vec2(0.0f, -830.0f), Vec2(460.0f, 140.0f), Words(scene, "Item Selection/Go"),
             manager, "Go", 64);
}

void BuildTopBar(Scene& scene, GameObject& screen, ItemSelectionManager& manager, StoreManager& store) {
  store.currencyBalances.emplace_back(
      &Balance(scene, screen, "Coins", Vec2(-40.0f, 860.0f), CurrencyName::BrindleCoin, "coin"));
  store.currencyBalances.emplace_back(
      &Balance(scene, screen, "Erasers", Vec2(330.0f, 860.0f), CurrencyName::Eraser, "eraser"));
  CallButton(scene, screen, "More Coins Button", Vec2(130.0f, 860.0f), Vec2(70.0f, 70.0f), "+", manager,
             "ShowGetMoreCoinsPanel", 48);
  CallButton(scene, screen, "More Erasers Button", Vec2(490.0f, 860.0f), Vec2(70.0f, 70.0f), "+", manager,
             "ShowGetMoreErasersPanel", 48);
}

GameObject& BuildCurtain(Scene& scene, GameObject& screen, ItemSelectionManager& manager) {
  GameObject& curtain = Widget(scene, screen, "Loading Curtain", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  RectTransform& rect = RectTransform::Of(curtain);
  rect.pivot = Vec2(0.5f, 1.0f);
  rect.SetAnchoredPosition(Vec2(0.0f, 960.0f));
  curtain.AddComponent<Image>().sprite = "paper_background";
  Animator& animator = curtain.AddComponent<Animator>(AnimatorAsset("loading_curtain.json"));
  animator.unscaledTime = true;
  manager.loadingImage = animator;
  curtain.SetActive(false);
  return curtain;
}

}  // namespace

ItemSelectionManager& BuildMainMenuHead(Scene& scene) {
  BuildPreviewHeadTemplates(scene, kHeadSortingOrder);
  BuildFollowerTemplates(scene);
  ItemManager& items = CreateItemManager(scene);
  ItemSelectionManager& manager = scene.CreateObject("Main Menu Head").AddComponent<ItemSelectionManager>();
  manager.mainMenu = true;
  manager.itemManager = items;
  for (int i = 0; i < 9; ++i)
    manager.headTemplates.emplace_back(scene.FindTemplate(PreviewHeadTemplateName(static_cast<CharacterNames>(i))));
  return manager;
}

void BuildItemSelectionScene(Scene& scene, const LaunchSettings& settings) {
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
  AudioSource& audio = controller.AddComponent<AudioSource>();
  audio.outputGroup = "Menu SFX";
  manager.audioSource = audio;
  manager.buttonSound = sounds.Get("button_click");
  store.myAudioSource = audio;
  store.eraserSpawnSound = sounds.Get("eraser_spawn");
  store.eraserScratchSound = sounds.Get("eraser_scratch");
  store.itemSelectionManager = manager;
  manager.storeManager = store;
  manager.itemManager = items;
  manager.headScale = Vec3(kPreviewHeadScale, kPreviewHeadScale, 1.0f);
  for (int i = 0; i < 9; ++i)
    manager.headTemplates.emplace_back(scene.FindTemplate(PreviewHeadTemplateName(static_cast<CharacterNames>(i))));

  BuildTopBar(scene, screen, manager, store);
  BuildMainButtons(scene, screen, manager, items);
  GameObject& grid = Widget(scene, screen, "Item Grid", Vec2(-185.0f, -60.0f), Vec2(0.0f));
  manager.itemContainer = grid;
  manager.iconTemplate = BuildIconTemplate(scene);

  BuildHeadList(scene, screen, manager);
  BuildFollowerList(scene, screen, manager);
  manager.getMoreCoinsPanel = GetMorePanel(scene, screen, true, manager, store);
  manager.getMoreErasersPanel = GetMorePanel(scene, screen, false, manager, store);
  manager.coinWarningPanel = WarningPanel(scene, screen, true, manager);
  manager.eraserWarningPanel = WarningPanel(scene, screen, false, manager);
  WarningPopup& popup = BuildWarningPopup(scene, screen);
  manager.warningPopup = popup;
  store.warningPopup = popup;
  GameObject& wait = Label(scene, screen, "Please Wait", Vec2(0.0f), Vec2(700.0f, 120.0f),
                           Words(scene, "Item Selection/Please Wait"), 56).gameObject();
  Animator& waitAnimator = wait.AddComponent<Animator>(AnimatorAsset("please_wait.json"));
  waitAnimator.unscaledTime = true;
  wait.SetActive(false);
  store.pleaseWait = waitAnimator;
  BuildCurtain(scene, screen, manager);
}

}  // namespace qm
