// TutorialManager: the first round as a lesson. One prompt at a time (the right half, the
// left half, both halves, then the star), the world frozen until the player makes the
// prompted touch; when the tutorial's star bursts it praises the player and sends them on
// into the first real round.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace qm {

class Animator;
class GameManager;
class StarManager;

enum class TutorialSteps { NON = 0, MoveRight = 1, MoveLeft = 2, MoveUp = 3, CollectBaloon = 4 };

class TutorialManager : public ComponentOf<TutorialManager> {
 public:
  static constexpr float kStepDelay = 1.5f;
  static constexpr float kStarPromptDelay = 1.0f;
  static constexpr float kPraiseDelay = 0.65f;
  static constexpr float kCurtainDelay = 3.0f;
  static constexpr float kLoadDelay = 3.0f;
  static constexpr const char* kNextScene = "Level";

  TutorialSteps currentStep = TutorialSteps::NON;
  Ref<GameManager> gameManager;
  Ref<GameObject> rightHand, rightHand_text;
  Ref<GameObject> leftHand, leftHand_text;
  Ref<GameObject> moveUp_text;
  Ref<GameObject> collectBaloon_text;
  Ref<GameObject> perfect_text;
  Ref<StarManager> point;
  Ref<Animator> titleAnimator;
  Ref<GameObject> titleText, finishText;
  Ref<Animator> loadingImage;
  bool isRightPressed = false;
  bool isLeftPressed = false;

  void FinishTutorial();

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine MoveRight();
  Routine MoveLeft();
  Routine MoveUp();
  Routine CollectBaloon();
  Routine Finish();
  void Freeze();
  void Resume();
  void AnswerPrompt();
};

}  // namespace qm
