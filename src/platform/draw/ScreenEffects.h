// ScreenEffects: the camera's image effects, drawn over the camera's picture and under
// the screen canvas, each as one full-screen pass (cheap on the software renderer too).
//   VignettePass: darkens towards the edges, as old paper does at its rim.
//     intensity  - opacity of the darkening at the screen's corners, 0 (none) .. 1 (solid);
//     radius     - where the darkening starts, as a fraction of the centre-to-corner distance;
//     softness   - how far beyond `radius` it takes to reach full intensity (same units);
//     color      - the colour it darkens towards (a warm ink by default).
//   Colour correction: a grade of the whole picture.
//     multiply   - each channel is multiplied by it (1,1,1 changes nothing; below 1 tints/darkens);
//     add        - then added to each channel (0,0,0 changes nothing; lifts shadows, brightens).
#pragma once

#include "platform/Math.h"

namespace qm {

struct VignettePass {
  bool enabled = false;
  float intensity = 0.45f;
  float radius = 0.45f;
  float softness = 0.55f;
  Vec3 color{0.12f, 0.09f, 0.06f};
  bool operator==(const VignettePass&) const = default;
};

struct ColorCorrectionPass {
  bool enabled = false;
  Vec3 multiply{1.0f, 1.0f, 1.0f};
  Vec3 add{0.0f, 0.0f, 0.0f};
};

struct ScreenEffects {
  VignettePass vignette;
  ColorCorrectionPass colorCorrection;
};

// The vignette's opacity at a point of the screen given in 0..1 across and down; pure,
// so the look can be checked without drawing.
float VignetteOpacity(const VignettePass& vignette, Vec2 screen01, float aspect);

}  // namespace qm
