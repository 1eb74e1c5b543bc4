// A camera's effect components become the passes the renderer draws: the one-pass grade
// must give every pixel what the step-by-step colour correction gives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ColorCorrection.h"
#include "platform/camera/Vignette.h"
#include "platform/render/CameraEffects.h"

namespace qm::testing {
namespace {

// Checks the pass settings that EffectsOf derives from a camera's components, without drawing
// anything. The components are changed in place and EffectsOf is called again after each change,
// since the returned passes are compared with the components' own calculations. The grade is
// compared colour by colour, the vignette through its channel split and enabled flags.
class CameraEffectsTest : public EngineTest {
 protected:
  Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
};

TEST_F(CameraEffectsTest, TheFoldedGradeMatchesTheStepByStepGrade) {
  struct Case {
    const char* label;
    std::function<void(ColorCorrection&)> setup;
  };
  const std::vector<Case> cases = {
      {"defaults", [](ColorCorrection&) {}},
      {"grey", [](ColorCorrection& c) { c.saturation = 0.0f; }},
      {"vivid", [](ColorCorrection& c) { c.saturation = 1.8f; }},
      {"the negative", [](ColorCorrection& c) { c.contrast = -1.0f; }},
      {"a stop brighter, flatter, lifted",
       [](ColorCorrection& c) {
         c.exposure = 1.0f;
         c.contrast = 0.6f;
         c.brightness = 0.05f;
       }},
      {"everything at once",
       [](ColorCorrection& c) {
         c.exposure = -0.5f;
         c.contrast = 1.4f;
         c.saturation = 0.3f;
         c.brightness = -0.1f;
         c.tint = Vec4(1.0f, 0.8f, 0.5f, 1.0f);
       }},
  };
  const std::vector<Vec3> colours = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0.1f, 0.7f, 0.4f}, {0.5f, 0.5f, 0.5f}, {0.9f, 0.2f, 1}};
  ColorCorrection& grade = camera.gameObject().AddComponent<ColorCorrection>();
  for (const Case& c : cases) {
    // One component serves all the cases and a setup writes only the fields it cares about.
    // Without this reset the saturation of 1.8 from "vivid" would carry over into "the negative".
    const ColorCorrection defaults;
    grade.exposure = defaults.exposure;
    grade.contrast = defaults.contrast;
    grade.saturation = defaults.saturation;
    grade.brightness = defaults.brightness;
    grade.tint = defaults.tint;
    c.setup(grade);
    const ColorCorrectionPass pass = EffectsOf(camera).colorCorrection;
    // Holds for the default settings too: the pass is on because the component is there, not
    // because it changes the picture.
    ASSERT_TRUE(pass.enabled) << c.label;
    for (const Vec3& colour : colours) {
      const Vec3 folded = pass.Apply(colour), stepped = grade.Apply(colour);
      // The tolerance allows for float rounding only; one step of an 8-bit channel is about 0.004,
      // some 400 times larger.
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(folded[i], stepped[i], 1e-5f) << c.label << " channel " << i;
    }
  }
}

TEST_F(CameraEffectsTest, TheVignetteBringsItsColourSplitAndSwitchesWithIt) {
  Vignette& vignette = camera.gameObject().AddComponent<Vignette>();
  vignette.chromaticAberration = 0.5f;
  ScreenEffects effects = EffectsOf(camera);
  EXPECT_TRUE(effects.vignette.enabled);
  ASSERT_TRUE(effects.channelSplit.enabled);
  // The pass carries a single amount, the split at the corner (1, 1); the offsets elsewhere are
  // derived from it.
  EXPECT_FLOAT_EQ(effects.channelSplit.amount, vignette.ChannelSplitAt(Vec2(1.0f)));
  const Vec2 at(0.8f, 0.3f);
  // Red and blue move by equal lengths in opposite directions, so their distance is twice the red
  // offset.
  EXPECT_NEAR(2.0f * glm::length(RedChannelOffset(effects.channelSplit, at)), vignette.ChannelSplitAt(at), 1e-6f)
      << "red and blue sit as far apart as the component says";

  vignette.chromaticAberration = 0.0f;
  EXPECT_FALSE(EffectsOf(camera).channelSplit.enabled) << "no aberration: no copy of the picture";
  vignette.SetEnabled(false);
  effects = EffectsOf(camera);
  EXPECT_FALSE(effects.vignette.enabled);
  EXPECT_FALSE(effects.channelSplit.enabled);
}

}  // namespace
}  // namespace qm::testing
