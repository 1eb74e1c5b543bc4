/*
 * Checks colour grading and vignetting as plain arithmetic, then as components on a camera object;
 * no picture is drawn here. The first two tests make an effect directly, set its public fields and
 * call its functions with numbers. The last one goes through the engine fixture's scene, because
 * switching and copying act on an object that holds the components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ColorCorrection.h"
#include "platform/camera/Vignette.h"

namespace qm::testing {
namespace {

TEST(ColorCorrectionTest, RegradesPixelsStepByStep) {
  struct Case {
    const char* label;
    void (*setup)(ColorCorrection&);
    Vec3 in, out;
  };
  const std::vector<Case> cases = {
      {"defaults change nothing", [](ColorCorrection&) {}, {0.2f, 0.5f, 0.9f}, {0.2f, 0.5f, 0.9f}},
      {"no saturation is the pixel's grey", [](ColorCorrection& c) { c.saturation = 0; }, {1, 0, 0}, Vec3(0.2126f)},
      {"no contrast is mid grey", [](ColorCorrection& c) { c.contrast = 0; }, {0.1f, 0.7f, 1}, Vec3(0.5f)},
      {"negative contrast is the negative", [](ColorCorrection& c) { c.contrast = -1; }, {0.1f, 0.7f, 1}, {0.9f, 0.3f, 0}},
      {"one stop doubles, clamped", [](ColorCorrection& c) { c.exposure = 1; }, {0.2f, 0.4f, 0.6f}, {0.4f, 0.8f, 1}},
      {"brightness adds", [](ColorCorrection& c) { c.brightness = 0.1f; }, {0.2f, 0.4f, 0.95f}, {0.3f, 0.5f, 1}},
      {"tint multiplies", [](ColorCorrection& c) { c.tint = Vec4(1, 0.5f, 0, 1); }, {0.8f, 0.8f, 0.8f}, {0.8f, 0.4f, 0}},
      {"exposure comes before contrast",
       [](ColorCorrection& c) {
         // Doubling first gives 0.3 * 2 = 0.6, and contrast about mid grey then gives (0.6 - 0.5)
         // * 2 + 0.5 = 0.7. In the other order 0.3 would fall to 0.1 and double to 0.2, so the
         // expected value tells the orders apart.
         c.exposure = 1;
         c.contrast = 2;
       },
       {0.3f, 0.3f, 0.3f}, {0.7f, 0.7f, 0.7f}},
  };
  for (const Case& c : cases) {
    ColorCorrection effect;
    c.setup(effect);
    const Vec3 out = effect.Apply(c.in);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-5f) << c.label << " channel " << i;
  }
}

TEST(VignetteTest, DarkensTowardsTheCornersOnly) {
  Vignette vignette;
  vignette.intensity = 0.6f;
  vignette.smoothness = 0.5f;
  EXPECT_FLOAT_EQ(vignette.CoverageAt(Vec2(0.5f)), 0.0f);
  EXPECT_FLOAT_EQ(vignette.CoverageAt(Vec2(0.6f, 0.45f)), 0.0f) << "inside the clear middle";
  EXPECT_FLOAT_EQ(vignette.CoverageAt(Vec2(1.0f, 0.0f)), 0.6f);
  // Equal neighbours are allowed on the way out, since coverage stays at zero through the clear
  // middle before it starts to rise.
  float previous = 0.0f;
  for (float t = 0.5f; t <= 1.0f; t += 0.05f) {
    const float coverage = vignette.CoverageAt(Vec2(t));
    EXPECT_GE(coverage, previous) << "along the diagonal at " << t;
    previous = coverage;
  }
  vignette.intensity = 0.0f;
  EXPECT_FLOAT_EQ(vignette.CoverageAt(Vec2(0.0f)), 0.0f);

  vignette.chromaticAberration = 1.0f;
  EXPECT_FLOAT_EQ(vignette.ChannelSplitAt(Vec2(0.5f)), 0.0f);
  // The split is tiny even at full strength: a setting of 1 gives 0.01 at a corner.
  EXPECT_FLOAT_EQ(vignette.ChannelSplitAt(Vec2(0.0f, 1.0f)), 0.01f);
}

TEST_F(EngineTest, ImageEffectsSwitchWithTheirComponents) {
  GameObject& object = scene().CreateObject("Camera");
  object.AddComponent<Camera>();
  Vignette& vignette = object.AddComponent<Vignette>();
  ColorCorrection& grading = object.AddComponent<ColorCorrection>();
  EXPECT_TRUE(vignette.isActiveAndEnabled());
  vignette.SetEnabled(false);
  EXPECT_FALSE(vignette.isActiveAndEnabled());
  EXPECT_TRUE(grading.isActiveAndEnabled());
  // A copy of the camera keeps the effects' settings and switches.
  grading.saturation = 0.25f;
  // Copied after both changes, because freshly added components would come up switched on, as the
  // vignette did above.
  GameObject& copy = scene().Instantiate(object);
  EXPECT_FALSE(copy.GetComponent<Vignette>()->isActiveAndEnabled());
  EXPECT_FLOAT_EQ(copy.GetComponent<ColorCorrection>()->saturation, 0.25f);
}

}  // namespace
}  // namespace qm::testing
