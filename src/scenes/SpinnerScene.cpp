// The scene "Spinner": the objects of the slot machine and their wiring.
#include "scenes/SpinnerScene.h"

#include <string>

#include "core/PluginManager.h"
#include "economy/CurrencyBalance.h"
#include "menus/overlays/LoadingCurtain.h"
#include "menus/panels/MenuWidgets.h"
#include "menus/spinner/SpinerScript.h"
#include "menus/spinner/SpinnerAnimationEvents.h"
#include "menus/spinner/SpinnerHandleScript.h"
#include "menus/spinner/SpinnerKeys.h"
#include "menus/spinner/SpinnerSlotItem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/PhraseLabel.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

const Vec2 kMachineAt{-110.0f, 230.0f};
const Vec2 kReelWindowAt{0.0f, 80.0f};  // in the machine
const Vec2 kReelWindowSize{600.0f, 170.0f};
// The strip's own frame sits off the window's centre, so slots wrap just past the window's
// right edge and the marker stands in the middle of the window.
constexpr float kReelOffset = 70.0f;
const Vec2 kSlotSize{SpinerScript::kSlotWidth, 160.0f};
const Vec2 kLeverPanelShown{0.0f, -560.0f};

Animator& Animated(GameObject& object, const char* file) {
  return object.AddComponent<Animator>(AnimatorAsset(file));
}

