/*
 * Assembles the catalogue scene: a camera and paper backdrop in the world, a model template for
 * each page, and a canvas with descriptions, buttons and a loading curtain. CatalogManager is the
 * hub: the builders fill in its references, and most buttons call its methods. Places and sizes
 * come mostly from the "catalogue" layout, and visible words go through Localization. The steps in
 * the last function depend on their order, because the sound step needs a component that the
 * controls step adds.
 */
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
#include "platform/base/Layout.h"
#include "platform/camera/Camera.h"
#include "platform/engine/calls/NamedMember.h"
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

LayoutNode Placement() { return Layout::Of("catalogue"); }

void BuildWorld(Scene& scene) {
  const LayoutNode layout = Placement();
  GameObject& lens = scene.CreateObject("Main Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.transform().localPosition = layout["Main Camera"].Vec3Of("at");
  lens.AddComponent<Camera>().fieldOfView = 90.0f;
  const LayoutNode paperPiece = layout["Paper"];
  GameObject& paper = scene.CreateObject("Paper");
  paper.transform().localPosition = paperPiece.Vec3Of("at");
  paper.transform().localScale = paperPiece.Vec3Of("scale");
  // The negative order puts the paper beneath sprites with a higher sorting order.
  paper.AddComponent<SpriteRenderer>("paper_background").sortingOrder = -10;
}

// One page's model: the picture, its performing animator and its sounds.
std::unique_ptr<GameObject> ModelTemplate(Scene& scene, const CataloguePage& page) {
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  // The animator moves and scales the model; its picture keeps its own size inside.
  auto model = GameObject::CreateTemplate(page.id + " Model");
  GameObject& picture = model->CreateChild("Picture");
  picture.transform().localScale = Placement()["Model"]["Picture"].Vec3Of("scale");
  picture.AddComponent<SpriteRenderer>(page.sprite);
  Animator& animator = model->AddComponent<Animator>(AnimatorAsset("catalogue_model.json"));
  AudioSource& source = model->AddComponent<AudioSource>();
  source.outputGroup = "Game SFX";
  EnemyCatalogScript& script = model->AddComponent<EnemyCatalogScript>();
  // The script is wired to the animator and audio source of its own model, so each page performs
  // and sounds independently of the others.
  script.myAnimator = animator;
  script.myAudioSource = source;
  script.danceSound = sounds.Get("soldier_dance");
  script.otherSound = sounds.Get("star_reveal");
  // Triggers are found by their text, so these two names have to agree with those used in
  // catalogue_model.json.
  script.interactionTriggerName = "Perform";
  script.defaultTriggerName = "Stop Celebrate";
  return model;
}

// A button placed by its piece that calls `Member` on `target`; one with a caption has the
// piece's "fontSize".
template <auto Member>
Button& ActionButton(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& sprite,
                     const std::string& caption, typename NamedMember<Member>::Class& target, MethodArg arg = {}) {
  GameObject& object = Widget(scene, parent, piece);
  object.AddComponent<Image>().sprite = sprite;
  Button& button = object.AddComponent<Button>();
  // The class of `target` is derived from Member, so pairing a method with an object of an
  // unrelated class fails to compile. `arg` is bound now and handed over with the click.
  button.onClick.AddCall<Member>(target, std::move(arg));
  // "fontSize" is read only when there is a caption, so pieces for arrows and the model button can
  // do without it. The label takes no raycasts, which leaves touches on the text to the button
  // beneath.
  if (!caption.empty())
    Label(scene, object, "Caption", Vec2(0.0f), piece.size(), caption, piece.Int("fontSize")).raycastTarget = false;
  return button;
}

// An arrow button, turned to point its way.
template <auto Member>
Button& ArrowButton(Scene& scene, GameObject& parent, const LayoutNode& piece, CatalogManager& pages) {
  Button& arrow = ActionButton<Member>(scene, parent, piece, "offscreen_arrow", "", pages);
  // Both arrows share one picture, so the direction comes solely from the piece's "rotation"; a
  // new arrow piece needs that number.
  arrow.transform().localRotation = RotationZ(piece.Number("rotation"));
  return arrow;
}

// Builds one panel per page, all stacked at the same place inside the scrolling content and all
// switched off, so that no text shows until a panel is activated. Panels are appended in the order
// of `list`, the same order in which the model templates are added, so one index stands for the
// same page in both. Keep the two in step when pages are filtered or sorted.
void BuildDescriptions(Scene& scene, GameObject& canvas, CatalogManager& pages, const std::vector<CataloguePage>& list) {
  Localization& words = scene.engine().System<Localization>();
  const LayoutNode layout = Placement()["Description View"];
  GameObject& view = Widget(scene, canvas, layout);
  view.AddComponent<Image>().sprite = "panel";
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  // The width is CatalogManager's constant and only the height comes from the layout, so changing
  // the width means changing that class.
  const Vec2 contentSize(CatalogManager::kContentWidth, layout["Description Content"].Number("height"));
  GameObject& content = Widget(scene, view, "Description Content", Vec2(0.0f), contentSize);
  scroll.content = RectTransform::Of(content);
  pages.scrollRect = scroll;
  const LayoutNode description = layout["Description"];
  for (const CataloguePage& page : list) {
    GameObject& panel = Widget(scene, content, page.id + " Description", Vec2(0.0f), contentSize);
    Label(scene, panel, description["Name"], words.Translate(page.name));
    Label(scene, panel, description["Text"], words.Translate(page.description));
    panel.SetActive(false);
    pages.descriptionPanels.emplace_back(panel);
  }
}

Animator& BuildCurtain(Scene& scene, GameObject& canvas) {
  const LayoutNode layout = Placement()["Loading Curtain"];
  GameObject& curtain = Widget(scene, canvas, layout);
  RectTransform& rect = RectTransform::Of(curtain);
  rect.pivot = Vec2(0.5f, 1.0f);  // it rolls up to the top of the screen
  // This has to come after the pivot change: the anchored position is measured to the pivot, so
  // the position set by Widget was meant for the old one.
  rect.SetAnchoredPosition(layout.at());  // placed anew about that pivot
  curtain.AddComponent<Image>().sprite = "paper_background";
  Animator& animator = curtain.AddComponent<Animator>(AnimatorAsset("loading_curtain.json"));
  // On unscaled time the curtain still moves when timeScale is 0.
  animator.unscaledTime = true;
  // It starts switched off so that it neither covers the page nor animates before a scene change.
  // Code that triggers it must activate the object first.
  curtain.SetActive(false);
  return animator;
}

void BuildControls(Scene& scene, GameObject& canvas, CatalogManager& pages) {
  Localization& words = scene.engine().System<Localization>();
  const LayoutNode layout = Placement();
  Label(scene, canvas, layout["Title"], words.Translate("Catalogue/Title"));
  // Left empty here because the text depends on the page being shown; CatalogManager gets the
  // label to fill in.
  pages.pageText = Label(scene, canvas, layout["Page"], "");
  // A tap on the model makes it perform.
  Button& model =
      ActionButton<&CatalogManager::Interact>(scene, canvas, layout["Model Button"], "particle_dot", "", pages);
  // Alpha 0 hides the picture while the Image and its area stay in place, so the button can lie
  // over the model without covering it.
  model.gameObject().GetComponent<Image>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  ArrowButton<&CatalogManager::PreviousEnemy>(scene, canvas, layout["Previous Button"], pages);
  ArrowButton<&CatalogManager::NextEnemy>(scene, canvas, layout["Next Button"], pages);

  CatalogueTabsAndButtons& tabs = canvas.AddComponent<CatalogueTabsAndButtons>();
  // "Main Menu" at the end is the argument GoToScene receives, so it stays untranslated; only the
  // caption goes through Localization.
  ActionButton<&CatalogueTabsAndButtons::GoToScene>(scene, canvas, layout["Menu Tab"], "button",
                                                    words.Translate("Catalogue/Main Menu"), tabs,
                                                    std::string("Main Menu"));
  ActionButton<&CatalogManager::GoToTutorial>(scene, canvas, layout["Tutorial Tab"], "button",
                                              words.Translate("Catalogue/Tutorial"), pages);
  // Both ways out of the scene share this one curtain: the tutorial tab reaches it through
  // `pages`, the menu tab through `tabs`.
  Animator& curtain = BuildCurtain(scene, canvas);
  pages.loadingImage = curtain;
  tabs.loadingImage = curtain;
}

void BuildSound(Scene& scene, GameObject& canvas, CatalogManager& pages, CatalogueTabsAndButtons& tabs) {
  // One source and one click clip serve both components, so a change to its output group affects
  // the sounds of both.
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
  // The launch settings have no effect on this scene; the overload with a path lets a caller
  // supply another pages file.
  BuildCatalogueScene(scene, CataloguePages::DefaultFile());
}

void BuildCatalogueScene(Scene& scene, const std::filesystem::path& pagesFile) {
  BuildWorld(scene);
  // Loaded once and used for both templates and descriptions, which keeps their counts and order
  // equal. With an empty list the scene is still built, but with no models or panels.
  const std::vector<CataloguePage> list = CataloguePages::Load(pagesFile).Catalogue();
  GameObject& canvas = scene.CreateObject("Catalogue Canvas");
  canvas.AddComponent<Canvas>().sortingOrder = 10;
  CatalogManager& pages = canvas.AddComponent<CatalogManager>();
  // The spot is an object of the world and not a child of the canvas, because the models are drawn
  // by SpriteRenderer and not as UI images.
  GameObject& spot = scene.CreateObject("Model Spot");
  spot.transform().localPosition = Placement()["Model Spot"].Vec3Of("at");
  pages.modelSpot = spot;
  // ModelTemplate gives up ownership of each model to the scene; `pages` merely keeps references
  // to them.
  for (const CataloguePage& page : list) pages.enemyTemplates.emplace_back(scene.AddTemplate(ModelTemplate(scene, page)));
  BuildDescriptions(scene, canvas, pages, list);
  BuildControls(scene, canvas, pages);
  canvas.AddComponent<CatalogueKeys>().pages = pages;
  // The component is dereferenced without a check, which relies on BuildControls having already
  // added it to this canvas.
  BuildSound(scene, canvas, pages, *canvas.GetComponent<CatalogueTabsAndButtons>());
}

}  // namespace qm
