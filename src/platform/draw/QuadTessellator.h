// QuadTessellator: turns a Quad into triangles ready for the GPU: only the filled part
// of the image, its picture mirrored as asked, and, when the quad is seen in strong
// perspective, cut into a grid whose corners are placed perspective-correctly (the
// GPU's own mapping of a triangle is affine). Pure arithmetic: tested without a window.
#pragma once

#include <optional>
#include <vector>

#include "platform/draw/DrawList.h"

namespace qm {

struct DrawVertex {
  Vec2 position;  // logical pixels, origin bottom-left
  Vec2 uv;
  Vec4 color;
};

// Grid cells per side for a quad whose corners' w differ by `wRatio` (largest / smallest).
int PerspectiveSubdivisions(float wRatio);

// An upright or turned rectangle, placed by its centre: what a blitter can draw directly.
struct RectPlacement {
  Vec2 centre;
  Vec2 size;
  float degrees = 0.0f;   // anticlockwise, as seen on the screen
  bool mirrored = false;  // drawn with its x axis reversed
};
// The quad as such a rectangle, when it is one: flat (equal w), drawn whole (no partial
// fill) and with square corners. Otherwise nothing.
std::optional<RectPlacement> AsRotatedRect(const Quad& quad);

// Appends the quad's triangles (three vertices each) to `out`. Returns how many vertices
// were added: none for an empty fill, a transparent colour or unusable corners.
size_t TessellateQuad(const Quad& quad, std::vector<DrawVertex>& out);

}  // namespace qm
