#include "platform/render/CameraEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ColorCorrection.h"
#include "platform/camera/Vignette.h"

namespace qm {
namespace {

// The darkening of the edges; the colour split there (chromatic aberration) needs a
// shader and is not drawn.
VignettePass VignetteOf(const Vignette& vignette) {
  VignettePass pass;
  pass.enabled = true;
  pass.intensity = std::clamp(vignette.intensity, 0.0f, 1.0f);
  const float smoothness = std::clamp(vignette.smoothness, 0.001f, 1.0f);
  pass.radius = 1.0f - smoothness;
  pass.softness = smoothness;
  pass.color = Vec3(vignette.color);
  return pass;
}

// The grade as one multiply and one add per channel: exact for exposure, contrast,
// brightness and tint within what a blend can do (a gain of at most 1, an added lift of at
// least 0); saturation needs a shader and is left out.
ColorCorrectionPass ColorCorrectionOf(const ColorCorrection& grade) {
  ColorCorrectionPass pass;
  pass.enabled = true;
  const Vec3 tint(grade.tint);
  const Vec3 gain = std::exp2(grade.exposure) * grade.contrast * tint;
  const Vec3 lift = (0.5f * (1.0f - grade.contrast) + grade.brightness) * tint;
  pass.multiply = glm::clamp(gain, Vec3(0.0f), Vec3(1.0f));
  pass.add = glm::clamp(lift, Vec3(0.0f), Vec3(1.0f));
  return pass;
}

}  // namespace

ScreenEffects EffectsOf(const Camera& camera) {
  ScreenEffects effects;
  const GameObject& object = camera.gameObject();
  if (const Vignette* vignette = object.GetComponent<Vignette>(); vignette && vignette->enabled())
    effects.vignette = VignetteOf(*vignette);
  if (const ColorCorrection* grade = object.GetComponent<ColorCorrection>(); grade && grade->enabled())
    effects.colorCorrection = ColorCorrectionOf(*grade);
  return effects;
}

}  // namespace qm
