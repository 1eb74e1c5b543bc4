#include "scenes/TutorialScene.h"

#include "core/PluginManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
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
const Vec2 kHandSize{260.0f, 260.0f};
constexpr int kPromptFont = 54;

GameObject& Hand(Scene& scene, GameObject& canvas, const char* name, Vec2 at, bool mirrored) {
  GameObject& hand = Widget(scene, canvas, name, at, kHandSize);
  hand.AddComponent<Image>().sprite = "tutorial_hand";
  if (mirrored) hand.transform().localScale = Vec3(-1.0f, 1.0f, 1.0f);
  hand.SetActive(false);
  return hand;
}

GameObject& Prompt(Scene& scene, GameObject& canvas, const char* name, const char* phrase, Vec2 at, bool shown) {
  Localization& words = scene.engine().System<Localization>();
  Text& text = Label(scene, canvas, name, at, Vec2(960.0f, 160.0f), words.Translate(phrase), kPromptFont);
  text.gameObject().SetActive(shown);
  return text.gameObject();
}

// The star sits inside a holder that stays hidden until the last prompt shows it.
StarManager* PlaceStar(Scene& scene, GameManager& round) {
  GameObject& holder = scene.CreateObject("Tutorial Star");
  GameObject& star = scene.Instantiate(scene.AddTemplate(MakeStarTemplate(scene)), &holder);
  star.transform().localPosition = kStarPosition;
  StarManager* manager = star.GetComponentInChildren<StarManager>(true);
  if (manager) {
    manager->gameManager = round;
    manager->SetIndex(1);
  }
  holder.SetActive(false);
  return manager;
}

void BuildLesson(Scene& scene, GameManager& round) {
  GameObject& canvasObject = scene.CreateObject("Tutorial Canvas");
  canvasObject.AddComponent<Canvas>().sortingOrder = 11;
  TutorialManager& lesson = canvasObject.AddComponent<TutorialManager>();
  lesson.gameManager = round;
  lesson.rightHand = Hand(scene, canvasObject, "Right Hand", Vec2(270.0f, -420.0f), false);
  lesson.leftHand = Hand(scene, canvasObject, "Left Hand", Vec2(-270.0f, -420.0f), true);
  lesson.rightHand_text = Prompt(scene, canvasObject, "Right Hand Text", "Tutorial/Touch Right", Vec2(0.0f, -150.0f), false);
  lesson.leftHand_text = Prompt(scene, canvasObject, "Left Hand Text", "Tutorial/Touch Left", Vec2(0.0f, -150.0f), false);
  lesson.moveUp_text = Prompt(scene, canvasObject, "Move Up Text", "Tutorial/Touch Both", Vec2(0.0f, -150.0f), false);
  lesson.collectBaloon_text =
      Prompt(scene, canvasObject, "Collect Star Text", "Tutorial/Collect Star", Vec2(0.0f, -150.0f), false);
  lesson.perfect_text = Prompt(scene, canvasObject, "Perfect Text", "Tutorial/Perfect", Vec2(0.0f, 250.0f), false);

  GameObject& banner = Widget(scene, canvasObject, "Title Banner", Vec2(0.0f, 560.0f), Vec2(900.0f, 220.0f));
  banner.AddComponent<Image>().sprite = "panel";
  lesson.titleAnimator = banner.AddComponent<Animator>(AnimatorAsset("popup_panel.json"));
  lesson.titleText = Prompt(scene, banner, "Title Text", "Tutorial/Title", Vec2(0.0f), true);
  lesson.finishText = Prompt(scene, banner, "Finish Text", "Tutorial/Finish", Vec2(0.0f), false);
  lesson.point = PlaceStar(scene, round);
  lesson.loadingImage = round.leaving.loadingImage();
}

}  // namespace

void BuildTutorialScene(Scene& scene, const LaunchSettings& settings) {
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
