// ScreenEffects: the camera's image effects, drawn over the camera's picture and under
// the screen canvas, in this order:
//   ChannelSplitPass: the colours part slightly towards the edges, as a cheap lens does
//     (chromatic aberration).
//     amount     - how far apart red and blue are at the screen's corners, as a fraction of
//                  the screen; the split grows with the square of the distance from the centre.
//   ColorCorrectionPass: a grade of the whole picture, any colour matrix and offset,
//     out = clamp(matrix x rgb + offset). A grade that only scales channels down and lifts
//     them up is drawn with two blends; anything else (grey, vivid, negative, brighter than
//     the art) is graded pixel by pixel.
//   VignettePass: darkens towards the edges, as old paper does at its rim.
//     intensity  - opacity of the darkening at the screen's corners, 0 (none) .. 1 (solid);
//     radius     - where the darkening starts, as a fraction of the centre-to-corner distance;
//     softness   - how far beyond `radius` it takes to reach full intensity (same units);
//     color      - the colour it darkens towards (a warm ink by default).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace qm {

struct ChannelSplitPass {
  bool enabled = false;
  float amount = 0.0f;
};

struct ColorCorrectionPass {
  bool enabled = false;
  glm::mat3 matrix{1.0f};  // columns: what red, green and blue each give to the output
  Vec3 offset{0.0f};

  // A grade that multiplies each channel, then adds to it.
  static ColorCorrectionPass PerChannel(Vec3 multiply, Vec3 add);
  // Whether a multiply blend then an add blend draw it exactly: no channel feeds another,
  // every gain within 0..1 and every offset within 0..1.
  bool DrawableByBlending() const;
  Vec3 gains() const { return Vec3(matrix[0][0], matrix[1][1], matrix[2][2]); }
  Vec3 Apply(Vec3 rgb) const;
};

struct VignettePass {
  bool enabled = false;
  float intensity = 0.45f;
  float radius = 0.45f;
  float softness = 0.55f;
  Vec3 color{0.12f, 0.09f, 0.06f};
  bool operator==(const VignettePass&) const = default;
};

struct ScreenEffects {
  ChannelSplitPass channelSplit;
  ColorCorrectionPass colorCorrection;
  VignettePass vignette;

  // Whether the colour split and the vignette show at all this frame.
  bool splits() const { return channelSplit.enabled && channelSplit.amount > 0.0f; }
  bool vignettes() const { return vignette.enabled && vignette.intensity > 0.0f; }
};

// The vignette's opacity at a point of the screen given in 0..1 across and down; pure,
// so the look can be checked without drawing.
float VignetteOpacity(const VignettePass& vignette, Vec2 screen01, float aspect);

// Where the red channel is read for a point of the screen (0..1 across and down), as an
// offset from that point in the same units; blue is read at the opposite offset.
Vec2 RedChannelOffset(const ChannelSplitPass& split, Vec2 screen01);

// The colour split done by hand on 8-bit RGBA pixels (`in` and `out` apart, width x height,
// rows from the top): red and blue each read from the nearest pixel RedChannelOffset names.
void SplitChannels(const ChannelSplitPass& split, const uint8_t* in, uint8_t* out, int width, int height);

// Where each pixel of a colour split reads its red and blue, worked out once per screen
// size and amount (a square root, two roundings and the clamps to the screen a pixel, most
// of the split's cost when done every frame).
class ChannelSplitShifts {
 public:
  // Brings the table up to date for this split and size; at once when nothing changed.
  void Prepare(const ChannelSplitPass& split, int width, int height);
  // The pixel (index across then down) pixel i reads its red from, and its blue.
  uint32_t redFrom(size_t pixel) const { return from_[pixel * 2]; }
  uint32_t blueFrom(size_t pixel) const { return from_[pixel * 2 + 1]; }

 private:
  float amount_ = 0.0f;
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> from_;
};

// The same split, with the shifts kept in `shifts` between frames.
void SplitChannels(const ChannelSplitPass& split, const uint8_t* in, uint8_t* out, int width, int height,
                   ChannelSplitShifts& shifts);

// Rows [firstRow, endRow) of the same split, with `shifts` already prepared for it; `out`
// is the first of `height` rows `outPitch` bytes apart (so bands can be split apart).
void SplitChannelRows(const uint8_t* in, uint8_t* out, size_t outPitch, int width, int height,
                      const ChannelSplitShifts& shifts, int firstRow, int endRow);

// Grades 8-bit RGBA pixels in place (alpha untouched), as ColorCorrectionPass::Apply does
// to within rounding.
void GradePixels(const ColorCorrectionPass& grade, uint8_t* rgba, size_t pixelCount);

}  // namespace qm
