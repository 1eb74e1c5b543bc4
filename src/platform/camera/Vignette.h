// Vignette: an image effect on a camera that darkens the edges of the view towards a
// colour and splits the colours slightly there (chromatic aberration). The component is
// the effect's settings; enabling or disabling it switches the effect.
#pragma once

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

class Vignette : public ComponentOf<Vignette> {
 public:
  float intensity = 0.45f;   // 0..1: how much of the colour covers the corners
  float smoothness = 0.35f;  // 0..1: how far in from the corners the fall-off reaches
  Vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
  float chromaticAberration = 0.2f;  // 0..1: colour split at the edges

  // How much of `color` covers a viewport point (0..1 across the view): none at the
  // centre, `intensity` at the corners, with a smooth fall-off in between.
  float CoverageAt(const Vec2& viewport) const;
  // How far apart the red and blue channels are sampled at a viewport point, as a
  // fraction of the view: grows from the centre to `chromaticAberration` x 1% at the corners.
  float ChannelSplitAt(const Vec2& viewport) const;
};

}  // namespace qm
