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
#include "platform/base/Layout.h"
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

// Root of the scene's layout. The builders below take positions and sizes from its named nodes, so
// a piece renamed in the layout must be renamed here too.
LayoutNode Placement() { return Layout::Of("spinner"); }

// A slot is as wide as the strip steps; how high it is, is the layout's.
Vec2 SlotSize() { return Vec2(SpinerScript::kSlotWidth, Placement()["Slot"].Number("height")); }

// Adds an Animator running the controller loaded from the given file, and returns it so that the
// caller can hand it to the scripts that drive it.
Animator& Animated(GameObject& object, const char* file) {
  return object.AddComponent<Animator>(AnimatorAsset(file));
}

// Makes the part of the scene that lies outside the canvas: the tagged main camera and the paper
// backdrop.
void BuildWorld(Scene& scene) {
  const LayoutNode layout = Placement();
  GameObject& lens = scene.CreateObject("Main Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.transform().localPosition = layout["Main Camera"].Vec3Of("at");
  Camera& camera = lens.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 5.0f;
  const LayoutNode paperPiece = layout["Paper"];
  GameObject& paper = scene.CreateObject("Paper");
  paper.transform().localPosition = paperPiece.Vec3Of("at");
  paper.transform().localScale = paperPiece.Vec3Of("scale");
  // The negative order puts the paper behind sprites that keep a higher one, such as 0.
  paper.AddComponent<SpriteRenderer>("paper_background").sortingOrder = -10;
}

// Builds one slot as a template: a card with the prize picture on top and a SpinnerSlotItem that
// knows both. The reel's script receives this template; no slot is placed on the strip here.
GameObject& SlotTemplate(Scene& scene) {
  auto slot = GameObject::CreateTemplate("Slot");
  RectTransform& rect = RectTransform::Of(*slot);
  rect.sizeDelta = SlotSize();
  Image& card = slot->AddComponent<Image>();
  card.sprite = "spinner/slot";
  // The card and its picture ignore the pointer, so a slot passing under it takes no press.
  card.raycastTarget = false;
  GameObject& prize = slot->CreateChild("Prize");
  RectTransform::Of(prize).sizeDelta = Placement()["Slot"]["Prize"].size();
  Image& picture = prize.AddComponent<Image>();
  // The prize pictures share one frame, so each is fitted into it without being stretched.
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  SpinnerSlotItem& item = slot->AddComponent<SpinnerSlotItem>();
  item.rect = rect;
  item.image = picture;
  // One sprite for each kind of prize. The eraser, coin and empty names are used again for the
  // reward panel's icon, so a renamed sprite has to change in both places.
  item.eraserSprite = "spinner/prize_erasers";
  item.scoreSprite = "spinner/prize_coins";
  item.ticketSprite = "spinner/prize_ticket";
  item.characterItemsSprite = "spinner/prize_items";
  item.nullSprite = "spinner/prize_empty";
  // Ownership passes to the scene here. The local pointer must not be used after the move; the
  // returned reference is the way to reach the template.
  return scene.AddTemplate(std::move(slot));
}

// The window with the strip inside and the marker standing over the strip.
void BuildReel(Scene& scene, GameObject& machine, const LayoutNode& layout, SpinerScript& spinner) {
  GameObject& window = Widget(scene, machine, layout);
  Image& back = window.AddComponent<Image>();
  back.sprite = "spinner/reel_back";
  back.raycastTarget = false;
  // Clips the strip to the window. Without the mask the slots waiting on either side would show
  // across the machine.
  window.AddComponent<RectMask2D>();
  // The strip's own frame sits off the window's centre and the snap point as far back, so slots
  // wrap just past the window's right edge and the marker stands in the middle of the window.
  const LayoutNode reelPiece = layout["Reel"];
  GameObject& reel = Widget(scene, window, reelPiece);
  // The strip starts at the script's own constant and is one slot in size. It is the empty parent
  // that the script gets as its wheel, together with the template for the slots.
  GameObject& strip = Widget(scene, reel, "Wheel", Vec2(SpinerScript::kStripStartX, 0.0f), SlotSize());
  spinner.wheel = strip;
  spinner.slotTemplate = SlotTemplate(scene);
  const LayoutNode snap = reelPiece["Snap Point"];
  // The snap point is a child of the reel, so the reel's x is negated to cancel it: with the reel
  // at x = -40 the point gets 40, and -40 + 40 = 0 is the middle of the window.
  spinner.wheelSnapPoint = Widget(scene, reel, snap.name(), Vec2(-reelPiece.at().x, 0.0f), snap.size());
}

// A piece of the machine that sits on the reel window, "at" from the window's middle.
Image& OnWindow(Scene& scene, GameObject& machine, const LayoutNode& layout, const char* piece, const char* sprite) {
  // The piece becomes a child of the machine, not of the window, so the window's mask can't clip
  // it. Its place is therefore the sum of both offsets: a window at (0, 50) and a piece at (0, 80)
  // give (0, 130) on the machine.
  const LayoutNode placed = layout[piece];
  return Decoration(scene, machine, placed.name(), layout["Reel Window"].at() + placed.at(), placed.size(), sprite);
}

// The machine: its body, the lights, the window with the strip and the marker, its lever.
void BuildMachine(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  const LayoutNode layout = Placement()["Machine"];
  GameObject& machine = Widget(scene, canvas, layout);
  machine.AddComponent<Image>().sprite = "spinner/machine";
  // Set before the character is built, because the character's animation events take a copy of
  // this reference.
  spinner.machineAnimator = Animated(machine, "spinner_machine.json");
  const LayoutNode lightsPiece = layout["Lights"];
  GameObject& lights = Decoration(scene, machine, lightsPiece, "spinner/lights").gameObject();
  // The lit picture lies over the unlit lights as their child and starts hidden, so the machine
  // opens with its lights off.
  Decoration(scene, lights, lightsPiece["Lights On"], "spinner/lights_on").gameObject().SetActive(false);

  // The reel goes in before the frame and the markers, since later siblings are drawn over earlier
  // ones.
  BuildReel(scene, machine, layout["Reel Window"], spinner);
  OnWindow(scene, machine, layout, "Window Frame", "spinner/window_frame");
  OnWindow(scene, machine, layout, "Marker Top", "spinner/marker");
  OnWindow(scene, machine, layout, "Marker Bottom", "spinner/marker").transform().localRotation =
      RotationZ(layout["Marker Bottom"].Number("rotation"));

  // This lever is part of the machine's picture and has no pointer handling. The one the player
  // drags is built in the lever panel.
  GameObject& lever = Decoration(scene, machine, layout["Machine Lever"], "spinner/machine_lever").gameObject();
  RectTransform::Of(lever).pivot = Vec2(0.5f, 0.0f);  // it turns about its foot
}

// The character beside the machine; its lever animation calls the machine through its events.
void BuildCharacter(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  const LayoutNode layout = Placement()["Spinner Character"];
  GameObject& character = Widget(scene, canvas, layout);
  Decoration(scene, character, layout["Body"], "spinner/character_body");
  const LayoutNode headPiece = layout["Head"];
  // The faces are children of the head, so they move with it. The calm one is left active and the
  // other two are hidden, which gives the character one face at the start.
  GameObject& head = Decoration(scene, character, headPiece, "spinner/character_head").gameObject();
  Decoration(scene, head, headPiece["Face Calm"], "spinner/face_calm");
  Decoration(scene, head, headPiece["Face Happy"], "spinner/face_happy").gameObject().SetActive(false);
  Decoration(scene, head, headPiece["Face Angry"], "spinner/face_angry").gameObject().SetActive(false);
  // In front of the rest, so the hand is seen on the machine's lever knob.
  const LayoutNode armPiece = layout["Arm"];
  GameObject& arm = Decoration(scene, character, armPiece, "spinner/character_arm").gameObject();
  RectTransform::Of(arm).pivot = Vec2(0.5f, 0.0f);  // it swings from the shoulder
  arm.transform().localRotation = RotationZ(armPiece.Number("rotation"));
  spinner.spinnerAnimator = Animated(character, "spinner_character.json");
  SpinnerAnimationEvents& events = character.AddComponent<SpinnerAnimationEvents>();
  // Needs BuildMachine to have run already; before that the spinner has no machine animator to
  // pass on.
  events.machineAnimator = spinner.machineAnimator;
  events.spinnerScript = spinner;
}

// A balance placed by its own piece, laid out inside as every balance is.
CurrencyBalance& Balance(Scene& scene, GameObject& parent, const LayoutNode& piece, CurrencyName currency,
                         const std::string& sprite) {
  // Two layout nodes meet here: the piece gives the name and the position, while the shared
  // "Balance" node gives the size and the places of the icon and the amount. Changing the shared
  // node changes the coins and the erasers alike.
  const LayoutNode inside = Placement()["Balance"];
  GameObject& holder = Widget(scene, parent, piece.name(), piece.at(), inside.size());
  Decoration(scene, holder, inside["Icon"], sprite);
  Text& text = Label(scene, holder, inside["Amount"], "0");
  CurrencyBalance& balance = holder.AddComponent<CurrencyBalance>();
  balance.currencyName = currency;
  // The label shows "0" as built; the component gets it here, along with the currency it stands
  // for.
  balance.balanceText = text;
  balance.defaultStringFormat = "N0";
  return balance;
}

// The floor the machine and the character stand on.
void BuildFloor(Scene& scene, GameObject& canvas) {
  Image& ground = Widget(scene, canvas, Placement()["Floor"]).AddComponent<Image>();
  ground.sprite = "ground_line";
  ground.raycastTarget = false;
}

// Builds the title, the way back to the main menu and the two balances. The balances are handed to
// the spinner script, which keeps them in a list.
void BuildTopBar(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  const LayoutNode layout = Placement();
  PhraseLabel(scene, canvas, layout["Title"], "Main Menu/Spinner");
  Button& back = PaperButton(scene, canvas, layout["Back Button"], Phrase(scene, "Item Selection/Back"));
  // The caption is given its text when the button is made, then tied to the same phrase key. Both
  // calls must name the same key.
  FollowPhrase(CaptionOf(back), "Item Selection/Back");
  back.onClick.AddCall<&SpinerScript::GoMainMenu>(spinner);
  // Coins are element 0 of the list and erasers element 1.
  spinner.currencyBalances.emplace_back(&Balance(scene, canvas, layout["Coins"], CurrencyName::BrindleCoin, "coin"));
  spinner.currencyBalances.emplace_back(&Balance(scene, canvas, layout["Erasers"], CurrencyName::Eraser, "eraser"));
}

// The video skip of the countdown, with the arrow pointing at it.
void BuildSkip(Scene& scene, GameObject& panel, const LayoutNode& layout, SpinerScript& spinner,
               SpinnerHandleScript& lever) {
  const LayoutNode skipPiece = layout["Skip With Ad Button"];
  Button& skip = PaperButton(scene, panel, skipPiece, Phrase(scene, "Spinner/Skip Wait"));
  FollowPhrase(CaptionOf(skip), "Spinner/Skip Wait");
  // The caption is moved from its usual place to the one in the layout, as this button also
  // carries the video icon.
  RectTransform::Of(CaptionOf(skip).gameObject()).SetAnchoredPosition(skipPiece["Caption"].at());
  Decoration(scene, skip.gameObject(), skipPiece["Video"], "shop/video_icon");
  // One click has two listeners on different scripts: the spinner plays the sound and the lever
  // script handles the skip.
  skip.onClick.AddCall<&SpinerScript::PlayButtonSound>(spinner);
  skip.onClick.AddCall<&SpinnerHandleScript::SkipSpinnerTimer>(lever);
  lever.skipWithAdButton = skip.gameObject();
  // The arrow is a child of the panel, not of the button, so hiding the button would leave it
  // showing. That is why the lever script holds both objects.
  lever.skipArrow = Decoration(scene, panel, layout["Skip Arrow"], "spinner/skip_arrow").gameObject();
}

// The lever on its track: the knob is dragged down, the stick follows it.
void BuildLever(Scene& scene, GameObject& panel, const LayoutNode& layout, SpinnerHandleScript& lever) {
  GameObject& track = Widget(scene, panel, layout);
  Decoration(scene, track, layout["Track"], "spinner/lever_track");
  const LayoutNode stickPiece = layout["Stick"];
  // The stick and the knob take their starting places from the script's constants and their sizes
  // from the layout. To move them, change the constants; a position in the layout has no effect.
  GameObject& stick = Decoration(scene, track, stickPiece.name(),
                                 Vec2(SpinnerHandleScript::kStickX, SpinnerHandleScript::kStickTop), stickPiece.size(),
                                 "spinner/stick").gameObject();
  const LayoutNode knobPiece = layout["Knob"];
  GameObject& knob = Picture(scene, track, knobPiece.name(), Vec2(SpinnerHandleScript::kKnobX, SpinnerHandleScript::kKnobTop),
                             knobPiece.size(), "spinner/knob")
                         .gameObject();
  EventTrigger& drag = knob.AddComponent<EventTrigger>();
  // The listeners hold this reference by value and test it before use, so a pointer event that
  // comes after the script is gone does nothing. Capturing the parameter itself by reference would
  // leave them with a dangling one.
  Ref<SpinnerHandleScript> self(lever);
  drag.beginDrag.AddListener([self](const PointerEventData& pointer) {
    if (self) self->StartDrag(pointer.pressPosition.y);  // from the press: the knob keeps under it
  });
  // Just the height of the pointer is passed on, so moving sideways during a drag changes nothing.
  drag.drag.AddListener([self](const PointerEventData& pointer) {
    if (self) self->DragHandle(pointer.position.y);
  });
  drag.endDrag.AddListener([self](const PointerEventData&) {
    if (self) self->EndDrag();
  });
  lever.handleStick = stick;
  lever.handleHead = knob;
}

// The lever panel over a dimmed machine: the countdown, the video skip and the lever itself.
SpinnerHandleScript& BuildLeverPanel(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  const LayoutNode layout = Placement();
  // Created after the machine and the character, so it covers them, and before the lever panel,
  // which stays clear of the dimming.
  GameObject& dim = Widget(scene, canvas, layout["White Screen"]);
  // An opacity of 0.6 leaves 40 percent of the machine's own colour showing through.
  dim.AddComponent<Image>().color = Vec4(0.99f, 0.97f, 0.92f, 0.6f);
  Animator& dimming = Animated(dim, "spinner_white_screen.json");
  dim.SetActive(false);
  // The spinner script holds the dimming sheet as an object, while the lever script below holds
  // the Animator on that same object. Replacing the sheet means setting both.
  spinner.whiteScreen = dim;

  const LayoutNode panelPiece = layout["Lever Panel"];
  GameObject& panel = Widget(scene, canvas, panelPiece);
  panel.AddComponent<Image>().sprite = "panel";
  SpinnerHandleScript& lever = panel.AddComponent<SpinnerHandleScript>();
  lever.handleAnimator = Animated(panel, "spinner_lever_panel.json");
  lever.whiteScreen = dimming;
  lever.spinner = spinner;
  // The two scripts refer to each other: the lever reaches the spinner and the spinner reaches the
  // lever. Both links are made before the panel's contents are built.
  spinner.spinnerHandle = lever;

  lever.spinnerTimeText = PhraseLabel(scene, panel, panelPiece["Spinner Time"], "Spinner/Wait");
  BuildSkip(scene, panel, panelPiece, spinner, lever);
  BuildLever(scene, panel, panelPiece["Lever"], lever);
  // Hidden once everything inside is wired, so the scene opens with the machine in view. The lever
  // is returned for the key handling.
  panel.SetActive(false);
  return lever;
}

// Builds the panel that shows a prize. Its icon and text are placeholders, an empty prize and a
// blank line, and the script gets references to both so they can be filled in.
void BuildRewardPanel(Scene& scene, GameObject& canvas, SpinerScript& spinner) {
  const LayoutNode layout = Placement()["Reward Panel"];
  GameObject& panel = PaperPanel(scene, canvas, layout);
  spinner.rewardIcon = Decoration(scene, panel, layout["Reward Icon"], "spinner/prize_empty");
  spinner.rewardDescription = Label(scene, panel, layout["Reward Description"], "");
  Button& close = PaperButton(scene, panel, layout["Close Button"], Phrase(scene, "General/OK"));
  FollowPhrase(CaptionOf(close), "General/OK");
  close.onClick.AddCall<&SpinerScript::PlayButtonSound>(spinner);
  close.onClick.AddCall<&SpinerScript::CloseRewardPanel>(spinner);
  // The order matters to whoever indexes this list: 0 is the empty prize, 1 the erasers and 2 the
  // coins.
  spinner.rewardSprites = {"spinner/prize_empty", "spinner/prize_erasers", "spinner/prize_coins"};
  spinner.rewardPanel = panel;
  panel.SetActive(false);
}

// Sets up two audio sources and hands the script its clips. The rush of the machine has a source
// of its own, so it can be started or stopped without touching the other effects.
void BuildSound(Scene& scene, GameObject& holder, SpinerScript& spinner) {
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  AudioSource& effects = holder.AddComponent<AudioSource>();
  effects.outputGroup = "Menu SFX";
  spinner.audioSource = effects;
  GameObject& rushHolder = scene.CreateObject("Machine Sound", &holder);
  AudioSource& rush = rushHolder.AddComponent<AudioSource>();
  rush.outputGroup = "Menu SFX";
  // Keeps the rush silent when the scene opens.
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

// Builds the scene around a single SpinerScript: the script is created first, and the builders
// then fill in its references. The machine must come before the character, and the lever panel
// before the keys, which need the lever it returns.
void BuildSpinnerScene(Scene& scene, const LaunchSettings& settings) {
  if (!PluginManager::adsPlugin) {
    // The registry is made for what its constructor does and is destroyed at the end of this
    // block. It is skipped when an ads plugin is already set.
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
