// The developers' frame-time readout.
#include <gtest/gtest.h>

#include "menus/overlays/FPSDisplay.h"
#include "platform/engine/EngineFixture.h"
#include "platform/ui/widgets/OverlayLabels.h"

namespace qm::testing {
namespace {

TEST(FPSDisplayTest, TheReadoutShowsMillisecondsAndFramesPerSecond) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{1.0f / 60.0f, "16.7 ms (60 fps)"}, {0.0333f, "33.3 ms (30 fps)"}, {0.1f, "100.0 ms (10 fps)"},
                        {0.0f, "0.0 ms (\u221E fps)"}};
  for (const Case& c : cases) EXPECT_EQ(FPSDisplay::Format(c.seconds), c.text);
}

class FPSDisplayFrames : public EngineTest {
 protected:
  FPSDisplay& display = scene().CreateObject("FPS").AddComponent<FPSDisplay>();
};

// Each frame closes a tenth of the gap to the real frame time, so after ten frames 0.9^10, about
// 35%, is left. After 110 frames the rest is near 0.00001, well inside the last tolerance.
TEST_F(FPSDisplayFrames, ItStartsAtZeroAndClimbsTowardsTheFrameTimeEvenWhilePaused) {
  EXPECT_EQ(display.deltaTime, 0.0f);
  engine.time.timeScale = 0.0f;  // a paused game still has frames
  Frames(10);
  EXPECT_NEAR(display.deltaTime / kFrame, 1.0 - std::pow(0.9, 10), 1e-4) << "about 65% after ten frames";
  Frames(100);
  EXPECT_NEAR(display.deltaTime, kFrame, kFrame * 1e-3);
}

// The screen is 1080 by 1920, and 1920 / 50 = 38.4 is cut to 38. The y axis points up, so the top
// strip starts at 1920 - 38 = 1882.
TEST_F(FPSDisplayFrames, ItsLabelSitsAtTheTopLeftInDarkBlue) {
  Frames(1);
  const std::vector<OverlayLabel>& labels = engine.System<OverlayLabels>().labels();
  ASSERT_EQ(labels.size(), 1u);
  const OverlayLabel& label = labels[0];
  EXPECT_EQ(label.rect.min, Vec2(0.0f, 1920.0f - 38.0f)) << "a fiftieth of the screen height, at the top";
  EXPECT_EQ(label.rect.size, Vec2(1080.0f, 38.0f));
  EXPECT_EQ(label.fontSize, 38);
  EXPECT_EQ(label.color, Vec4(0.0f, 0.0f, 0.5f, 1.0f));
  EXPECT_EQ(label.alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(label.text, FPSDisplay::Format(display.deltaTime));
  display.SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(engine.System<OverlayLabels>().labels().empty()) << "switched off, it draws nothing";
}

}  // namespace
}  // namespace qm::testing
