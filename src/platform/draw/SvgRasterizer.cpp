/*
 * Loading runs in one line: librsvg opens the drawing, its size and the wanted scale give the
 * pixel size, cairo draws into the result's own pixel buffer, and two passes over that buffer
 * finish it. The first turns cairo's premultiplied words into straight bytes, the second gives
 * colour to transparent pixels beside visible ones. Nothing is kept between calls, and a failure
 * at any step frees what was opened and returns empty.
 */
#include "platform/draw/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qm {
namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// The viewBox wins when it has an area; otherwise the width and height librsvg can resolve to
// pixels. Zero means neither gave a size, which RasterizeSvg turns into an error.
Vec2 DrawingSize(RsvgHandle* handle) {
  gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
  RsvgLength width{}, height{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
  if (hasViewBox && viewBox.width > 0 && viewBox.height > 0)
    return Vec2(static_cast<float>(viewBox.width), static_cast<float>(viewBox.height));
  gdouble w = 0, h = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0)
    return Vec2(static_cast<float>(w), static_cast<float>(h));
  return Vec2(0.0f);
}

// One premultiplied ARGB32 word as straight R, G, B, A bytes.
void Unpremultiply(uint32_t p, uint8_t* o) {
  const uint32_t a = p >> 24;
  o[3] = static_cast<uint8_t>(a);
  if (a == 0) {
    o[0] = o[1] = o[2] = 0;
    return;
  }
  // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. The cap
  // holds a channel larger than its alpha to 255 instead of letting it wrap.
  const auto undo = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
  o[0] = undo((p >> 16) & 0xff);
  o[1] = undo((p >> 8) & 0xff);
  o[2] = undo(p & 0xff);
}

}  // namespace

// `strideWords` counts 32-bit words from one row to the next, not bytes, so a cairo stride has to
// be divided by 4 first.
void UnpremultiplyArgb32(const uint32_t* argb, int width, int height, int strideWords, RgbaImage& out) {
  out = RgbaImage(width, height);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = argb + static_cast<ptrdiff_t>(y) * strideWords;
    for (int x = 0; x < width; ++x) Unpremultiply(row[x], out.At(x, y));
  }
}

// The image holds cairo's premultiplied ARGB32 words; each becomes straight R, G, B, A.
static void UnpremultiplyInPlace(RgbaImage& image) {
  for (size_t i = 0; i + 4 <= image.pixels.size(); i += 4) {
    uint32_t p = 0;
    // The whole word is copied out first because the bytes written back land on the same four.
    std::memcpy(&p, &image.pixels[i], 4);
    Unpremultiply(p, &image.pixels[i]);
  }
}

void BleedEdgeColour(RgbaImage& image, int passes) {
  std::vector<uint8_t> known(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) known[static_cast<size_t>(y * image.width + x)] = image.At(x, y)[3] > 0;
  constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int pass = 0; pass < passes; ++pass) {
    // Pixels filled in this pass are marked only in `next`, so they become sources in the
    // following pass and the colour spreads one pixel per pass in every direction, whatever the
    // scan order.
    std::vector<uint8_t> next = known;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (known[static_cast<size_t>(y * image.width + x)]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (const auto& step : kSteps) {
          const int nx = x + step[0], ny = y + step[1];
          if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
          if (!known[static_cast<size_t>(ny * image.width + nx)]) continue;
          const uint8_t* n = image.At(nx, ny);
          for (int c = 0; c < 3; ++c) sum[c] += n[c];
          ++count;
        }
        if (count == 0) continue;
        uint8_t* p = image.At(x, y);
        // Only the colour is written; alpha stays 0, so the pixel remains invisible.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / count);
        next[static_cast<size_t>(y * image.width + x)] = 1;
      }
    }
    known.swap(next);
  }
}

std::optional<SvgRaster> RasterizeSvg(const std::filesystem::path& file, float pixelsPerUnit, std::string* error) {
  GError* gerror = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.string().c_str(), &gerror);
  if (!handle) {
    SetError(error, gerror ? gerror->message : "cannot be read");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  SvgRaster raster;
  raster.viewBoxSize = DrawingSize(handle);
  // Written as !(x > 0) so that a NaN scale is refused too.
  if (raster.viewBoxSize.x <= 0.0f || raster.viewBoxSize.y <= 0.0f || !(pixelsPerUnit > 0.0f)) {
    SetError(error, "has no size (give it a viewBox)");
    g_object_unref(handle);
    return std::nullopt;
  }
  float scale = pixelsPerUnit;
  const float largest = std::max(raster.viewBoxSize.x, raster.viewBoxSize.y) * scale;
  // Both sides shrink by the same factor: 8192 x 2048 at scale 1 becomes 4096 x 1024.
  if (largest > kMaxRasterSide) scale *= kMaxRasterSide / largest;
  // The 0.01 keeps float noise from adding a pixel: 256.005 still gives 256, while 256.5 gives
  // 257.
  const int width = std::max(1, static_cast<int>(std::ceil(raster.viewBoxSize.x * scale - 0.01f)));
  const int height = std::max(1, static_cast<int>(std::ceil(raster.viewBoxSize.y * scale - 0.01f)));

  // Drawn straight into the image's own pixels, then turned to straight RGBA in place:
  // a second buffer the size of the drawing (8 MB for the paper) would only be a copy.
  raster.image = RgbaImage(width, height);
  // The surface borrows these pixels without owning them, so the image must not be resized or
  // moved until the surface is destroyed.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(raster.image.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                 width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) {
    SetError(error, gerror ? gerror->message : "cannot be drawn");
    if (gerror) g_error_free(gerror);
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  // Cairo must finish any pending drawing before the pixels are touched directly.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // This has to come before the bleed, as it zeroes the colour of every fully transparent pixel.
  UnpremultiplyInPlace(raster.image);
  BleedEdgeColour(raster.image);
  return raster;
}

}  // namespace qm
