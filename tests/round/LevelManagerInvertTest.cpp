// The inversion: a level's inverted last wave (its length by level, its one-second start
// delay, its banner, the level ending with it), a mystery box's five-second inversion
// (the level goes on), pausing and resuming the timer, and the timer's text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelRoundFixture.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/ui/widgets/Text.h"
#include "round/AudioManager.h"

namespace qm::testing {
namespace {

using K = EnemyTypes;

const LevelClass kInvertedEnd = Level(1, 5, 1, {Entry(K::Soldior, 10, 9)}, true);

class InvertTest : public LevelRoundTest {
 protected:
  Animator& CameraAnimator() { return *round().gameCamera->gameObject().GetComponent<Animator>(); }
  std::string InvertText() { return round().banner.wiring().mysteryBoxItemText->text; }
  // Frames until the inversion is over, or nothing after `limit` seconds.
  std::optional<double> SecondsUntilUpright(double limit) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60.0); ++frame) {
      Frames(1);
      if (!levels().invert.isInvert) return frame / 60.0;
    }
    return std::nullopt;
  }
};

struct WaveCase {
  int level;
  const char* banner;
  double length;  // the timer's seconds, after the one-second start delay
};

// The last wave lasts (level + 1) / 2 seconds once its timer starts, a second after the
// last star; it stops with less than a tenth of a second left and ends the level.
TEST_F(InvertTest, TheLastWaveLastsHalfASecondPerLevelAndThenEndsTheLevel) {
  const WaveCase cases[] = {{0, "Last wave! 0", 0.5}, {3, "Last wave! 2", 2.0}, {9, "Last wave! 5", 5.0}};
  for (const WaveCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    StartWith(std::vector<LevelClass>(12, kInvertedEnd), c.level);
    EnemySpy& spy = AddSpy();
    levels().RemoveStar();
    EXPECT_TRUE(levels().invert.isInvert);
    EXPECT_EQ(levels().banner.wiring().levelTitleText->text, c.banner);
    EXPECT_EQ(InvertText(), "Upside down!");
    EXPECT_EQ(spy.reversed, 1);
    EXPECT_FALSE(levels().invert.isLootInvert);
    EXPECT_FLOAT_EQ(levels().invert.currentInvertTime, c.length);
    EXPECT_TRUE(round().audioManager->invertMusicAudioSource->isPlaying());
    Frames(1);
    EXPECT_TRUE(CameraAnimator().GetBool("IsInvert"));
    Seconds(0.95);
    EXPECT_FALSE(levels().invert.invertCountDown) << "the timer waits a second";
    EXPECT_FLOAT_EQ(levels().invert.currentInvertTime, c.length);
    const std::optional<double> upright = SecondsUntilUpright(c.length + 1.0);
    ASSERT_TRUE(upright.has_value());
    EXPECT_NEAR(0.95 + *upright, 1.0 + c.length - 0.1, 2.5 / 60.0);
    EXPECT_EQ(InvertText(), "0.00");
    EXPECT_FALSE(levels().invert.invertCountDown);
    EXPECT_EQ(levels().invert.currentInvertTime, 0.0f);
    EXPECT_TRUE(spy.IsDead()) << "the level ended with the wave";
    EXPECT_EQ(spy.restored, 0);
    EXPECT_EQ(levels().banner.wiring().levelTitleText->text, "Level " + std::to_string(c.level + 2));
    Frames(1);
    EXPECT_FALSE(CameraAnimator().GetBool("IsInvert"));
    EXPECT_FALSE(round().audioManager->invertMusicAudioSource->isPlaying());
    Seconds(3.1);
    EXPECT_EQ(levels().currentLevel, c.level + 1);
  }
}

TEST_F(InvertTest, AMysteryBoxTurnsTheWorldForFiveSecondsAndTheLevelGoesOn) {
  StartWith({kInvertedEnd, kInvertedEnd, kInvertedEnd});
  EnemySpy& spy = AddSpy();
  levels().Reverse(true);
  EXPECT_TRUE(levels().invert.isLootInvert);
  EXPECT_FLOAT_EQ(levels().invert.currentInvertTime, 5.0f);
  const std::optional<double> upright = SecondsUntilUpright(8.0);
  ASSERT_TRUE(upright.has_value());
  EXPECT_NEAR(*upright, 1.0 + 4.9, 2.5 / 60.0);
  EXPECT_EQ(spy.reversed, 1);
  EXPECT_EQ(spy.restored, 1);
  EXPECT_FALSE(spy.IsDead());
  EXPECT_EQ(InvertText(), "0.00");
  Frames(1);
  EXPECT_FALSE(CameraAnimator().GetBool("IsInvert"));
  Seconds(4.0);
  EXPECT_EQ(levels().currentLevel, 0) << "only the stars end the level";
  EXPECT_TRUE(levels().stars.Star);
}

TEST_F(InvertTest, TheFirstInversionOpensItsCataloguePageWhenItsTimerStarts) {
  Prefs::Install(KeyValueStore::OpenInMemory());
  StartWith({kInvertedEnd, kInvertedEnd}, 0, false);
  levels().Reverse(true);
  Seconds(0.9);
  EXPECT_FALSE(DataStorage::GetCatalogueShownStatus(CatalogueObjects::Invert));
  Seconds(0.2);
  EXPECT_TRUE(DataStorage::GetCatalogueShownStatus(CatalogueObjects::Invert));
  EXPECT_EQ(engine.time.timeScale, 0.0f) << "the page holds the round";
}

// Pausing stops the timer where it is; resuming starts it again unless less than a tenth
// of a second is left.
TEST_F(InvertTest, PausingHoldsTheTimerAndResumingNeedsATenthOfASecondLeft) {
  StartWith({kInvertedEnd, kInvertedEnd, kInvertedEnd});
  levels().Reverse(true);
  Seconds(2.0);
  ASSERT_TRUE(levels().invert.invertCountDown);
  levels().PauseInvert();
  const float left = levels().invert.currentInvertTime;
  Seconds(3.0);
  EXPECT_FLOAT_EQ(levels().invert.currentInvertTime, left);
  EXPECT_TRUE(levels().invert.isInvert);
  levels().ResumeInvert();
  EXPECT_TRUE(levels().invert.invertCountDown);
  Seconds(1.0);
  EXPECT_NEAR(levels().invert.currentInvertTime, left - 1.0f, 0.02f);

  const std::pair<float, bool> cases[] = {{0.1f, true}, {0.099f, false}, {0.0f, false}, {2.0f, true}};
  for (const auto& [timeLeft, runs] : cases) {
    levels().PauseInvert();
    levels().invert.currentInvertTime = timeLeft;
    levels().ResumeInvert();
    EXPECT_EQ(levels().invert.invertCountDown, runs) << timeLeft << " s left";
  }
}

TEST_F(InvertTest, TheTimerShowsTheTimeLeftWithTwoDecimals) {
  StartWith({kInvertedEnd, kInvertedEnd, kInvertedEnd});
  levels().Reverse(true);
  Seconds(1.1);
  const std::pair<float, const char*> cases[] = {
      {4.5f + 1.0f / 60.0f, "4.50"}, {0.7f + 1.0f / 60.0f, "0.70"}, {1234.5f + 1.0f / 60.0f, "1,234.50"},
      {1234567.0f, "1,234,567.00"}};
  for (const auto& [before, shown] : cases) {
    levels().invert.currentInvertTime = before;
    Frames(1);
    EXPECT_EQ(InvertText(), shown);
  }
}

}  // namespace
}  // namespace qm::testing
