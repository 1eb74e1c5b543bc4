// SoftwareRaster: textured triangles filled straight onto 32-bit RGBA pixels (bytes red,
// green, blue, alpha), the way SDL's software renderer fills them (nearest texel, the
// colour multiplied in, its integer blend formulas) but many times faster: plain loops
// over whole rows. Only the rows of one band are touched per call, so bands can be drawn
// on different threads, and a row's pixels never depend on where its band starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw/DrawList.h"

namespace qm {

struct PixelRows {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // pixels from one row to the next
};

struct TexelRows {
  const uint32_t* pixels = nullptr;  // null: plain colour
  int width = 0, height = 0;
  int pitch = 0;
};

struct RasterVertex {
  float x = 0.0f, y = 0.0f;  // target pixels, origin top-left
  float u = 0.0f, v = 0.0f;  // 0..1 across the texture, origin top-left
};

struct RasterTriangle {
  RasterVertex a, b, c;
  uint32_t colour = 0xffffffffu;  // RGBA bytes, as the pixels
};

// Triangles sharing a texture and a blend, drawn in order.
struct RasterBatch {
  TexelRows texture;
  BlendMode blend = BlendMode::Alpha;
  size_t first = 0, count = 0;  // into the triangle list
};

inline uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return uint32_t{r} | uint32_t{g} << 8 | uint32_t{b} << 16 | uint32_t{a} << 24;
}

// One pixel of `source` (already multiplied by the colour) over `destination`.
uint32_t BlendPixel(uint32_t source, uint32_t destination, BlendMode blend);

// Lays `count` straight-alpha pixels over a row, as BlendPixel with BlendMode::Alpha does.
void BlendRowOver(const uint32_t* source, uint32_t* destination, int count);

// Fills rows [firstRow, endRow) of `target` with the batches' triangles, in order.
void FillTriangles(const PixelRows& target, const std::vector<RasterBatch>& batches,
                   const std::vector<RasterTriangle>& triangles, int firstRow, int endRow);

}  // namespace qm
