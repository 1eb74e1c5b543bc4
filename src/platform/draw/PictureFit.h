// PictureFit: the game's picture as a window of another size shows it: scaled to fit,
// centred, with bars of `bars` on the spare sides (the same letterbox the window draws).
// Each pixel is the average of the part of the picture it covers, so small sizes stay
// smooth. For screenshots of a given size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/draw/Image.h"

namespace qm {

RgbImage FitPicture(const RgbImage& picture, int width, int height, std::array<uint8_t, 3> bars);

}  // namespace qm
