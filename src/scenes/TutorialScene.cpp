/*
 * Builds the tutorial as a normal round with a lesson laid over it. The entry that takes launch
 * settings makes sure the plugins are there, loads the default tunables and calls the other
 * overload, which builds the round, hides its pause button and adds the lesson. TutorialManager
 * receives the hands, prompts, banner and star, and most of them start hidden. The round has to
 * exist first, because the lesson, the star and the loading image all depend on it.
 */
#include "scenes/TutorialScene.h"

#include "core/PluginManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/base/Layout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/GameManager.h"
#include "round/stars/StarManager.h"
#include "round/stars/StarTemplate.h"
#include "round/tutorial/TutorialManager.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/LevelSceneTunables.h"

namespace qm {
namespace {

const Vec3 kStarPosition{3.5f, 6.5f, 0.0f};

// Where the lesson's hands and prompts sit: assets/layouts/tutorial.json.
LayoutNode LessonLayout() { return Layout::Of("tutorial")["Tutorial Canvas"]; }

// The position comes from the node with the hand's own name, the size from the "Hand" node that
// both hands share.
GameObject& Hand(Scene& scene, GameObject& canvas, const char* name, bool mirrored) {
  GameObject& hand = Widget(scene, canvas, name, LessonLayout()[name].at(), LessonLayout()["Hand"].size());
  hand.AddComponent<Image>().sprite = "tutorial_hand";
  // One sprite serves both hands. A scale of -1 on x flips it, so a point 10 to the right of the
  // pivot is drawn 10 to the left.
  if (mirrored) hand.transform().localScale = Vec3(-1.0f, 1.0f, 1.0f);
  hand.SetActive(false);
  return hand;
}

// Size and font size are shared by the prompts; the place gives the name and position. The phrase
// is translated once, while the scene is being built.
GameObject& Prompt(Scene& scene, GameObject& canvas, const LayoutNode& place, const char* phrase, bool shown) {
  Localization& words = scene.engine().System<Localization>();
  const LayoutNode look = LessonLayout()["Prompt"];
  Text& text =
      Label(scene, canvas, place.name(), place.at(), look.size(), words.Translate(phrase), look.Int("fontSize"));
  text.gameObject().SetActive(shown);
  return text.gameObject();
}

// The star sits inside a holder that stays hidden until the last prompt shows it.
StarManager* PlaceStar(Scene& scene, GameManager& round) {
  GameObject& holder = scene.CreateObject("Tutorial Star");
  GameObject& star = scene.Instantiate(scene.AddTemplate(MakeStarTemplate(scene)), &holder);
  star.transform().localPosition = kStarPosition;
  // The search includes inactive children. It may still find nothing, in which case the null is
  // returned and becomes the lesson's point.
  StarManager* manager = star.GetComponentInChildren<StarManager>(true);
  if (manager) {
    manager->gameManager = round;
    manager->SetIndex(1);
  }
  // Hidden after the wiring is done. Showing the holder brings out the star along with it.
  holder.SetActive(false);
  return manager;
}

void BuildLesson(Scene& scene, GameManager& round) {
  GameObject& canvasObject = scene.CreateObject("Tutorial Canvas");
  // Puts the lesson above canvases with a lower order, such as 10.
  canvasObject.AddComponent<Canvas>().sortingOrder = 11;
  TutorialManager& lesson = canvasObject.AddComponent<TutorialManager>();
  lesson.gameManager = round;
  const LayoutNode place = LessonLayout();
  lesson.rightHand = Hand(scene, canvasObject, "Right Hand", false);
  lesson.leftHand = Hand(scene, canvasObject, "Left Hand", true);
  lesson.rightHand_text = Prompt(scene, canvasObject, place["Right Hand Text"], "Tutorial/Touch Right", false);
  lesson.leftHand_text = Prompt(scene, canvasObject, place["Left Hand Text"], "Tutorial/Touch Left", false);
  lesson.moveUp_text = Prompt(scene, canvasObject, place["Move Up Text"], "Tutorial/Touch Both", false);
  lesson.collectBaloon_text = Prompt(scene, canvasObject, place["Collect Star Text"], "Tutorial/Collect Star", false);
  lesson.perfect_text = Prompt(scene, canvasObject, place["Perfect Text"], "Tutorial/Perfect", false);

  const LayoutNode bannerPlace = place["Title Banner"];
  GameObject& banner = Widget(scene, canvasObject, bannerPlace);
  banner.AddComponent<Image>().sprite = "panel";
  lesson.titleAnimator = banner.AddComponent<Animator>(AnimatorAsset("popup_panel.json"));
  // Title and finish texts share the banner and its animator. The title starts visible and the
  // finish text hidden.
  lesson.titleText = Prompt(scene, banner, bannerPlace["Title Text"], "Tutorial/Title", true);
  lesson.finishText = Prompt(scene, banner, bannerPlace["Finish Text"], "Tutorial/Finish", false);
  lesson.point = PlaceStar(scene, round);
  // The lesson borrows the round's loading image and makes none of its own.
  lesson.loadingImage = round.leaving.loadingImage();
}

}  // namespace

void BuildTutorialScene(Scene& scene, const LaunchSettings& settings) {
  // Either plugin being unset is enough to build the registry, which lives just to the end of this
  // block.
  if (!PluginManager::adsPlugin || !PluginManager::socialPlugin) {
    [[maybe_unused]] const PluginManager registry(settings.target);
  }
  BuildTutorialScene(scene, LevelSceneTunables::Load(LevelSceneTunables::DefaultFile()));
}

void BuildTutorialScene(Scene& scene, const LevelSceneTunables& tunables) {
  GameManager& round = BuildRound(scene, tunables, true);
  // The lesson is not paused: the back key and focus loss leave it running.
  if (Animator* button = round.pause.pauseButton().get()) button->gameObject().SetActive(false);
  BuildLesson(scene, round);
}

}  // namespace qm
