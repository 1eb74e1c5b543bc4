// UIDrawList: what the renderer draws of a canvas this frame, bottom first: every
// active, enabled image and text with its corners, its final colour and its clipping.
// The colour already holds the graphic's own colour, the tint of the button or toggle
// it belongs to, its fade and the alpha of the canvas groups above it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/Rect.h"

namespace qm {

class Canvas;
class Graphic;

struct UIDrawItem {
  const Graphic* graphic = nullptr;  // an Image or a Text: the renderer asks which
  // Lower-left, upper-left, upper-right, lower-right: screen pixels on an overlay,
  // world units on a world-space canvas.
  std::array<Vec3, 4> corners{};
  Vec4 color{1.0f};
  // From the masks above it: an axis-aligned rectangle in the corners' x and y.
  std::optional<Rect> clip;
};

// Lays the canvas out first, so the items match what touches will hit.
std::vector<UIDrawItem> CollectDrawItems(Canvas& canvas);

}  // namespace qm
