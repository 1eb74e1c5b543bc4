/*
 * Adds labels to the overlay and checks that they last for a single frame. A label that should
 * stay has to be added again in each frame, as FrameCounter does from Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/ui/widgets/OverlayLabels.h"

namespace qm::testing {
namespace {

// Shows the frame number in the top-left corner, every frame.
class FrameCounter : public ComponentOf<FrameCounter> {
 public:
  void Update() override {
    // The division is done in integers before the cast: 1920 / 50 = 38. As y runs upwards, the top
    // strip starts at 1920 - 38 = 1882.
    const float height = static_cast<float>(input().screenHeight() / 50);
    OverlayLabel label{Rect{{0, static_cast<float>(input().screenHeight()) - height},
                            {static_cast<float>(input().screenWidth()), height}},
                       "frame " + std::to_string(time().frameCount)};
    label.fontSize = static_cast<int>(height);
    engine().System<OverlayLabels>().Add(std::move(label));
  }
};

TEST_F(EngineTest, OverlayLabelsLastOneFrame) {
  OverlayLabels& overlay = engine.System<OverlayLabels>();
  scene().CreateObject("Counter").AddComponent<FrameCounter>();
  Frames(1);
  overlay.Add(Rect{{10, 10}, {100, 20}}, "once");  // after the frame's updates: still this frame
  ASSERT_EQ(overlay.labels().size(), 2u);
  EXPECT_EQ(overlay.labels()[0].text, "frame 1");
  EXPECT_EQ(overlay.labels()[0].rect, Rect({0, 1882}, {1080, 38}));
  EXPECT_EQ(overlay.labels()[0].fontSize, 38);
  EXPECT_EQ(overlay.labels()[1].text, "once");
  Frames(1);
  ASSERT_EQ(overlay.labels().size(), 1u);
  EXPECT_EQ(overlay.labels()[0].text, "frame 2");
  // Inactive objects get no Update, so nothing adds the label again and the overlay runs empty.
  scene().Find("Counter")->SetActive(false);
  Frames(2);
  EXPECT_TRUE(overlay.labels().empty());
}

}  // namespace
}  // namespace qm::testing
