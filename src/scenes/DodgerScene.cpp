/*
 * Assembles a small test field around one bird: backdrop, camera, bird, on-screen controls and a
 * firing range aimed at the bird. Each builder returns what a later one needs, so the order
 * matters: the camera step yields the GameManager that the bird refers to, and the bird must exist
 * before the controls and the range can be tied to it. The DodgerBirdController is the hub, since
 * the scheme button and the slider call it and it holds the hit counter and the joystick.
 * Positions and scales come mostly from the "dodger" layout.
 */
#include "scenes/DodgerScene.h"

#include "enemies/DodgerRange.h"
#include "enemies/EnemyTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/base/Layout.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/FixedText.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "round/AnalogJoystick.h"
#include "round/dodger/DodgerBirdController.h"
#include "round/GameManager.h"

namespace qm {
namespace {

constexpr float kBirdSize = 1.6f;
constexpr float kBulletSpeed = 6.0f;
constexpr float kBulletScale = 0.8f;  // as readable as the round's shots

LayoutNode Placement() { return Layout::Of("dodger"); }

// Names must match exactly, capitals included. Anything else, such as an empty name or "Tap",
// falls back to the point scheme and is not reported.
ControlType SchemeNamed(const std::string& name) {
  if (name == "delta") return ControlType::delta;
  if (name == "tap") return ControlType::tap;
  if (name == "joystick") return ControlType::joystick;
  if (name == "jetpacki") return ControlType::jetpacki;
  return ControlType::point;
}

// The play camera with its shakes; a round controller that stays switched off lends them to
// the bird (it would spawn a head and count a played round if it ran).
GameManager& BuildCamera(Scene& scene) {
  // The shakes move the lens inside its rig, as in a round.
  GameObject& rig = scene.CreateObject("Camera Rig");
  // The layout's position goes on the rig and the lens stays at the rig's origin, so a shake that
  // moves the lens is an offset from this place.
  rig.transform().localPosition = Placement()["Camera Rig"].Vec3Of("at");
  GameObject& lens = scene.CreateObject("Game Camera", &rig);
  lens.tag = Camera::kMainCameraTag;
  Camera& camera = lens.AddComponent<Camera>();
  // At 90 degrees half the angle is 45, whose tangent is 1, so the camera sees as far to each side
  // as the distance to what it looks at: 10 units away, a span of 20.
  camera.fieldOfView = 90.0f;
  lens.AddComponent<Animator>(AnimatorAsset("game_camera.json"));
  GameManager& round = scene.CreateObject("Game Manager").AddComponent<GameManager>();
  // Only the camera is wired. The rest of the wiring keeps its defaults, which fits a controller
  // that is switched off just below.
  GameManager::Wiring wiring;
  wiring.gameCamera = camera;
  round.Wire(std::move(wiring));
  round.SetEnabled(false);
  return round;
}

// Sorting orders stack the scene from back to front: paper -10, ground -5, bird 5 and the canvas
// 10. A new piece needs a number between its neighbours. The ground is only scaled and stays at
// the origin.
void BuildBackdrop(Scene& scene) {
  const LayoutNode layout = Placement();
  const LayoutNode paperPiece = layout["Paper"];
  GameObject& paper = scene.CreateObject("Paper");
  paper.transform().localPosition = paperPiece.Vec3Of("at");
  paper.transform().localScale = paperPiece.Vec3Of("scale");
  paper.AddComponent<SpriteRenderer>("paper_background").sortingOrder = -10;
  GameObject& ground = scene.CreateObject("Ground");
  ground.transform().localScale = layout["Ground"].Vec3Of("scale");
  ground.AddComponent<SpriteRenderer>("ground_line").sortingOrder = -5;
}

// The root carries the body, collider and controller, and the picture is a child, so scaling the
// picture leaves the collider's size alone. Root and picture each get an Animator of the same
// asset, and the controller holds them separately.
DodgerBirdController& BuildBird(Scene& scene, GameManager& round) {
  GameObject& bird = scene.CreateObject("Dodger Bird");
  bird.transform().localPosition = Placement()["Dodger Bird"].Vec3Of("at");
  Rigidbody2D& body = bird.AddComponent<Rigidbody2D>();
  CircleCollider2D& collider = bird.AddComponent<CircleCollider2D>();
  // 1.6 * 0.4 gives a radius of 0.64, so the circle is 1.28 across against a picture scaled to
  // 1.6. Near misses at the picture's rim do not count as hits.
  collider.radius = kBirdSize * 0.4f;
  // A trigger reports overlaps without any physical push, so a bullet cannot knock the bird off
  // its course.
  collider.isTrigger = true;
  GameObject& picture = scene.CreateObject("Body", &bird);
  picture.transform().localScale = Vec3(kBirdSize, kBirdSize, 1.0f);
  picture.AddComponent<SpriteRenderer>("dodger_bird").sortingOrder = 5;
  DodgerBirdController& controller = bird.AddComponent<DodgerBirdController>();
  controller.myRigidBody = body;
  controller.animator = bird.AddComponent<Animator>(AnimatorAsset("dodger_bird.json"));
  controller.birdAnimator = picture.AddComponent<Animator>(AnimatorAsset("dodger_bird.json"));
  controller.gameManager = round;
  return controller;
}

// Ring and knob use the same dot sprite, the ring at a quarter of the ink's opacity. Neither is a
// raycast target, so the joystick does not catch taps meant for what lies beneath it.
AnalogJoystick& BuildJoystick(Scene& scene, GameObject& canvas) {
  const LayoutNode layout = Placement()["Joystick"];
  GameObject& base = Widget(scene, canvas, layout);
  Image& ring = base.AddComponent<Image>();
  ring.sprite = "particle_dot";
  ring.color = Vec4(kInk.r, kInk.g, kInk.b, 0.25f);
  ring.raycastTarget = false;
  // Starts fully transparent. The group's alpha covers the knob too, as it is a child of the base.
  base.AddComponent<CanvasGroup>().SetAlpha(0.0f);
  GameObject& knob = Widget(scene, base, layout["Knob"]);
  Image& dot = knob.AddComponent<Image>();
  dot.sprite = "particle_dot";
  dot.color = kInk;
  dot.raycastTarget = false;
  AnalogJoystick& joystick = base.AddComponent<AnalogJoystick>();
  joystick.controllerTransform = RectTransform::Of(knob);
  return joystick;
}

void BuildControls(Scene& scene, GameObject& canvas, DodgerBirdController& bird) {
  const LayoutNode layout = Placement();
  const LayoutNode scheme = layout["Scheme Button"];
  GameObject& toggle = Widget(scene, canvas, scheme);
  toggle.AddComponent<Image>().sprite = "button";
  toggle.AddComponent<Button>().onClick.AddCall<&DodgerBirdController::toggleControlType>(bird);
  Text& label = Label(scene, toggle, "Caption", Vec2(0.0f), scheme.size(), "", scheme["Caption"].Int("fontSize"));
  // The caption is as large as the button, so it is left out of the hit test and the tap lands on
  // the button's own image.
  label.raycastTarget = false;
  label.gameObject().AddComponent<FixedText>();  // a developer's scene: its labels stay as written
  bird.toggleControlButtonText = label;

  const LayoutNode dampingPiece = layout["Damping Slider"];
  GameObject& damping = Widget(scene, canvas, dampingPiece);
  damping.AddComponent<Image>().sprite = "panel";
  Slider& slider = damping.AddComponent<Slider>();
  // A knob on the track shows the damping as it is set.
  GameObject& knob = Widget(scene, damping, dampingPiece["Handle"]);
  Image& dot = knob.AddComponent<Image>();
  dot.sprite = "particle_dot";
  dot.color = kInk;
  dot.raycastTarget = false;
  // The slider moves the knob through this reference. The knob is no raycast target, so presses go
  // to the panel image that carries the Slider.
  slider.handleRect = RectTransform::Of(knob);
  slider.onValueChanged.AddCall<&DodgerBirdController::setDamping>(bird);
  bird.dampingSlider = slider;
  bird.hitsText = Label(scene, canvas, layout["Hits"], "Hits: 0");
  bird.hitsText->gameObject().AddComponent<FixedText>();
  bird.joystickController = BuildJoystick(scene, canvas);
}

}  // namespace

// Only translates the launch option into a scheme. The overload below does the building and can be
// called directly with a scheme.
void BuildDodgerScene(Scene& scene, const LaunchSettings& settings) {
  BuildDodgerScene(scene, SchemeNamed(settings.dodgerControl));
}

void BuildDodgerScene(Scene& scene, ControlType startWith) {
  BuildBackdrop(scene);
  GameManager& round = BuildCamera(scene);
  DodgerBirdController& bird = BuildBird(scene, round);
  bird.controlType = startWith;
  GameObject& canvas = scene.CreateObject("Dodger Canvas");
  canvas.AddComponent<Canvas>().sortingOrder = 10;
  BuildControls(scene, canvas, bird);
  DodgerRange& range = scene.CreateObject("Firing Range").AddComponent<DodgerRange>();
  // The range gets a bullet template with this scene's own speed and scale.
  range.bulletPrefab = BuildBulletTemplate(scene, "Bullet", kBulletSpeed, kBulletScale);
  range.target = bird.gameObject();
}

}  // namespace qm
