/*
 * Turns CanvasGraphic values into textured quads for a DrawList. Add sends each graphic to
 * AddImage or AddText; both describe what is shown as a Piece, cut it to the mask with ClipPiece,
 * place its corners through CanvasSpace and pass the quad to AddVisible. Text is first rendered at
 * a size fitted to its drawn scale and shrunk if it overflows. Cutting happens in the graphic's
 * own 0..1 units, before any projection, so screen and world canvases share the same path.
 */
#include "platform/render/CanvasQuads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/draw/Letterbox.h"
#include "platform/draw/SpriteAtlas.h"
#include "platform/draw/text/TextRenderer.h"
#include "platform/render/ScreenTrim.h"
#include "platform/render/TextLayout.h"
#include "platform/render/WorldProjection.h"

namespace qm {
namespace {

// A wrapped caption goes back on one line when it then needs shrinking by this much at most.
constexpr float kMostShrinkForOneLine = 0.75f;

// A part of a graphic's rectangle (0..1 each way, from its lower-left corner) and the
// texture rectangle shown on it (texture coordinates run from the top-left).
struct Piece {
  Rect part;
  Vec2 uvMin, uvMax;
};

// Walks from the lower-left corner along the bottom and left edges. The upper-right corner c[2] is
// not read, so the shape is taken to be a parallelogram.
Vec3 PointIn(const std::array<Vec3, 4>& c, Vec2 f) { return c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y; }

// Graphic corners run lower-left, upper-left, upper-right, lower-right; quads go round
// the other way, from the bottom-left.
std::array<Vec3, 4> QuadCornersOf(const std::array<Vec3, 4>& c, const Rect& part) {
  const Vec2 lo = part.min, hi = part.max();
  return {PointIn(c, lo), PointIn(c, Vec2(hi.x, lo.y)), PointIn(c, hi), PointIn(c, Vec2(lo.x, hi.y))};
}

bool AxisAligned(const std::array<Vec3, 4>& c) {
  constexpr float kSlack = 1e-4f;
  return std::abs(c[0].x - c[1].x) < kSlack && std::abs(c[3].x - c[2].x) < kSlack && std::abs(c[0].y - c[3].y) < kSlack &&
         std::abs(c[1].y - c[2].y) < kSlack;
}

Vec2 UvAt(const Piece& piece, Vec2 f) {
  const Vec2 t = (f - piece.part.min) / piece.part.size;
  // The part's y grows upward but the texture's grows downward, so y is flipped: with v from 0.2
  // to 0.6, a point a quarter of the way up gets 0.5.
  return Vec2(piece.uvMin.x + (piece.uvMax.x - piece.uvMin.x) * t.x, piece.uvMax.y - (piece.uvMax.y - piece.uvMin.y) * t.y);
}

// Cuts the piece to the graphic's mask; false when nothing of it is left. Masks sit on
// upright scroll views, so a turned graphic is not cut.
bool ClipPiece(const CanvasGraphic& graphic, Piece& piece) {
  if (!graphic.clip || !AxisAligned(graphic.corners)) return true;
  const std::array<Vec3, 4>& c = graphic.corners;
  const Vec2 origin(c[0]), span(c[3].x - c[0].x, c[1].y - c[0].y);
  // Guards the divisions by span here and by the part's size in UvAt.
  if (span.x == 0.0f || span.y == 0.0f || piece.part.size.x <= 0.0f || piece.part.size.y <= 0.0f) return false;
  Vec2 a = (graphic.clip->min - origin) / span, b = (graphic.clip->max() - origin) / span;
  // A graphic from x 100, 200 wide, under a mask from 150 to 400 gives 0.25 to 1.5, of which the
  // intersection keeps 0.25 to 1. A mirrored graphic has a negative span that swaps the ends,
  // hence min and max.
  const Rect mask = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
  const Rect kept = piece.part.Intersection(mask);
  if (kept.size.x <= 0.0f || kept.size.y <= 0.0f) return false;
  const Vec2 lowLeft = UvAt(piece, kept.min), upRight = UvAt(piece, kept.max());
  // The texture's minimum is its top-left, so it pairs the left u with the upper v.
  piece = Piece{kept, Vec2(lowLeft.x, upRight.y), Vec2(upRight.x, lowLeft.y)};
  return true;
}

Fill FillOf(const CanvasGraphic& graphic) {
  Fill fill;
  switch (graphic.fill) {
    case GraphicFill::None: fill.method = QuadFill::None; break;
    case GraphicFill::Horizontal: fill.method = QuadFill::Horizontal; break;
    case GraphicFill::Vertical: fill.method = QuadFill::Vertical; break;
    case GraphicFill::Radial360: fill.method = QuadFill::Radial360; break;
  }
  fill.amount = graphic.fillAmount;
  fill.origin = graphic.fillOrigin;
  fill.clockwise = graphic.fillClockwise;
  return fill;
}

}  // namespace

CanvasSpace CanvasSpace::Screen(Vec2 screenSize) {
  CanvasSpace space;
  // A screen without size would divide by zero, so the scale then keeps its default.
  if (screenSize.x > 0.0f && screenSize.y > 0.0f) space.toLogical_ = Vec2(kLogicalWidth, kLogicalHeight) / screenSize;
  return space;
}

CanvasSpace CanvasSpace::World(const WorldProjection& camera) {
  CanvasSpace space;
  // Only the address is kept: the projection must outlive this space.
  space.camera_ = &camera;
  return space;
}

bool CanvasSpace::Place(const std::array<Vec3, 4>& corners, Quad& quad) const {
  if (camera_) {
    ScreenCorners seen;
    // Any answer but Seen refuses the whole graphic, and the caller adds no quad.
    if (camera_->Project(corners, seen) != Sighting::Seen) return false;
    quad.corners = seen.position;
    quad.w = seen.w;
    return true;
  }
  for (size_t i = 0; i < 4; ++i) quad.corners[i] = Vec2(corners[i]) * toLogical_;
  quad.w = {1.0f, 1.0f, 1.0f, 1.0f};
  return true;
}

bool CanvasQuads::Add(const CanvasGraphic& graphic, const CanvasSpace& space, const CanvasPlacement& placement,
                      DrawList& out) {
  if (graphic.color.a <= 0.0f) return false;
  return graphic.isText ? AddText(graphic, space, placement, out) : AddImage(graphic, space, placement, out);
}

bool CanvasQuads::AddImage(const CanvasGraphic& graphic, const CanvasSpace& space, const CanvasPlacement& placement,
                           DrawList& out) {
  Quad quad;
  if (graphic.sprite) quad.region = graphic.sprite->region;
  Piece piece{graphic.area, quad.region.uvMin, quad.region.uvMax};
  if (!ClipPiece(graphic, piece)) return false;
  if (!space.Place(QuadCornersOf(graphic.corners, piece.part), quad)) return false;
  // The region was copied whole from the sprite; the cut coordinates replace its own so that
  // texture and corners shrink together.
  quad.region.uvMin = piece.uvMin;
  quad.region.uvMax = piece.uvMax;
  quad.color = graphic.color;
  quad.fill = FillOf(graphic);
  quad.band = placement.band;
  quad.layer = placement.layer;
  quad.sortingOrder = placement.sortingOrder;
  quad.depth = placement.depth;
  return AddVisible(quad, out);
}

float CanvasQuads::PixelsPerUnit(const CanvasGraphic& graphic, const CanvasSpace& space) const {
  Quad whole;
  if (!space.Place(QuadCornersOf(graphic.corners, Rect{Vec2(0.0f), Vec2(1.0f)}), whole)) return 0.0f;
  // Quad corners 0 and 3 are the ends of the left edge: a label 50 units high drawn 100 high gives
  // 2. The width serves only when there is no height, and zero makes AddText give up.
  if (graphic.size.y > 0.0f) return glm::length(whole.corners[3] - whole.corners[0]) / graphic.size.y;
  if (graphic.size.x > 0.0f) return glm::length(whole.corners[1] - whole.corners[0]) / graphic.size.x;
  return 0.0f;
}

bool CanvasQuads::AddText(const CanvasGraphic& graphic, const CanvasSpace& space, const CanvasPlacement& placement,
                          DrawList& out) {
  if (graphic.text.empty() || graphic.size.x <= 0.0f || graphic.size.y <= 0.0f) return false;
  const float pixelsPerUnit = PixelsPerUnit(graphic, space);
  if (pixelsPerUnit <= 0.0f) return false;
  const TextFit fit = FitText(graphic.fontSize, pixelsPerUnit, graphic.size.x, space.inWorld());
  TextStyle style;
  // A right-to-left label that names no font gets the Persian face; otherwise the font name and
  // the language decide.
  style.face = graphic.rightToLeft && graphic.font.empty() ? FontFace::Persian : FaceForLabel(graphic.font, language_);
  style.pixelSize = fit.pixelSize;
  style.wrapWidth = fit.wrapWidth;
  style.align = LineAlignment(graphic.alignment);
  const RenderedText* rendered = text_.Render(graphic.text, style);
  if (!rendered) return false;
  // Only breaks made by wrapping are undone; a text with its own newline keeps its lines.
  if (rendered->lineCount > 1 && graphic.text.find('\n') == std::string::npos) {
    // A short caption broken over lines (a Japanese word split mid-way) reads better on one
    // line, a little smaller, when that line is not much wider than the label.
    TextStyle oneLine = style;
    oneLine.wrapWidth = 0;
    const RenderedText* line = text_.Render(graphic.text, oneLine);
    // For a label 300 wide, a line of 400 units gives 300 and is taken, to be shrunk below; one of
    // 410 gives 307.5 and the wrapped block stays.
    if (line && static_cast<float>(line->width) * fit.unitsPerPixel * kMostShrinkForOneLine <= graphic.size.x)
      rendered = line;
  }
  Vec2 textSize = Vec2(static_cast<float>(rendered->width), static_cast<float>(rendered->height)) * fit.unitsPerPixel;
  // A word longer than the label is wide cannot wrap, and wrapped lines can stand taller than
  // the label: such a block is drawn smaller to stay inside it.
  const float overflow = std::max(textSize.x / graphic.size.x, textSize.y / graphic.size.y);
  // Dividing both sides by the larger ratio keeps the proportions: 400 by 40 in a label of 300 by
  // 60 becomes 300 by 30. This comes before PlaceText so that the alignment uses the final size.
  if (overflow > 1.0f) textSize /= overflow;
  const Rect block = PlaceText(graphic.size, textSize, graphic.alignment);
  Piece piece{Rect{block.min / graphic.size, block.size / graphic.size}, rendered->region.uvMin, rendered->region.uvMax};
  if (!ClipPiece(graphic, piece)) return false;
  Quad quad;
  if (!space.Place(QuadCornersOf(graphic.corners, piece.part), quad)) return false;
  quad.region = rendered->region;
  quad.region.uvMin = piece.uvMin;
  quad.region.uvMax = piece.uvMax;
  quad.color = graphic.color;
  quad.band = placement.band;
  quad.layer = placement.layer;
  quad.sortingOrder = placement.sortingOrder;
  quad.depth = placement.depth;
  return AddVisible(quad, out);
}

bool CanvasQuads::AddLabel(const OverlayLabel& label, Vec2 screenSize, DrawList& out) {
  CanvasGraphic graphic;
  graphic.isText = true;
  const Vec2 lo = label.rect.min, hi = label.rect.max();
  graphic.corners = {Vec3(lo, 0.0f), Vec3(lo.x, hi.y, 0.0f), Vec3(hi, 0.0f), Vec3(hi.x, lo.y, 0.0f)};
  // Size and corners come from the same rectangle, so one canvas unit is one screen pixel here,
  // and the font size is measured in those pixels too.
  graphic.size = label.rect.size;
  graphic.color = label.color;
  graphic.text = label.text;
  graphic.fontSize = label.fontSize;
  graphic.alignment = label.alignment;
  return Add(graphic, CanvasSpace::Screen(screenSize), CanvasPlacement{kOverlayLayer, kOverlayLabelBand, 0, 0.0f}, out);
}

}  // namespace qm
