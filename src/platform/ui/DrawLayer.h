// DrawLayer: the bands a screen is drawn in, bottom first. Every sprite, particle system
// and canvas names its band, and nothing in a band is ever drawn over anything in a band
// above it, wherever it sits in the world or the object tree. Within a band the usual order
// holds: world sprites and particles (by sorting order, then farther first), then
// world-space canvases, then screen canvases, each by sorting order.
//
// World and WorldEffects are the world as the camera sees it: the camera's image effects
// (vignette, colour split, colour correction) apply to them. From Interface up everything is
// drawn crisp over the finished picture, world-space canvases and sprites too, so a panel
// that stands in the world is still above the whole interface below it. A screen canvas is
// never below Interface.
#pragma once

namespace qm {

enum class DrawLayer : int {
  World = 0,
  WorldEffects = 1,
  Interface = 2,
  Banners = 3,
  Panels = 4,
  Popups = 5,
  Curtain = 6,
};

inline constexpr bool OverThePicture(DrawLayer layer) { return layer >= DrawLayer::Interface; }

}  // namespace qm
