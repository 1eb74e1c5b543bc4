#include "scenes/CatalogueScene.h"

#include <string>

#include "menus/catalogue/CatalogManager.h"
#include "menus/catalogue/CatalogueKeys.h"
#include "menus/catalogue/CatalogueTabsAndButtons.h"
#include "menus/catalogue/EnemyCatalogScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "round/catalogue/CataloguePages.h"

namespace qm {
namespace {

const Vec3 kModelSpot{0.0f, 3.6f, 0.0f};
const Vec3 kModelScale{4.2f, 4.2f, 1.0f};
constexpr float kDescriptionHeight = 560.0f;

void BuildWorld(Scene& scene) {
  GameObject& lens = scene.CreateObject("Main Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.transform().localPosition = Vec3(0.0f, 2.0f, -10.0f);
  lens.AddComponent<Camera>().fieldOfView = 90.0f;
  GameObject& paper = scene.CreateObject("Paper");
  paper.transform().localPosition = Vec3(0.0f, 2.0f, 2.0f);
  paper.transform().localScale = Vec3(26.0f, 26.0f, 1.0f);
  paper.AddComponent<SpriteRenderer>("paper_background").sortingOrder = -10;
}

// One page's model: the picture, its performing animator and its sounds.
std::unique_ptr<GameObject> ModelTemplate(Scene& scene, const CataloguePage& page) {
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  // The animator moves and scales the model; its picture keeps its own size inside.
  auto model = GameObject::CreateTemplate(page.id + " Model");
  GameObject& picture = model->CreateChild("Picture");
  picture.transform().localScale = kModelScale;
  picture.AddComponent<SpriteRenderer>(page.sprite);
  Animator& animator = model->AddComponent<Animator>(AnimatorAsset("catalogue_model.json"));
  AudioSource& source = model->AddComponent<AudioSource>();
  source.outputGroup = "Game SFX";
  EnemyCatalogScript& script = model->AddComponent<EnemyCatalogScript>();
  script.myAnimator = animator;
  script.myAudioSource = source;
  script.danceSound = sounds.Get("soldier_dance");
  script.otherSound = sounds.Get("star_reveal");
  script.interactionTriggerName = "Perform";
  script.defaultTriggerName = "Stop Celebrate";
  return model;
}

Button& ActionButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                     const std::string& sprite, const std::string& caption, Component& target,
                     const std::string& method, MethodArg arg = {}) {
  GameObject& object = Widget(scene, parent, name, at, size);
  object.AddComponent<Image>().sprite = sprite;
  Button& button = object.AddComponent<Button>();
  button.onClick.AddCall(target, method, std::move(arg));
  if (!caption.empty()) Label(scene, object, "Caption", Vec2(0.0f), size, caption, 44).raycastTarget = false;
  return button;
}

void BuildDescriptions(Scene& scene, GameObject& canvas, CatalogManager& pages, const std::vector<CataloguePage>& list) {
  Localization& words = scene.engine().System<Localization>();
  GameObject& view = Widget(scene, canvas, "Description View", Vec2(0.0f, -560.0f), Vec2(900.0f, 560.0f));
  view.AddComponent<Image>().sprite = "panel";
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  GameObject& content = Widget(scene, view, "Description Content", Vec2(0.0f),
                               Vec2(CatalogManager::kContentWidth, kDescriptionHeight));
  scroll.content = RectTransform::Of(content);
  pages.scrollRect = scroll;
  for (const CataloguePage& page : list) {
    GameObject& panel = Widget(scene, content, page.id + " Description", Vec2(0.0f),
                               Vec2(CatalogManager::kContentWidth, kDescriptionHeight));
    Label(scene, panel, "Name", Vec2(0.0f, 190.0f), Vec2(800.0f, 110.0f), words.Translate(page.name), 60);
    Label(scene, panel, "Text", Vec2(0.0f, -60.0f), Vec2(800.0f, 380.0f), words.Translate(page.description), 42);
    panel.SetActive(false);
    pages.descriptionPanels.emplace_back(panel);
  }
}

Animator& BuildCurtain(Scene& scene, GameObject& canvas) {
  GameObject& curtain = Widget(scene, canvas, "Loading Curtain", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  RectTransform& rect = RectTransform::Of(curtain);
  rect.pivot = Vec2(0.5f, 1.0f);  // it rolls up to the top of the screen
  rect.SetAnchoredPosition(Vec2(0.0f, 960.0f));
  curtain.AddComponent<Image>().sprite = "paper_background";
  Animator& animator = curtain.AddComponent<Animator>(AnimatorAsset("loading_curtain.json"));
  animator.unscaledTime = true;
  curtain.SetActive(false);
  return animator;
}

void BuildControls(Scene& scene, GameObject& canvas, CatalogManager& pages) {
  Localization& words = scene.engine().System<Localization>();
  Label(scene, canvas, "Title", Vec2(0.0f, 820.0f), Vec2(900.0f, 120.0f), words.Translate("Catalogue/Title"), 64);
  pages.pageText = Label(scene, canvas, "Page", Vec2(0.0f, -220.0f), Vec2(300.0f, 90.0f), "", 48);
  // A tap on the model makes it perform.
  Button& model = ActionButton(scene, canvas, "Model Button", Vec2(0.0f, 230.0f), Vec2(700.0f, 700.0f), "particle_dot", "", pages,
                               "Interact");
  model.gameObject().GetComponent<Image>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  Button& previous = ActionButton(scene, canvas, "Previous Button", Vec2(-420.0f, 230.0f), Vec2(150.0f, 150.0f),
                                  "offscreen_arrow", "", pages, "PreviousEnemy");
  previous.transform().localRotation = RotationZ(90.0f);
  Button& next = ActionButton(scene, canvas, "Next Button", Vec2(420.0f, 230.0f), Vec2(150.0f, 150.0f),
                              "offscreen_arrow", "", pages, "NextEnemy");
  next.transform().localRotation = RotationZ(-90.0f);

  CatalogueTabsAndButtons& tabs = canvas.AddComponent<CatalogueTabsAndButtons>();
  ActionButton(scene, canvas, "Menu Tab", Vec2(-250.0f, -880.0f), Vec2(420.0f, 110.0f), "button",
               words.Translate("Catalogue/Main Menu"), tabs, "GoToScene", std::string("Main Menu"));
  ActionButton(scene, canvas, "Tutorial Tab", Vec2(250.0f, -880.0f), Vec2(420.0f, 110.0f), "button",
               words.Translate("Catalogue/Tutorial"), pages, "GoToTutorial");
  Animator& curtain = BuildCurtain(scene, canvas);
  pages.loadingImage = curtain;
  tabs.loadingImage = curtain;
}

void BuildSound(Scene& scene, GameObject& canvas, CatalogManager& pages, CatalogueTabsAndButtons& tabs) {
  AudioSource& clicks = canvas.AddComponent<AudioSource>();
  clicks.outputGroup = "Game SFX";
  const ClipPtr click = scene.engine().System<AudioMixer>().sounds().Get("button_click");
  pages.myAudioSource = clicks;
  pages.buttonSound = click;
  tabs.myAudioSource = clicks;
  tabs.buttonSound = click;
}

}  // namespace

void BuildCatalogueScene(Scene& scene, const LaunchSettings& /*settings*/) {
  BuildCatalogueScene(scene, CataloguePages::DefaultFile());
}

void BuildCatalogueScene(Scene& scene, const std::filesystem::path& pagesFile) {
  BuildWorld(scene);
  const std::vector<CataloguePage> list = CataloguePages::Load(pagesFile).Catalogue();
  GameObject& canvas = scene.CreateObject("Catalogue Canvas");
  canvas.AddComponent<Canvas>().sortingOrder = 10;
  CatalogManager& pages = canvas.AddComponent<CatalogManager>();
  GameObject& spot = scene.CreateObject("Model Spot");
  spot.transform().localPosition = kModelSpot;
  pages.modelSpot = spot;
  for (const CataloguePage& page : list) pages.enemyTemplates.emplace_back(scene.AddTemplate(ModelTemplate(scene, page)));
  BuildDescriptions(scene, canvas, pages, list);
  BuildControls(scene, canvas, pages);
  canvas.AddComponent<CatalogueKeys>().pages = pages;
  BuildSound(scene, canvas, pages, *canvas.GetComponent<CatalogueTabsAndButtons>());
}

}  // namespace qm
