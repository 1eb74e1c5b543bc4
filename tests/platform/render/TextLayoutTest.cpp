// How a label's text is sized and placed, without drawing it.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/TextLayout.h"

namespace qm::testing {
namespace {

// A font name that stands for a face wins over the language: "German" under Japanese gives
// European. An empty or unknown name falls through to the language, and an unknown language ends
// at Latin, so a face always comes back.
TEST(TextLayoutTest, ALabelsFontNamesItsFaceOrTheLanguageDecides) {
  struct Case {
    const char* font;
    const char* language;
    FontFace face;
  };
  const Case cases[] = {
      {"", "English", FontFace::Latin},
      {"", "Spanish", FontFace::European},
      {"", "Japanese", FontFace::Japanese},
      {"", "ChineseTraditional", FontFace::ChineseTraditional},
      {"", "Persian", FontFace::Persian},
      {"Persian", "English", FontFace::Persian},
      {"German", "Japanese", FontFace::European},
      {"Latin", "ChineseSimplified", FontFace::Latin},
      {"NoSuchFont", "Japanese", FontFace::Japanese},
      {"", "Klingon", FontFace::Latin},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FaceForLabel(c.font, c.language), c.face) << "font '" << c.font << "', language " << c.language;
}

TEST(TextLayoutTest, GlyphsGetThePixelsTheTextCoversOnTheScreen) {
  struct Case {
    const char* label;
    int fontSize;
    float pixelsPerUnit;
    bool snap;
    int pixels;
  };
  // Unsnapped sizes are fontSize times pixelsPerUnit: 40 * 0.5 = 20. With snapping, 80 * 0.5 = 40
  // and 80 * 0.52 = 41.6 both land on 42, while 80 * 0.45 = 36 lands on 37. The ends are clamped:
  // 10 * 0.01 = 0.1 rises to 6, and 300 * 10 = 3000 drops to 400.
  const Case cases[] = {
      {"a screen canvas at its design size", 40, 1.0f, false, 40},
      {"a screen canvas on a half-size screen", 40, 0.5f, false, 20},
      {"a world label seen small snaps to the nearest step", 80, 0.5f, true, 42},
      {"a little bigger, the same step", 80, 0.52f, true, 42},
      {"a little smaller, the step below", 80, 0.45f, true, 37},
      {"tiny is still readable", 10, 0.01f, true, 6},
      {"huge is capped", 300, 10.0f, true, 400},
  };
  for (const Case& c : cases) {
    const TextFit fit = FitText(c.fontSize, c.pixelsPerUnit, 500.0f, c.snap);
    EXPECT_EQ(fit.pixelSize, c.pixels) << c.label;
    // The scale has to undo the snapping, or labels would change size on screen with each step: 80
    // units drawn with 42-pixel glyphs need 80 / 42 units per pixel.
    EXPECT_FLOAT_EQ(fit.unitsPerPixel, static_cast<float>(c.fontSize) / static_cast<float>(c.pixels)) << c.label;
    // The wrap width is in glyph pixels, so it is scaled back to units before comparing; rounding
    // may cost up to one pixel's worth.
    EXPECT_NEAR(fit.wrapWidth * fit.unitsPerPixel, 500.0f, fit.unitsPerPixel) << c.label << ": wraps at the rectangle";
  }
  // A camera gliding from 18 to 77 pixels asks for a dozen sizes, not sixty.
  std::set<int> sizes;
  // 60 * 0.3 = 18 pixels at the start and 60 * 1.29 = 77.4 at the end; the set keeps one entry per
  // distinct size.
  for (int i = 0; i < 100; ++i) sizes.insert(FitText(60, 0.3f + i * 0.01f, 0.0f, true).pixelSize);
  EXPECT_LE(sizes.size(), 14u);
  EXPECT_EQ(FitText(60, 1.0f, 0.0f, true).wrapWidth, 0) << "no width: no wrapping";
}

TEST(TextLayoutTest, TheTextBlockSitsAtItsAlignment) {
  const Vec2 rect(300, 100), text(100, 40);
  struct Case {
    TextAnchor alignment;
    Vec2 min;
    TextAlign lines;
  };
  // The origin is the lower left corner and y grows upwards: an upper block starts at 100 - 40 =
  // 60, a middle one at 60 / 2 = 30. Across, right is 300 - 100 = 200 and centre half of that.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0, 60}, TextAlign::Left},       {TextAnchor::UpperCenter, {100, 60}, TextAlign::Center},
      {TextAnchor::UpperRight, {200, 60}, TextAlign::Right},   {TextAnchor::MiddleLeft, {0, 30}, TextAlign::Left},
      {TextAnchor::MiddleCenter, {100, 30}, TextAlign::Center}, {TextAnchor::MiddleRight, {200, 30}, TextAlign::Right},
      {TextAnchor::LowerLeft, {0, 0}, TextAlign::Left},         {TextAnchor::LowerCenter, {100, 0}, TextAlign::Center},
      {TextAnchor::LowerRight, {200, 0}, TextAlign::Right},
  };
  for (const Case& c : cases) {
    const Rect placed = PlaceText(rect, text, c.alignment);
    EXPECT_EQ(placed.min, c.min) << static_cast<int>(c.alignment);
    EXPECT_EQ(placed.size, text);
    EXPECT_EQ(LineAlignment(c.alignment), c.lines) << static_cast<int>(c.alignment);
  }
  // The offset may go negative and is not clamped to zero: (100 - 160) / 2 = -30 and (20 - 40) / 2
  // = -10.
  EXPECT_EQ(PlaceText(Vec2(100, 20), Vec2(160, 40), TextAnchor::MiddleCenter).min, Vec2(-30, -10))
      << "a text larger than its rectangle spills out evenly";
}

}  // namespace
}  // namespace qm::testing
