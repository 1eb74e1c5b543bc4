// The scene "Level": the objects of a round and their wiring.
#include "scenes/level/LevelScene.h"

#include "core/DataStorage.h"

#include "autopilot/Autopilot.h"
#include "core/PluginManager.h"
#include "enemies/relays/AnimationCustomEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Layout.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ColorCorrection.h"
#include "platform/camera/Vignette.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Text.h"
#include "round/AudioManager.h"
#include "round/CameraController.h"
#include "round/catalogue/CatalogueView.h"
#include "round/GameManager.h"
#include "round/head/EnergyBarController.h"
#include "round/head/HeadTemplates.h"
#include "round/head/ItemManager.h"
#include "round/hud/RoundLayers.h"
#include "round/hud/Toast.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"
#include "round/tuning/RoundPacingDef.h"
#include "round/tuning/ScoringDef.h"
#include "scenes/level/LevelManagerSetup.h"
#include "scenes/level/LevelScenePanels.h"
#include "scenes/level/LevelSceneTunables.h"

namespace qm {
namespace {

// The heads are the CharacterNames values 0 to 8. LevelScenePanels.cpp keeps a count of its own
// for the portraits, so a new head means changing both.
constexpr int kHeadCount = 9;
constexpr int kEyesSortingOrder = 6;  // just over the head's body

// Position and scale are read as three numbers because depth matters here: it is the distance from
// the perspective camera that makes a layer move less than the field.
void AddBackdropLayer(Scene& scene, const LayoutNode& place, const char* sprite, int order) {
  GameObject& layer = scene.CreateObject(place.name());
  layer.transform().localPosition = place.Vec3Of("at");
  layer.transform().localScale = place.Vec3Of("scale");
  layer.AddComponent<SpriteRenderer>(sprite).sortingOrder = order;
}

// The world behind and below the field: the paper sky, clouds and hills farther back (the
// perspective camera moves them less than the field: parallax), the ground line, and the
// soil under it down past the bottom of the widest view. All pale, so the threats stand out.
void BuildBackdrop(Scene& scene) {
  const LayoutNode place = level_scene::RoundLayout()["Backdrop"];
  // The last argument is the sorting order, rising from the back to the front: paper at -10,
  // ground line at -5. The soil at -6 lies just under the line, so the line covers the soil's
  // upper edge where they overlap.
  AddBackdropLayer(scene, place["Paper"], "paper_background", -10);
  AddBackdropLayer(scene, place["Sky Clouds"], "sky_clouds", -9);
  AddBackdropLayer(scene, place["Far Hills"], "far_hills", -8);
  AddBackdropLayer(scene, place["Soil"], "ground_soil", -6);
  AddBackdropLayer(scene, place["Ground"], "ground_line", -5);
}

// Two objects make up the camera. The rig carries the start position and the CameraController; the
// lens, its child, carries the Camera, its Animator and the screen effects. Clips that move the
// lens therefore play relative to the rig and do not overwrite where the rig stands. The function
// also fills three entries of `wiring`, and returns the camera because the world-space canvases
// need it.
Camera& BuildCamera(Scene& scene, GameManager::Wiring& wiring, const LevelSceneTunables& tunables) {
  const LevelSceneTunables::CameraValues& values = tunables.camera;
  GameObject& rig = scene.CreateObject("Camera Rig");
  rig.transform().localPosition = values.startPosition;
  GameObject& lens = scene.CreateObject("Game Camera", &rig);
  lens.tag = Camera::kMainCameraTag;
  Camera& camera = lens.AddComponent<Camera>();
  camera.fieldOfView = values.fieldOfView;
  lens.AddComponent<Animator>(AnimatorAsset("game_camera.json"));
  Vignette& vignette = lens.AddComponent<Vignette>();
  vignette.intensity = tunables.vignette.intensity;
  vignette.smoothness = tunables.vignette.smoothness;
  // The tunable colour has three channels; the fourth is fixed at 1.
  vignette.color = Vec4(tunables.vignette.color, 1.0f);
  vignette.chromaticAberration = tunables.vignette.chromaticAberration;
  // Added now but disabled, so the component is already on the lens when the look is wanted.
  lens.AddComponent<ColorCorrection>().SetEnabled(false);  // the inversion's look, when it comes

  CameraController& follow = rig.AddComponent<CameraController>();
  // The controller sits on the rig but is given the lens's Camera, which lives on the child
  // object.
  follow.cam = camera;
  follow.cameraHorizontalFollow = values.cameraHorizontalFollow;
  follow.cameraRotationFollow = values.cameraRotationFollow;
  follow.cameraMotionSpeed = values.cameraMotionSpeed;
  follow.cameraRotationSpeed = values.cameraRotationSpeed;

  wiring.gameCamera = camera;
  wiring.vignetteEffect = vignette;
  wiring.head.cameraController = follow;
  return camera;
}

// The clip decides what kind of source this is. With a clip it loops, as the two music tracks do;
// with null it has nothing of its own to play and does not loop, as for the sound effects.
AudioSource& AddSource(Scene& scene, GameObject& parent, const char* name, const char* group, ClipPtr clip,
                       bool playNow) {
  AudioSource& source = scene.CreateObject(name, &parent).AddComponent<AudioSource>();
  source.outputGroup = group;
  // Must stay ahead of the move on the next line: once `clip` has been moved from it would compare
  // as null, and the music would play through once and stop.
  source.loop = clip != nullptr;
  source.clip = std::move(clip);
  source.playOnAwake = playNow;
  return source;
}

// Two music sources exist side by side, so the inverted track has its own mixer group and can take
// over without the round track's clip being replaced. Only the round music plays on awake.
void BuildAudio(Scene& scene, GameManager& round, GameManager::Wiring& wiring) {
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  GameObject& object = scene.CreateObject("Audio Manager");
  AudioManager& audio = object.AddComponent<AudioManager>();
  audio.musicAudioSource = AddSource(scene, object, "Game Music", "Game Music", sounds.Get("round_music"), true);
  audio.invertMusicAudioSource =
      AddSource(scene, object, "Invert Music", "Invert Music", sounds.Get("invert_music"), false);
  audio.sfxAudioSource = AddSource(scene, object, "Sound Effects", "Game SFX", nullptr, false);
  audio.gameManager = round;
  wiring.audioManager = audio;
}

// `camera` is used only when `world` is true; a screen canvas ignores it and keeps the Canvas
// default render mode. A world canvas also takes its scale and size from the layout, so the two
// world canvases of a round share the same measure.
GameObject& BuildCanvas(Scene& scene, const char* name, bool world, Camera& camera, DrawLayer layer) {
  GameObject& object = scene.CreateObject(name);
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.drawLayer = layer;
  if (world) {
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    canvas.worldCamera = camera;
    const LayoutNode place = level_scene::RoundLayout()["World Canvases"];
    const float scale = place.Number("scale");  // world units per canvas unit
    // Only x and y are scaled. With a scale of 0.01, for example, a widget 200 units wide covers 2
    // world units.
    object.transform().localScale = Vec3(scale, scale, 1.0f);
    RectTransform::Of(object).sizeDelta = place.size();
  }
  return object;
}

// Every head gets its "Eyes": patches over its drawn eyes, driven through the eye relay
// (AnimationCustomEvents' eyesAnimator) when the head is hit, dies and revives. They sit on
// the body, so they turn, flip and tumble with it.
void GiveHeadItsEyes(GameObject& head) {
  // A head template without a "Body" child gets the eyes on its root object instead, so they exist
  // in either case, though they then follow the root's motion only.
  GameObject* body = head.FindChild("Body");
  GameObject& eyes = (body ? *body : head).CreateChild("Eyes");
  eyes.transform().localPosition = level_scene::RoundLayout()["Templates"]["Eyes"].Vec3Of("at");
  eyes.transform().localScale = Vec3(0.0f);  // until the eyes animator says otherwise
  eyes.AddComponent<SpriteRenderer>("eyes_dead").sortingOrder = kEyesSortingOrder;
  Animator& animator = eyes.AddComponent<Animator>(AnimatorAsset("eyes.json"));
  // The relay sits on the same object as the animator it drives.
  eyes.AddComponent<AnimationCustomEvents>().eyesAnimator = animator;
}

// Registers the head and follower templates first, because the loop below looks the heads up in
// the scene by name. The rest fills the parts of `wiring` that refer to templates: the heads, the
// paper hole and the bonus text, along with the item manager.
void BuildTemplates(Scene& scene, GameManager& round, GameManager::Wiring& wiring) {
  BuildHeadTemplates(scene);
  BuildFollowerTemplates(scene);
  for (int i = 0; i < kHeadCount; ++i) {
    GameObject* head = scene.FindTemplate(HeadTemplateName(static_cast<CharacterNames>(i)));
    // A missing template is an error in the log, not a stop: the round is still built with the
    // remaining heads.
    if (!head) Log::Error("scene \"Level\": no head template \"", HeadTemplateName(static_cast<CharacterNames>(i)), "\"");
    else GiveHeadItsEyes(*head);
    // Added even when `head` is null, because the index in this list is the CharacterNames value.
    // If head 3 were missing and skipped, head 4 would slide to index 3 and each later choice
    // would give the wrong head.
    wiring.head.playerPrefabs.emplace_back(head);
  }
  ItemManager& items = CreateItemManager(scene);
  items.gameManager = round;
  wiring.itemManager = items;

  const LayoutNode place = level_scene::RoundLayout()["Templates"];
  auto hole = GameObject::CreateTemplate("Paper Hole");
  hole->transform().localScale = place["Paper Hole"].Vec3Of("scale");
  SpriteRenderer& torn = hole->AddComponent<SpriteRenderer>("particle_dot");
  torn.color = Vec4(0.12f, 0.1f, 0.08f, 1.0f);
  torn.sortingOrder = 4;
  // The scene takes over ownership here, so the template is finished first; `hole` must not be
  // used afterwards.
  wiring.results.paperHolePrefab = scene.AddTemplate(std::move(hole));

  const LayoutNode bonusPlace = place["Bonus Score Text"];
  auto bonus = GameObject::CreateTemplate(bonusPlace.name());
  RectTransform::Of(*bonus).sizeDelta = bonusPlace.size();
  Text& text = bonus->AddComponent<Text>();
  text.text = "+0";
  text.fontSize = bonusPlace.Int("fontSize");
  text.alignment = TextAnchor::MiddleCenter;
  bonus->AddComponent<Animator>(AnimatorAsset("bonus_text.json"));
  // The move passes on ownership and leaves the object where it is, so `text` still refers to the
  // component on the template and can go into the wiring below.
  scene.AddTemplate(std::move(bonus));
  wiring.score.bonusScoreText = text;
}

}  // namespace

// Does what must happen before the round exists (the stored start level and the services
// registry), builds it from the default tunables file, then adds the autopilot if the launch asked
// for one.
void BuildLevelScene(Scene& scene, const LaunchSettings& settings) {
  // --level: once per run, so a restarted round goes on from the level reached.
  static bool startLevelSaved = false;
  // A negative startLevel means none was given; 0 is a valid level and is saved.
  if (settings.startLevel >= 0 && !startLevelSaved) {
    // Written before the build below, so code that reads the stored level while the round is set
    // up already finds the new one.
    DataStorage::SaveLastLevel(settings.startLevel);
    startLevelSaved = true;
  }
  if (!PluginManager::adsPlugin || !PluginManager::socialPlugin) {
    // Created for what its constructor does, not for the object: `registry` is gone at the closing
    // brace, while the static plugin members tested above remain. If just one of the two is
    // missing the registry is still built.
    [[maybe_unused]] const PluginManager registry(settings.target);
  }
  BuildLevelScene(scene, LevelSceneTunables::Load(LevelSceneTunables::DefaultFile()));
  if (settings.autoplay) {
    // Found by type because the overload called above returns nothing. The search has to follow
    // that call, which is what creates the GameManager.
    GameManager* round = scene.FindObjectOfType<GameManager>();
    Autopilot& pilot = scene.CreateObject("Autopilot").AddComponent<Autopilot>();
    pilot.gameManager = round;
    pilot.careless = settings.autoplayCareless;
  }
}

void BuildLevelScene(Scene& scene, const LevelSceneTunables& tunables) { BuildRound(scene, tunables, false); }

// Creates the GameManager first, so that buttons and components can be bound to it, then lets the
// builders fill one `wiring` value, which is handed over at the end. The order of the steps
// matters: templates and camera come before the canvases, and the rating popup before the level
// manager that fills it.
GameManager& BuildRound(Scene& scene, const LevelSceneTunables& tunables, bool tutorial) {
  using namespace level_scene;
  BuildBackdrop(scene);
  GameManager& round = scene.CreateObject("Game Manager").AddComponent<GameManager>();
  GameManager::Wiring wiring;
  wiring.isTutorial = tutorial;
  wiring.adverts = {tunables.interstitialAdsInterval, tunables.interstitialAdsMinLevelToShow};
  // Set before BuildRevivePanel runs, since the panel's timer text is first written from this
  // value.
  wiring.revive.reviveTime = tunables.reviveTime;
  // Scoring and pacing are loaded once and also passed to the level manager below, so both
  // controllers work from the same values.
  wiring.scoring = LoadScoringDef(ScoringDefFile());
  wiring.pacing = LoadRoundPacingDef(RoundPacingDefFile());
  BuildTemplates(scene, round, wiring);

  // Stays null in the tutorial, and both later steps that concern the level manager depend on it.
  // The rating popup is still created there, but nothing puts controls on its shade.
  LevelManager* levels = nullptr;
  if (!tutorial) {
    levels = &scene.CreateObject("Level Manager").AddComponent<LevelManager>();
    wiring.levelManager = *levels;
  }

  Camera& camera = BuildCamera(scene, wiring, tunables);
  BuildAudio(scene, round, wiring);

  EnergyBarController& bar = CreateEnergyBar(scene);
  bar.offset = tunables.energyBar.offset;
  bar.damping = tunables.energyBar.damping;
  // The bar need not have a canvas of its own; if it has, it needs the round's camera just as the
  // world canvases do.
  if (Canvas* own = bar.gameObject().GetComponent<Canvas>()) own->worldCamera = camera;
  wiring.head.energyBarController = bar;

  // One canvas per layer of the round's screen, bottom first (see RoundLayers.h).
  wiring.score.worldCanvas = BuildCanvas(scene, "World Canvas", true, camera, RoundLayer::FieldEffects);
  GameObject& roundUI = BuildCanvas(scene, "Round UI Canvas", false, camera, RoundLayer::RoundUI);
  BuildScore(scene, roundUI, wiring.score);
  BuildPauseButton(scene, roundUI, round, wiring.pause);
  GameObject& banners = BuildCanvas(scene, "Banner Canvas", false, camera, RoundLayer::Banners);
  BuildNotification(scene, banners, wiring.banner);
  GameObject& popups = BuildCanvas(scene, "Popup Canvas", false, camera, RoundLayer::Popups);
  wiring.cataloguePanel = BuildCataloguePopup(scene, popups, round);
  wiring.rateReviewPanel = BuildRateReviewPopup(scene, popups);
  Toast& toast = BuildToast(scene, popups);  // last: a message shows over the popups too
  // The pause and results panels stand in the world beside the head; the revive offer on the screen.
  GameObject& worldPanels = BuildCanvas(scene, "Panel World Canvas", true, camera, RoundLayer::Panels);
  BuildPausePanel(scene, worldPanels, round, wiring.pause);
  // The panel is built twice in full. The copies differ in their name and in the sign that puts
  // the sheet to the left or right of the head, and each has its own GameOverScript.
  wiring.results.gameoverPanelLeft = BuildResultsPanel(scene, worldPanels, round, toast, "Results Left", -1.0f);
  wiring.results.gameoverPanelRight = BuildResultsPanel(scene, worldPanels, round, toast, "Results Right", 1.0f);
  GameObject& screenPanels = BuildCanvas(scene, "Panel Canvas", false, camera, RoundLayer::Panels);
  BuildRevivePanel(scene, screenPanels, round, wiring.revive);
  if (levels) {
    // Has to run while `wiring` is still whole: it reads the rating panel, pacing and scoring from
    // it, and the Wire call below moves them away.
    SetUpLevelManager(scene, *levels, round, wiring.rateReviewPanel.get(), DesignedLevelsFile(), wiring.pacing,
                      wiring.scoring);
  }
  BuildLoadingCurtain(scene, BuildCanvas(scene, "Curtain Canvas", false, camera, RoundLayer::Curtain), wiring.exit);
  // The last step, when the builders have filled in their parts. `wiring` is moved from and must
  // not be read after this.
  round.Wire(std::move(wiring));
  return round;
}

}  // namespace qm
