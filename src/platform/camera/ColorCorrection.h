// ColorCorrection: an image effect on a camera that regrades the whole view:
// exposure, contrast, saturation, brightness and a tint, applied to every pixel in that
// order. A negative contrast turns the picture into its negative. The component is the
// effect's settings; enabling or disabling it switches the effect.
#pragma once

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

class ColorCorrection : public ComponentOf<ColorCorrection> {
 public:
  float exposure = 0.0f;    // stops: each one doubles the light
  float contrast = 1.0f;    // around mid grey; 0 flat grey, -1 the negative
  float saturation = 1.0f;  // 0 grey, 1 unchanged, above 1 more vivid
  float brightness = 0.0f;  // added to every channel
  Vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};

  // How much red, green and blue count towards a pixel's brightness (Rec. 709).
  static constexpr Vec3 kLumaWeights{0.2126f, 0.7152f, 0.0722f};

  // What the effect makes of one pixel's colour (channels 0..1, result clamped).
  Vec3 Apply(const Vec3& rgb) const;
};

}  // namespace qm
