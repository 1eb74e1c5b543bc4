/*
 * Runs the lesson as a chain of coroutines joined by touches. Each step waits, swaps the hints on
 * screen, records itself in currentStep and, for the three movement prompts, stops the clock.
 * Update hands touches to AnswerPrompt, which checks them against currentStep, restarts the clock
 * and starts the next coroutine. FinishTutorial closes the lesson from outside that chain.
 */
#include "round/tutorial/TutorialManager.h"

#include "core/DataStorage.h"
#include "platform/animation/Animator.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "round/GameManager.h"
#include "round/stars/StarManager.h"

namespace qm {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TutorialManager::Start() {
  currentStep = TutorialSteps::NON;
  StartCoroutine(MoveRight());
}

// A prompt waits with the world stopped, unless the round is already leaving the scene.
void TutorialManager::Freeze() {
  if (!gameManager || !gameManager->IsRestarting()) time().timeScale = 0.0f;
}

void TutorialManager::Resume() {
  // NON makes AnswerPrompt ignore touches until the next coroutine sets its own step, so a finger
  // still down from the last answer can't answer a prompt not yet shown.
  currentStep = TutorialSteps::NON;
  time().timeScale = 1.0f;
}

Routine TutorialManager::MoveRight() {
  co_await Wait(kStepDelay);
  currentStep = TutorialSteps::MoveRight;
  Show(rightHand, true);
  Show(rightHand_text, true);
  Freeze();
}

Routine TutorialManager::MoveLeft() {
  co_await Wait(kStepDelay);
  Show(rightHand, false);
  Show(rightHand_text, false);
  currentStep = TutorialSteps::MoveLeft;
  Show(leftHand, true);
  Show(leftHand_text, true);
  Freeze();
}

Routine TutorialManager::MoveUp() {
  co_await Wait(kStepDelay);
  Show(leftHand, false);
  Show(leftHand_text, false);
  Show(rightHand, true);
  Show(leftHand, true);
  Show(moveUp_text, true);
  currentStep = TutorialSteps::MoveUp;
  Freeze();
}

Routine TutorialManager::CollectBaloon() {
  co_await Wait(kStepDelay);
  Show(leftHand, false);
  Show(rightHand, false);
  Show(moveUp_text, false);
  // The star's parent object is switched on just now, so the star isn't in play during the
  // movement prompts.
  if (point) {
    if (Transform* parent = point->gameObject().transform().parent()) parent->gameObject().SetActive(true);
  }
  Show(collectBaloon_text, true);
  co_await Wait(kStarPromptDelay);
  // No Freeze here: the player has to fly to the star, and AnswerPrompt does nothing in this step.
  currentStep = TutorialSteps::CollectBaloon;
}

void TutorialManager::Update() {
  if (input().touchCount() > 0) AnswerPrompt();
}

void TutorialManager::AnswerPrompt() {
  // On a screen 1080 wide half is 540; a touch at exactly 540 counts as left, since the test is
  // strictly greater.
  const float half = static_cast<float>(input().screenWidth()) / 2.0f;
  const bool firstOnRight = input().GetTouch(0).position.x > half;
  switch (currentStep) {
    case TutorialSteps::MoveRight:
      if (!firstOnRight) return;
      Resume();
      StartCoroutine(MoveLeft());
      if (titleAnimator) titleAnimator->SetTrigger("hide");
      return;
    case TutorialSteps::MoveLeft:
      if (firstOnRight) return;
      Resume();
      StartCoroutine(MoveUp());
      return;
    case TutorialSteps::MoveUp:
      // Every finger is looked at, and the flags keep their value between frames, so the two
      // halves may be touched one after the other.
      for (int i = 0; i < input().touchCount(); ++i) {
        if (input().GetTouch(i).position.x > half)
          isRightPressed = true;
        else
          isLeftPressed = true;
      }
      if (!isRightPressed || !isLeftPressed) return;
      Resume();
      StartCoroutine(CollectBaloon());
      return;
    case TutorialSteps::NON:
    case TutorialSteps::CollectBaloon:
      return;
  }
}

void TutorialManager::FinishTutorial() {
  // The round count moves on before the first wait, so it doesn't depend on the closing sequence
  // running to its end. Each call adds one.
  DataStorage::SetCurrentPlayedRound(DataStorage::GetCurrentPlayedRound() + 1);
  StartCoroutine(Finish());
}

Routine TutorialManager::Finish() {
  Show(collectBaloon_text, false);
  Show(titleText, false);
  Show(finishText, true);
  if (titleAnimator) titleAnimator->gameObject().SetActive(true);
  // The waits add up: praise at 0.65 s, curtain at 3.65 s, scene load at 6.65 s.
  co_await Wait(kPraiseDelay);
  Show(perfect_text, true);
  co_await Wait(kCurtainDelay);
  if (loadingImage) loadingImage->SetTrigger("show");
  co_await Wait(kLoadDelay);
  engine().LoadScene(kNextScene);
}

const MethodTable* TutorialManager::Methods() const {
  static const MethodTable table = MethodTable().Add("FinishTutorial", &TutorialManager::FinishTutorial);
  return &table;
}

void TutorialManager::RemapReferences(const CloneMap& map) {
  // A new Ref field must be added to this list as well, or it is left out when references are
  // remapped for a clone.
  map.RemapAll(gameManager, rightHand, rightHand_text, leftHand, leftHand_text, moveUp_text, collectBaloon_text,
               perfect_text, point, titleAnimator, titleText, finishText, loadingImage);
}

}  // namespace qm