void BuildWorld(Scene& scene) {
  GameObject& lens = scene.CreateObject("Main Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.transform().localPosition = Vec3(0.0f, 0.0f, -10.0f);
  Camera& camera = lens.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 5.0f;
  GameObject& paper = scene.CreateObject("Paper");
  paper.transform().localPosition = Vec3(0.0f, 0.0f, 2.0f);
  paper.transform().localScale = Vec3(6.0f, 10.7f, 1.0f);
  paper.AddComponent<SpriteRenderer>("paper_background").sortingOrder = -10;
}

GameObject& SlotTemplate(Scene& scene) {
  auto slot = GameObject::CreateTemplate("Slot");
  RectTransform& rect = RectTransform::Of(*slot);
  rect.sizeDelta = kSlotSize;
  Image& card = slot->AddComponent<Image>();
  card.sprite = "spinner/slot";
  card.raycastTarget = false;
  GameObject& prize = slot->CreateChild("Prize");
  RectTransform::Of(prize).sizeDelta = Vec2(112.0f);
  Image& picture = prize.AddComponent<Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  SpinnerSlotItem& item = slot->AddComponent<SpinnerSlotItem>();
  item.rect = rect;
  item.image = picture;
  item.eraserSprite = "spinner/prize_erasers";
  item.scoreSprite = "spinner/prize_coins";
  item.ticketSprite = "spinner/prize_ticket";
  item.characterItemsSprite = "spinner/prize_items";
  item.nullSprite = "spinner/prize_empty";
  return scene.AddTemplate(std::move(slot));
}

// The machine: its body, the lights, the window with the strip and the marker, its lever.
void BuildMachine(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  GameObject& machine = Widget(scene, canvas, "Machine", kMachineAt, Vec2(780.0f, 900.0f));
  machine.AddComponent<Image>().sprite = "spinner/machine";
  spinner.machineAnimator = Animated(machine, "spinner_machine.json");
  GameObject& lights = Decoration(scene, machine, "Lights", Vec2(0.0f, 345.0f), Vec2(620.0f, 80.0f), "spinner/lights").gameObject();
  Decoration(scene, lights, "Lights On", Vec2(0.0f), Vec2(620.0f, 80.0f), "spinner/lights_on").gameObject().SetActive(false);

  GameObject& window = Widget(scene, machine, "Reel Window", kReelWindowAt, kReelWindowSize);
  Image& back = window.AddComponent<Image>();
  back.sprite = "spinner/reel_back";
  back.raycastTarget = false;
  window.AddComponent<RectMask2D>();
  GameObject& reel = Widget(scene, window, "Reel", Vec2(kReelOffset, 0.0f), Vec2(0.0f));
  GameObject& strip = Widget(scene, reel, "Wheel", Vec2(SpinerScript::kStripStartX, 0.0f), kSlotSize);
  spinner.wheel = strip;
  spinner.slotTemplate = SlotTemplate(scene);
  GameObject& marker = Widget(scene, reel, "Snap Point", Vec2(-kReelOffset, 0.0f), Vec2(8.0f, 170.0f));
  spinner.wheelSnapPoint = marker;
  Decoration(scene, machine, "Window Frame", kReelWindowAt, Vec2(680.0f, 250.0f), "spinner/window_frame");
  Decoration(scene, machine, "Marker Top", kReelWindowAt + Vec2(0.0f, 112.0f), Vec2(70.0f, 70.0f), "spinner/marker");
  Image& under = Decoration(scene, machine, "Marker Bottom", kReelWindowAt - Vec2(0.0f, 112.0f), Vec2(70.0f, 70.0f),
                         "spinner/marker");
  under.transform().localRotation = RotationZ(180.0f);

  GameObject& lever = Decoration(scene, machine, "Machine Lever", Vec2(372.0f, 0.0f), Vec2(90.0f, 300.0f),
                              "spinner/machine_lever").gameObject();
  RectTransform::Of(lever).pivot = Vec2(0.5f, 0.0f);  // it turns about its foot
}

// The character beside the machine; its lever animation calls the machine through its events.
void BuildCharacter(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  GameObject& character = Widget(scene, canvas, "Spinner Character", Vec2(400.0f, 110.0f), Vec2(280.0f, 560.0f));
  Decoration(scene, character, "Body", Vec2(0.0f, -100.0f), Vec2(280.0f, 360.0f), "spinner/character_body");
  GameObject& head = Decoration(scene, character, "Head", Vec2(0.0f, 170.0f), Vec2(240.0f, 240.0f), "spinner/character_head")
                         .gameObject();
  Decoration(scene, head, "Face Calm", Vec2(0.0f, -10.0f), Vec2(180.0f, 120.0f), "spinner/face_calm");
  Decoration(scene, head, "Face Happy", Vec2(0.0f, -10.0f), Vec2(180.0f, 120.0f), "spinner/face_happy")
      .gameObject().SetActive(false);
  Decoration(scene, head, "Face Angry", Vec2(0.0f, -10.0f), Vec2(180.0f, 120.0f), "spinner/face_angry")
      .gameObject().SetActive(false);
  // In front of the rest, so the hand is seen on the machine's lever knob.
  GameObject& arm = Decoration(scene, character, "Arm", Vec2(-85.0f, 70.0f), Vec2(80.0f, 340.0f), "spinner/character_arm")
                        .gameObject();
  RectTransform::Of(arm).pivot = Vec2(0.5f, 0.0f);  // it swings from the shoulder
  arm.transform().localRotation = RotationZ(175.0f);
  spinner.spinnerAnimator = Animated(character, "spinner_character.json");
  SpinnerAnimationEvents& events = character.AddComponent<SpinnerAnimationEvents>();
  events.machineAnimator = spinner.machineAnimator;
  events.spinnerScript = spinner;
}

CurrencyBalance& Balance(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, CurrencyName currency,
                         const std::string& sprite) {
  GameObject& holder = Widget(scene, parent, name, at, Vec2(260.0f, 80.0f));
  Decoration(scene, holder, "Icon", Vec2(-95.0f, 0.0f), Vec2(64.0f), sprite);
  Text& text = Label(scene, holder, "Amount", Vec2(30.0f, 0.0f), Vec2(190.0f, 64.0f), "0", 44);
  CurrencyBalance& balance = holder.AddComponent<CurrencyBalance>();
  balance.currencyName = currency;
  balance.balanceText = text;
  balance.defaultStringFormat = "N0";
  return balance;
}

// The floor the machine and the character stand on.
void BuildFloor(Scene& scene, GameObject& canvas) {
  Image& ground = Widget(scene, canvas, "Floor", Vec2(0.0f, -172.0f), Vec2(1080.0f, 68.0f)).AddComponent<Image>();
  ground.sprite = "ground_line";
  ground.raycastTarget = false;
}

void BuildTopBar(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  PhraseLabel(scene, canvas, "Title", Vec2(0.0f, 850.0f), Vec2(520.0f, 110.0f), "Main Menu/Spinner", 64);
  Button& back = PaperButton(scene, canvas, "Back Button", Vec2(-400.0f, 850.0f), Vec2(220.0f, 100.0f),
                             Phrase(scene, "Item Selection/Back"));
  FollowPhrase(CaptionOf(back), "Item Selection/Back");
  back.onClick.AddCall(spinner, "GoMainMenu");
  spinner.currencyBalances.emplace_back(
      &Balance(scene, canvas, "Coins", Vec2(120.0f, 745.0f), CurrencyName::BrindleCoin, "coin"));
  spinner.currencyBalances.emplace_back(
      &Balance(scene, canvas, "Erasers", Vec2(400.0f, 745.0f), CurrencyName::Eraser, "eraser"));
}

// The lever panel over a dimmed machine: the countdown, the video skip and the lever itself.
SpinnerHandleScript& BuildLeverPanel(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  GameObject& dim = Widget(scene, canvas, "White Screen", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  dim.AddComponent<Image>().color = Vec4(0.99f, 0.97f, 0.92f, 0.6f);
  Animator& dimming = Animated(dim, "spinner_white_screen.json");
  dim.SetActive(false);
  spinner.whiteScreen = dim;

  GameObject& panel = Widget(scene, canvas, "Lever Panel", kLeverPanelShown, Vec2(1000.0f, 760.0f));
  panel.AddComponent<Image>().sprite = "panel";
  SpinnerHandleScript& lever = panel.AddComponent<SpinnerHandleScript>();
  lever.handleAnimator = Animated(panel, "spinner_lever_panel.json");
  lever.whiteScreen = dimming;
  lever.spinner = spinner;
  spinner.spinnerHandle = lever;

  Text& time = PhraseLabel(scene, panel, "Spinner Time", Vec2(-190.0f, 170.0f), Vec2(560.0f, 130.0f), "Spinner/Wait", 72);
  lever.spinnerTimeText = time;
  Button& skip = PaperButton(scene, panel, "Skip With Ad Button", Vec2(-190.0f, -40.0f), Vec2(480.0f, 120.0f),
                             Phrase(scene, "Spinner/Skip Wait"), 38);
  FollowPhrase(CaptionOf(skip), "Spinner/Skip Wait");
  RectTransform::Of(CaptionOf(skip).gameObject()).SetAnchoredPosition(Vec2(40.0f, 0.0f));
  Decoration(scene, skip.gameObject(), "Video", Vec2(-190.0f, 0.0f), Vec2(70.0f), "shop/video_icon");
  skip.onClick.AddCall(spinner, "PlayButtonSound");
  skip.onClick.AddCall(lever, "SkipSpinnerTimer");
  lever.skipWithAdButton = skip.gameObject();
  lever.skipArrow = Decoration(scene, panel, "Skip Arrow", Vec2(-190.0f, -175.0f), Vec2(120.0f, 120.0f), "spinner/skip_arrow")
                        .gameObject();

  GameObject& track = Widget(scene, panel, "Lever", Vec2(300.0f, -40.0f), Vec2(200.0f, 560.0f));
  Decoration(scene, track, "Track", Vec2(0.0f, 30.0f), Vec2(130.0f, 440.0f), "spinner/lever_track");
  GameObject& stick = Decoration(scene, track, "Stick", Vec2(SpinnerHandleScript::kStickX, SpinnerHandleScript::kStickTop),
                              Vec2(44.0f, 230.0f), "spinner/stick").gameObject();
  GameObject& knob = Picture(scene, track, "Knob", Vec2(SpinnerHandleScript::kKnobX, SpinnerHandleScript::kKnobTop),
                             Vec2(130.0f, 130.0f), "spinner/knob")
                         .gameObject();
  EventTrigger& drag = knob.AddComponent<EventTrigger>();
  Ref<SpinnerHandleScript> self(lever);
  drag.beginDrag.AddListener([self](const PointerEventData& pointer) {
    if (self) self->StartDrag(pointer.position.y - pointer.delta.y);
  });
  drag.drag.AddListener([self](const PointerEventData& pointer) {
    if (self) self->DragHandle(pointer.position.y);
  });
  drag.endDrag.AddListener([self](const PointerEventData&) {
    if (self) self->EndDrag();
  });
  lever.handleStick = stick;
  lever.handleHead = knob;
  panel.SetActive(false);
  return lever;
}

void BuildRewardPanel(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  GameObject& panel = PaperPanel(scene, canvas, "Reward Panel", Vec2(0.0f, -500.0f), Vec2(820.0f, 700.0f));
  spinner.rewardIcon = Decoration(scene, panel, "Reward Icon", Vec2(0.0f, 120.0f), Vec2(260.0f), "spinner/prize_empty");
  spinner.rewardDescription = Label(scene, panel, "Reward Description", Vec2(0.0f, -100.0f), Vec2(720.0f, 110.0f), "", 60);
  Button& close = PaperButton(scene, panel, "Close Button", Vec2(0.0f, -260.0f), Vec2(300.0f, 100.0f),
                              Phrase(scene, "General/OK"));
  FollowPhrase(CaptionOf(close), "General/OK");
  close.onClick.AddCall(spinner, "PlayButtonSound");
  close.onClick.AddCall(spinner, "CloseRewardPanel");
  spinner.rewardSprites = {"spinner/prize_empty", "spinner/prize_erasers", "spinner/prize_coins"};
  spinner.rewardPanel = panel;
  panel.SetActive(false);
}

void BuildSound(Scene& scene, GameObject& holder, SpinerScript& spinner) {
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  AudioSource& effects = holder.AddComponent<AudioSource>();
  effects.outputGroup = "Menu SFX";
  spinner.audioSource = effects;
  GameObject& rushHolder = scene.CreateObject("Machine Sound", &holder);
  AudioSource& rush = rushHolder.AddComponent<AudioSource>();
  rush.outputGroup = "Menu SFX";
  rush.playOnAwake = false;
  spinner.machineAudioSource = rush;
  spinner.spinnerHanldeDownSound = sounds.Get("spinner_lever_down");
  spinner.spinnerHanldeUpSound = sounds.Get("spinner_lever_up");
  spinner.spinnerTickSound = sounds.Get("spinner_tick");
  spinner.spinnerSnapSound = sounds.Get("spinner_snap");
  spinner.spinnerRewardSound = sounds.Get("spinner_reward");
  spinner.spinnerEmptySound = sounds.Get("spinner_empty");
  spinner.spinnerMachineSound = sounds.Get("spinner_rush");
  spinner.buttonSound = sounds.Get("button_click");
}

}  // namespace

void BuildSpinnerScene(Scene& scene, const LaunchSettings& settings) {
  if (!PluginManager::adsPlugin) {
    [[maybe_unused]] const PluginManager registry(settings.target);
  }
  BuildWorld(scene);
  GameObject& canvas = ScreenCanvas(scene, "Spinner Canvas", 10);
  GameObject& controller = scene.CreateObject("Spinner Machine");
  SpinerScript& spinner = controller.AddComponent<SpinerScript>();
  BuildTopBar(scene, canvas, spinner);
  BuildFloor(scene, canvas);
  BuildMachine(scene, canvas, spinner);
  BuildCharacter(scene, canvas, spinner);
  SpinnerHandleScript& lever = BuildLeverPanel(scene, canvas, spinner);
  BuildRewardPanel(scene, canvas, spinner);
  BuildSound(scene, controller, spinner);
  SpinnerKeys& keys = controller.AddComponent<SpinnerKeys>();
  keys.spinner = spinner;
  keys.lever = lever;
  spinner.loadingImage = BuildLoadingCurtain(scene, true);
}

}  // namespace qm
