// CanvasQuads: canvas graphics and overlay labels as quads on the logical screen: images
// with their fill, cut to their masks, and texts rasterised (and cached) by the
// TextRenderer in the face and pixel size they appear at.
#pragma once

#include <array>
#include <string>

#include "platform/draw/DrawList.h"
#include "platform/render/CanvasGraphics.h"
#include "platform/ui/DrawLayer.h"
#include "platform/ui/widgets/OverlayLabels.h"

namespace qm {

class TextRenderer;
class WorldProjection;

// Where a canvas's own space lands on the logical screen: screen pixels for an overlay,
// the world seen through a camera for a world-space canvas.
class CanvasSpace {
 public:
  static CanvasSpace Screen(Vec2 screenSize);
  static CanvasSpace World(const WorldProjection& camera);

  // Corners in quad order (bottom-left, bottom-right, top-right, top-left); false when
  // the shape cannot be seen.
  bool Place(const std::array<Vec3, 4>& corners, Quad& quad) const;
  bool inWorld() const { return camera_ != nullptr; }

 private:
  const WorldProjection* camera_ = nullptr;
  Vec2 toLogical_{1.0f, 1.0f};
};

// Overlay labels (the frame-time readout) sit above every band.
inline constexpr int kOverlayLabelBand = static_cast<int>(DrawLayer::Curtain) + 1;

struct CanvasPlacement {
  int layer = kScreenCanvasLayer;
  int band = 0;  // the canvas's draw layer
  int sortingOrder = 0;
  float depth = 0.0f;  // one value for the whole canvas, so its widgets keep their order
};

class CanvasQuads {
 public:
  explicit CanvasQuads(TextRenderer& text) : text_(text) {}

  // The language whose face draws labels that name no font of their own.
  void SetLanguage(std::string language) { language_ = std::move(language); }

  // Returns whether anything was added.
  bool Add(const CanvasGraphic& graphic, const CanvasSpace& space, const CanvasPlacement& placement, DrawList& out);
  bool AddLabel(const OverlayLabel& label, Vec2 screenSize, DrawList& out);

 private:
  bool AddImage(const CanvasGraphic& graphic, const CanvasSpace& space, const CanvasPlacement& placement,
                DrawList& out);
  bool AddText(const CanvasGraphic& graphic, const CanvasSpace& space, const CanvasPlacement& placement,
               DrawList& out);
  float PixelsPerUnit(const CanvasGraphic& graphic, const CanvasSpace& space) const;

  TextRenderer& text_;
  std::string language_ = "English";
};

}  // namespace qm
