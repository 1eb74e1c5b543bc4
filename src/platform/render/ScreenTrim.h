// ScreenTrim: readies a large quad for drawing: cut down to the part that can be seen
// (a paper background or a close-up sprite often covers several screens), then split into
// pieces of at most a few hundred pixels. SDL's software renderer computes texture
// positions of big triangles with overflowing arithmetic and then reads far outside the
// texture (it crashes); small pieces keep it exact, and the GPU is spared what is off the
// screen. Whole rectangles (flat or in perspective) are treated so; filled images, which
// are rare and small, are left as they are.
#pragma once

#include "platform/draw/DrawList.h"

namespace qm {

// Pixels a quad may reach past the screen's edge before it is trimmed.
inline constexpr float kUntrimmedOverhang = 64.0f;
// The longest side a piece may have on the screen.
inline constexpr float kLargestPiece = 400.0f;

// False when nothing of the quad is on the screen.
bool TrimToScreen(Quad& quad);

// The part of the quad's texture that shows on the part [lo, hi] of its own square
// (0..1 across and up), mirrored as the quad draws it.
TextureRegion RegionOfPart(const Quad& quad, Vec2 lo, Vec2 hi);

// Adds what can be seen of the quad to `out`, in pieces; false when nothing is.
bool AddVisible(Quad quad, DrawList& out);

}  // namespace qm
