// DrawList: the frame's textured quads, recorded in any order and drawn sorted: by band (the
// draw layer their owner declares), then by layer (world, world canvases, screen canvas), then sorting order, then depth (farther first),
// then the order they were added. Positions are logical screen pixels, origin bottom-left,
// the same space as touches, so a camera's screen point goes in unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/draw/TextureRegion.h"

namespace qm {

// How much of an image shows, as a UI image's fill amount does.
//   Horizontal: origin 0 fills from the left, 1 from the right.
//   Vertical:   origin 0 fills from the bottom, 1 from the top.
//   Radial360:  a sweep about the centre starting at origin 0 bottom, 1 right, 2 top, 3 left.
enum class QuadFill { None, Horizontal, Vertical, Radial360 };

struct Fill {
  QuadFill method = QuadFill::None;
  float amount = 1.0f;  // 0..1
  int origin = 0;
  bool clockwise = true;  // Radial360 only
};

// Opaque overwrites what is below (a background): cheapest of all on the software renderer.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };

struct Quad {
  TextureRegion region;
  // The image's bottom-left, bottom-right, top-right and top-left corners. A mirrored
  // transform simply gives mirrored corners; flipX/flipY mirror the picture within them.
  std::array<Vec2, 4> corners{};
  // Each corner's distance along the camera's view axis (clip w). Equal values draw the
  // quad flat; different ones make it perspective-correct by subdividing it.
  std::array<float, 4> w{1.0f, 1.0f, 1.0f, 1.0f};
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // multiplies the texture; alpha is the opacity
  bool flipX = false;
  bool flipY = false;
  Fill fill;
  BlendMode blend = BlendMode::Alpha;
  int band = 0;  // the owner's draw layer: the first thing sorted on
  int layer = 0;
  int sortingOrder = 0;
  float depth = 0.0f;  // distance from the camera: farther draws first
};

// Layers the renderer knows; screen effects go between the camera's picture and the UI.
inline constexpr int kWorldLayer = 0;
inline constexpr int kWorldCanvasLayer = 1;
inline constexpr int kScreenCanvasLayer = 2;
inline constexpr int kOverlayLayer = 3;

class DrawList {
 public:
  // The returned quad can still be adjusted, until the next Add.
  Quad& Add(const Quad& quad) { return quads_.emplace_back(quad); }
  // An upright rectangle from `min` (bottom-left) to `max` (top-right).
  Quad& AddRect(const TextureRegion& region, Vec2 min, Vec2 max, Vec4 color = Vec4(1.0f), int layer = kWorldLayer,
                int sortingOrder = 0);
  void Clear() { quads_.clear(); }
  size_t size() const { return quads_.size(); }
  bool empty() const { return quads_.empty(); }
  const Quad& operator[](size_t i) const { return quads_[i]; }

  // Indices into the list in drawing order.
  std::vector<size_t> DrawingOrder() const;

 private:
  std::vector<Quad> quads_;
};

}  // namespace qm
