// The image effects' arithmetic, without drawing: which grades blends can draw, the pixel
// grade against the exact colour maths, and where the colour split reads each channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/draw/ScreenEffects.h"

namespace qm::testing {
namespace {

// Checks the image effects by numbers alone, with no window or renderer. Tables of grades go
// through DrawableByBlending, and through GradePixels with Apply as the exact answer. The split
// tests first pin down RedChannelOffset on its own, then use it to predict each pixel
// SplitChannels writes, and last compare SplitChannels with and without kept shifts. Grade builds
// a pass from a full matrix, for grades where one channel feeds another and PerChannel would not
// do.
ColorCorrectionPass Grade(glm::mat3 matrix, Vec3 offset) {
  ColorCorrectionPass pass;
  pass.enabled = true;
  pass.matrix = matrix;
  pass.offset = offset;
  return pass;
}

// glm::mat3 takes columns, so the transpose turns the weight vectors into rows and each output
// channel becomes 0.2126 r + 0.7152 g + 0.0722 b. Without it red would come out as 0.2126 (r + g +
// b) and differ from green. The weights add up to 1, so white stays white.
const glm::mat3 kGreyMatrix = glm::transpose(glm::mat3(Vec3(0.2126f, 0.7152f, 0.0722f), Vec3(0.2126f, 0.7152f, 0.0722f),
                                                      Vec3(0.2126f, 0.7152f, 0.0722f)));

TEST(ColorCorrectionPassTest, OnlyDarkeningGainsAndLiftingOffsetsCanBeBlended) {
  struct Case {
    const char* label;
    ColorCorrectionPass pass;
    bool blendable;
  };
  // Each refused case breaks one condition: a gain above 1, a gain below 0, an offset below 0, or
  // matrix entries off the diagonal.
  const Case cases[] = {
      {"unchanged", ColorCorrectionPass::PerChannel(Vec3(1.0f), Vec3(0.0f)), true},
      {"a warm tint with a lift", ColorCorrectionPass::PerChannel(Vec3(1.0f, 0.6f, 0.2f), Vec3(0.1f)), true},
      {"brighter than the art", ColorCorrectionPass::PerChannel(Vec3(1.5f, 1.0f, 1.0f), Vec3(0.0f)), false},
      {"the negative", ColorCorrectionPass::PerChannel(Vec3(-1.0f), Vec3(1.0f)), false},
      {"an offset that darkens", ColorCorrectionPass::PerChannel(Vec3(1.0f), Vec3(-0.1f, 0.0f, 0.0f)), false},
      {"grey: every channel feeds the others", Grade(kGreyMatrix, Vec3(0.0f)), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.pass.DrawableByBlending(), c.blendable) << c.label;
}

TEST(ColorCorrectionPassTest, ThePixelGradeMatchesTheColourMathsToARoundingStep) {
  struct Case {
    const char* label;
    ColorCorrectionPass pass;
  };
  // The swap's columns send (r, g, b) to (g, b, r), so pure red becomes (0, 0, 1), and (-0.2, 0,
  // 1.3) with the offset. A byte holds neither end, so the case passes only if Apply clamps as
  // GradePixels does.
  const Case cases[] = {
      {"grey", Grade(kGreyMatrix, Vec3(0.0f))},
      {"the negative", ColorCorrectionPass::PerChannel(Vec3(-1.0f), Vec3(1.0f))},
      {"vivid and brighter", Grade(1.6f * glm::mat3(1.0f) - 0.6f * kGreyMatrix, Vec3(0.05f))},
      {"channels swapped and darkened offset",
       Grade(glm::mat3(Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)), Vec3(-0.2f, 0.0f, 0.3f))},
  };
  const std::vector<std::array<uint8_t, 4>> colours = {
      {0, 0, 0, 255}, {255, 255, 255, 10}, {255, 0, 0, 255}, {12, 200, 90, 128}, {128, 128, 128, 0}, {1, 254, 77, 255}};
  for (const Case& c : cases) {
    std::vector<uint8_t> pixels;
    for (const auto& colour : colours) pixels.insert(pixels.end(), colour.begin(), colour.end());
    GradePixels(c.pass, pixels.data(), colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
      const Vec3 in = Vec3(colours[i][0], colours[i][1], colours[i][2]) / 255.0f;
      const Vec3 want = c.pass.Apply(in) * 255.0f;
      const std::string where = std::string(c.label) + ", colour " + std::to_string(i);
      // Rounding to the nearest byte is at most 0.5 off, and 0.01 is left for float error. Cutting
      // the fraction off could be almost 1 off and would fail.
      for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(pixels[i * 4 + static_cast<size_t>(channel)], want[channel], 0.51f) << where << " channel " << channel;
      EXPECT_EQ(pixels[i * 4 + 3], colours[i][3]) << where << ": alpha is left alone";
    }
  }
}

TEST(ChannelSplitTest, RedIsReadOutwardsGrowingWithTheSquareOfTheDistance) {
  const ChannelSplitPass split{true, 0.02f};
  EXPECT_EQ(RedChannelOffset(split, Vec2(0.5f)), Vec2(0.0f)) << "the centre does not split";
  // At a corner red and blue are `amount` apart, so red is read half of it outwards.
  const Vec2 corner = RedChannelOffset(split, Vec2(1.0f, 0.0f));
  EXPECT_NEAR(glm::length(corner), 0.01f, 1e-6f);
  EXPECT_GT(corner.x, 0.0f);
  EXPECT_LT(corner.y, 0.0f);
  // Half-way out along the middle row: a quarter of the corner's split, pointing right.
  const float halfWay = glm::length(Vec2(0.5f)) * 0.5f;
  // halfWay is half the distance from centre to corner, 0.7071 / 2 = 0.3536, so the square law
  // gives 0.5 * 0.5 * 0.01 = 0.0025.
  const Vec2 middle = RedChannelOffset(split, Vec2(0.5f + halfWay, 0.5f));
  EXPECT_NEAR(middle.x, 0.0025f, 1e-6f);
  EXPECT_FLOAT_EQ(middle.y, 0.0f);
  EXPECT_EQ(RedChannelOffset(ChannelSplitPass{true, 0.0f}, Vec2(0.9f, 0.1f)), Vec2(0.0f)) << "no amount, no split";
}

TEST(ChannelSplitTest, SplittingByHandMovesRedAndBlueAndRepeatsTheEdge) {
  // One row of 40 pixels: green everywhere, a red and blue mark over x = 28..32, alpha
  // counting up, and a different red at the right edge.
  constexpr int kWidth = 40;
  std::vector<uint8_t> in(kWidth * 4), out(kWidth * 4);
  for (int x = 0; x < kWidth; ++x) {
    in[x * 4 + 1] = 100;
    in[x * 4 + 3] = static_cast<uint8_t>(x);
    if (x >= 28 && x <= 32) in[x * 4 + 0] = in[x * 4 + 2] = 255;
  }
  in[39 * 4 + 0] = 77;
  // So large an amount moves the channels by several whole pixels. The shift is 1.4 pixels at x =
  // 28, rounded to 1, and 6.8 at x = 38, rounded to 7; that last read, at 45, is clamped to 39,
  // where the 77 lies.
  const ChannelSplitPass split{true, 0.8f};
  SplitChannels(split, in.data(), out.data(), kWidth, 1);
  const auto shiftAt = [&](int x) {
    return static_cast<int>(std::lround(RedChannelOffset(split, Vec2((x + 0.5f) / kWidth, 0.5f)).x * kWidth));
  };
  double redSum = 0, redCount = 0, blueSum = 0, blueCount = 0;
  for (int x = 0; x < kWidth; ++x) {
    const int readRed = std::clamp(x + shiftAt(x), 0, kWidth - 1), readBlue = std::clamp(x - shiftAt(x), 0, kWidth - 1);
    EXPECT_EQ(out[x * 4 + 0], in[readRed * 4 + 0]) << "red at " << x << " comes from " << readRed;
    EXPECT_EQ(out[x * 4 + 2], in[readBlue * 4 + 2]) << "blue at " << x << " comes from " << readBlue;
    EXPECT_EQ(out[x * 4 + 1], 100) << "green stays at " << x;
    EXPECT_EQ(out[x * 4 + 3], x) << "alpha stays at " << x;
    if (out[x * 4 + 0] == 255) redSum += x, ++redCount;
    if (out[x * 4 + 2] == 255) blueSum += x, ++blueCount;
  }
  ASSERT_GT(redCount, 0);
  ASSERT_GT(blueCount, 0);
  // The mark itself is centred on 30. Red shows at x = 27..30, a mean of 28.5, and blue at 30..39,
  // a mean of 34.5.
  EXPECT_LT(redSum / redCount, 29.0) << "the red mark shows nearer the centre";
  EXPECT_GT(blueSum / blueCount, 31.0) << "the blue mark shows further out";
  EXPECT_EQ(out[38 * 4 + 0], 77) << "reading past the right edge repeats the edge";
}

// The shifts kept between frames are worked out again when the screen or the amount changes.
TEST(ChannelSplitTest, KeptShiftsFollowANewSizeOrAmount) {
  struct Frame {
    int width, height;
    float amount;
  };
  // The second frame repeats the first, so the kept shifts can be reused. The third swaps the
  // sides but still has 1200 pixels, which a check on the pixel count alone would miss, and the
  // fourth changes just the amount.
  const Frame frames[] = {{40, 30, 0.8f}, {40, 30, 0.8f}, {30, 40, 0.8f}, {30, 40, 0.3f}, {64, 8, 0.3f}};
  ChannelSplitShifts kept;
  for (const Frame& f : frames) {
    const size_t bytes = static_cast<size_t>(f.width) * static_cast<size_t>(f.height) * 4;
    std::vector<uint8_t> in(bytes), fresh(bytes), reused(bytes);
    for (size_t i = 0; i < bytes; ++i) in[i] = static_cast<uint8_t>(i * 37 % 251);
    const ChannelSplitPass split{true, f.amount};
    SplitChannels(split, in.data(), fresh.data(), f.width, f.height);
    SplitChannels(split, in.data(), reused.data(), f.width, f.height, kept);
    EXPECT_EQ(reused, fresh) << f.width << "x" << f.height << " at " << f.amount;
  }
}

}  // namespace
}  // namespace qm::testing
