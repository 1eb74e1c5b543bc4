#include "platform/render/CameraEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ColorCorrection.h"
#include "platform/camera/Vignette.h"

namespace qm {
namespace {

// The darkening of the edges.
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

// The colour split of the same effect: the component gives the split at the corners.
ChannelSplitPass ChannelSplitOf(const Vignette& vignette) {
  ChannelSplitPass pass;
  pass.amount = vignette.ChannelSplitAt(Vec2(0.0f));
  pass.enabled = pass.amount > 0.0f;
  return pass;
}

// Exposure, contrast, saturation, brightness and tint, each a linear step (plus an
// offset), folded into one matrix and offset so the picture is graded in a single pass.
ColorCorrectionPass ColorCorrectionOf(const ColorCorrection& grade) {
  const Vec3 luma = ColorCorrection::kLumaWeights;
  // Saturation keeps each pixel's luma: every row of its matrix sums to one.
  const glm::mat3 saturation =
      grade.saturation * glm::mat3(1.0f) + (1.0f - grade.saturation) * glm::transpose(glm::mat3(luma, luma, luma));
  const Vec3 tint(grade.tint);
  const glm::mat3 tintMatrix(Vec3(tint.r, 0.0f, 0.0f), Vec3(0.0f, tint.g, 0.0f), Vec3(0.0f, 0.0f, tint.b));
  ColorCorrectionPass pass;
  pass.enabled = true;
  pass.matrix = tintMatrix * saturation * (std::exp2(grade.exposure) * grade.contrast);
  // Saturation leaves a grey offset as it is, so only contrast and brightness lift.
  pass.offset = tint * (0.5f * (1.0f - grade.contrast) + grade.brightness);
  return pass;
}

}  // namespace

ScreenEffects EffectsOf(const Camera& camera) {
  ScreenEffects effects;
  const GameObject& object = camera.gameObject();
  if (const Vignette* vignette = object.GetComponent<Vignette>(); vignette && vignette->enabled()) {
    effects.vignette = VignetteOf(*vignette);
    effects.channelSplit = ChannelSplitOf(*vignette);
  }
  if (const ColorCorrection* grade = object.GetComponent<ColorCorrection>(); grade && grade->enabled())
    effects.colorCorrection = ColorCorrectionOf(*grade);
  return effects;
}

}  // namespace qm
