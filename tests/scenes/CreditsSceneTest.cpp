// The credits: the list rolls by itself, a touch stops it, it resumes four seconds after
// the last release and stops for good at the bottom; Escape goes back to the menu.
#include <gtest/gtest.h>

#include "menus/credits/CreditsManager.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineFixture.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "scenes/CreditsScene.h"

namespace qm::testing {
namespace {

using Type = InputEvent::Type;

class CreditsTest : public ::testing::Test {
 protected:
  CreditsTest() {
    engine.RegisterScene("Credits", [](Scene& scene) { BuildCreditsScene(scene); });
    engine.RegisterScene("Main Menu", [](Scene&) {});
    engine.LoadSceneNow("Credits");
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Step(kFrame);
  }
  float At() { return engine.activeScene().FindObjectOfType<CreditsManager>()->creditScroll->verticalNormalizedPosition(); }
  void Touch(Type type) { engine.input.Inject({type, 0, Vec2(540, 700), Key::Escape, true}); }

  Engine engine{1};
};

TEST_F(CreditsTest, TheListStartsAtTheTopAndRollsDownAfterASecondAndAHalf) {
  Seconds(1.4);
  EXPECT_FLOAT_EQ(At(), 1.0f);
  Seconds(2.0);
  EXPECT_NEAR(At(), 1.0f - 0.075f * 1.9f, 0.01f);
}

TEST_F(CreditsTest, ATouchStopsItAndItResumesFourSecondsAfterTheLastRelease) {
  Seconds(3.0);
  Touch(Type::TouchDown);
  Seconds(0.5);
  const float stopped = At();
  Touch(Type::TouchUp);
  Seconds(2.0);
  Touch(Type::TouchDown);  // a second touch before the four seconds are up
  Seconds(0.1);
  Touch(Type::TouchUp);
  Seconds(3.9);
  EXPECT_FLOAT_EQ(At(), stopped) << "four seconds after the second release, not the first";
  Seconds(1.0);
  EXPECT_LT(At(), stopped);
}

TEST_F(CreditsTest, AtTheBottomItStopsForGood) {
  Seconds(20.0);  // the whole list takes about 13.3 s
  EXPECT_EQ(At(), 0.0f);
  EXPECT_FALSE(engine.activeScene().FindObjectOfType<CreditsManager>()->autoMove);
  Seconds(10.0);
  EXPECT_EQ(At(), 0.0f);
}

TEST_F(CreditsTest, EscapeGoesBackToTheMenuHalfASecondLater) {
  engine.input.Inject({Type::KeyDown, 0, Vec2(0.0f), Key::Escape, true});
  Seconds(0.4);
  EXPECT_EQ(engine.activeSceneName(), "Credits");
  Seconds(0.2);
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
}

TEST(CreditsFileTest, HeadingsGapsAndTheWebsite) {
  const CreditsFile credits = ReadCredits(DefaultCreditsFile());
  ASSERT_FALSE(credits.lines.empty());
  EXPECT_TRUE(credits.lines.front().heading);
  EXPECT_EQ(credits.website.rfind("https://", 0), 0u);
  Log::SetQuiet(true);
  EXPECT_TRUE(ReadCredits("/nonexistent/credits.txt").lines.empty());
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace qm::testing
