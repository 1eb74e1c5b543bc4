// SvgRasterizer: turns an SVG file into straight-alpha RGBA pixels with librsvg and cairo.
// Cairo's pixels are premultiplied; the software renderer has no premultiplied blend, so
// they are divided back here, once, and the colour of the fully transparent rim is spread
// outwards so that filtering a sprite's edge does not pull in a dark fringe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/draw/Image.h"

namespace qm {

struct SvgRaster {
  RgbaImage image;
  Vec2 viewBoxSize{0.0f, 0.0f};  // the drawing's own size, in SVG units
};

// The largest side a raster may have; larger drawings are scaled down to it.
inline constexpr int kMaxRasterSide = 4096;

// `pixelsPerUnit` scales the viewBox to pixels (1 = one pixel per SVG unit).
// On failure returns nothing and, if given, says why in `error`.
std::optional<SvgRaster> RasterizeSvg(const std::filesystem::path& file, float pixelsPerUnit = 1.0f,
                                      std::string* error = nullptr);

// Exposed for tests: premultiplied cairo ARGB32 words to straight RGBA bytes.
void UnpremultiplyArgb32(const uint32_t* argb, int width, int height, int strideWords, RgbaImage& out);
// Gives fully transparent pixels the colour of their visible neighbours, `passes` pixels deep.
void BleedEdgeColour(RgbaImage& image, int passes = 2);

}  // namespace qm
