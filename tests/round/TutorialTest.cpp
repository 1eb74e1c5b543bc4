#include "core/DataStorage.h"
#include "round/stars/StarManager.h"
#include "round/tutorial/TutorialManager.h"
#include "RoundFixture.h"
#include "scenes/TutorialScene.h"

namespace qm::testing {
namespace {

class TutorialTest : public RoundTest {
 protected:
  void StartTutorial() {
    engine.RegisterScene(kTutorialSceneName, [this](Scene& scene) { BuildTutorialScene(scene, tunables); });
    ASSERT_TRUE(engine.LoadSceneNow(kTutorialSceneName));
    Frames(1);
    ASSERT_NE(lesson(), nullptr);
  }
  TutorialManager* lesson() { return engine.activeScene().FindObjectOfType<TutorialManager>(); }
  TutorialSteps step() { return lesson()->currentStep; }
  float timeScale() const { return engine.time.timeScale; }

  // A finger down on one half for a frame, then lifted where it went down.
  void Tap(bool rightHalf) {
    const Vec2 at((rightHalf ? 0.75f : 0.25f) * static_cast<float>(engine.input.screenWidth()), 400.0f);
    engine.input.Inject({InputEvent::Type::TouchDown, 0, at, Key::Escape, true});
    Frames(1);
    engine.input.Inject({InputEvent::Type::TouchUp, 0, at, Key::Escape, true});
    Frames(1);
  }
  // Runs through the three touch prompts to the star.
  void AnswerTouchPrompts() {
    Seconds(1.6);
    Tap(true);
    Seconds(1.6);
    Tap(false);
    Seconds(1.6);
    Tap(true);
    Tap(false);
    Seconds(2.6);
  }
  // The star follows the head until it has burst, as a head sitting on it would.
  void SitOnStar(double seconds) {
    StarManager& star = *lesson()->point;
    for (int i = 0; i < static_cast<int>(seconds * 60) && !Active(lesson()->finishText); ++i) {
      star.transform().SetPosition(head().transform().position());
      Frames(1);
    }
  }
};

TEST_F(TutorialTest, EachPromptFreezesTheWorldUntilItsOwnTouch) {
  StartTutorial();
  EXPECT_EQ(step(), TutorialSteps::NON);
  Seconds(1.6);
  ASSERT_EQ(step(), TutorialSteps::MoveRight);
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(Active(lesson()->rightHand));

  Tap(false);  // the wrong half changes nothing
  EXPECT_EQ(step(), TutorialSteps::MoveRight);
  EXPECT_EQ(timeScale(), 0.0f);
  Tap(true);
  EXPECT_EQ(timeScale(), 1.0f);
  Seconds(1.6);
  ASSERT_EQ(step(), TutorialSteps::MoveLeft);
  EXPECT_FALSE(Active(lesson()->rightHand));
  EXPECT_TRUE(Active(lesson()->leftHand));

  Tap(true);
  EXPECT_EQ(step(), TutorialSteps::MoveLeft);
  Tap(false);
  Seconds(1.6);
  ASSERT_EQ(step(), TutorialSteps::MoveUp);
  // Both halves, one after the other, answer the last touch prompt.
  Tap(true);
  EXPECT_EQ(step(), TutorialSteps::MoveUp);
  Tap(false);
  EXPECT_EQ(step(), TutorialSteps::NON);
  EXPECT_EQ(timeScale(), 1.0f);

  EXPECT_FALSE(Active(lesson()->point->gameObject().transform().parent()->gameObject()));
  Seconds(1.6);
  EXPECT_TRUE(lesson()->point->gameObject().activeInHierarchy());
  EXPECT_TRUE(Active(lesson()->collectBaloon_text));
  EXPECT_EQ(step(), TutorialSteps::NON);
  Seconds(1.0);
  EXPECT_EQ(step(), TutorialSteps::CollectBaloon);
}

TEST_F(TutorialTest, TheBackKeyAndFocusLossDoNotPauseTheLesson) {
  StartTutorial();
  Press(Key::Escape);
  Focus(false);
  Frames(1);
  Focus(true);
  EXPECT_FALSE(round().pause.isPaused);
  Seconds(1.6);
  EXPECT_EQ(step(), TutorialSteps::MoveRight);
}

TEST_F(TutorialTest, TheStarTheHeadSitsOnFinishesTheLessonAndLeadsIntoTheFirstLevel) {
  StartTutorial();
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 0);
  AnswerTouchPrompts();
  ASSERT_EQ(step(), TutorialSteps::CollectBaloon);
  SitOnStar(8.0);
  ASSERT_NE(lesson(), nullptr);
  EXPECT_TRUE(Active(lesson()->finishText));
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 1);
  Seconds(0.7);
  EXPECT_TRUE(Active(lesson()->perfect_text));
  Seconds(6.2);
  EXPECT_EQ(engine.activeSceneName(), "Level");
}

TEST_F(TutorialTest, APlayerWhoLeavesHalfWayIsTaughtAgain) {
  StartTutorial();
  AnswerTouchPrompts();
  // Left with the star still to collect: the lesson did not count as a played round.
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 0);
  StartTutorial();
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 0);
  Seconds(1.6);
  EXPECT_EQ(step(), TutorialSteps::MoveRight);
}

}  // namespace
}  // namespace qm::testing
