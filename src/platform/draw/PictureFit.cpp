/*
 * Paints the whole output in the bar colour, lets Letterbox place the picture, then fills that
 * area by averaging the source pixels under each output pixel. An empty picture leaves just the
 * bars.
 */
#include "platform/draw/PictureFit.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Letterbox.h"

namespace qm {

RgbImage FitPicture(const RgbImage& picture, int width, int height, std::array<uint8_t, 3> bars) {
  RgbImage out(std::max(0, width), std::max(0, height));
  for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = bars[i % 3];
  if (out.empty() || picture.empty()) return out;
  const Letterbox box = Letterbox::Fit(Vec2(static_cast<float>(width), static_cast<float>(height)),
                                       Vec2(static_cast<float>(picture.width), static_cast<float>(picture.height)));
  if (box.scale <= 0.0f) return out;
  const int x0 = static_cast<int>(std::lround(box.offset.x)), y0 = static_cast<int>(std::lround(box.offset.y));
  // Position and size are rounded separately; the limit keeps the unchecked pixel writes below
  // inside the output.
  const int w = std::min(width - x0, static_cast<int>(std::lround(box.size.x)));
  const int h = std::min(height - y0, static_cast<int>(std::lround(box.size.y)));
  const double step = 1.0 / box.scale;  // picture pixels per output pixel
  for (int y = 0; y < h; ++y) {
    const int top = std::min(picture.height - 1, static_cast<int>(y * step));
    // At least one row is taken, so count is never zero. At scale 0.375 the step is about 2.67:
    // output row 0 averages picture rows 0 and 1, row 1 averages rows 2 to 4. When enlarging,
    // neighbouring output rows repeat a picture row.
    const int bottom = std::clamp(static_cast<int>((y + 1) * step), top + 1, picture.height);
    for (int x = 0; x < w; ++x) {
      const int left = std::min(picture.width - 1, static_cast<int>(x * step));
      const int right = std::clamp(static_cast<int>((x + 1) * step), left + 1, picture.width);
      unsigned sum[3] = {0, 0, 0};
      for (int sy = top; sy < bottom; ++sy)
        for (int sx = left; sx < right; ++sx)
          for (int c = 0; c < 3; ++c) sum[c] += picture.At(sx, sy)[c];
      const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
      uint8_t* pixel = &out.pixels[(static_cast<size_t>(y0 + y) * static_cast<size_t>(width) + static_cast<size_t>(x0 + x)) * 3];
      // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace qm
