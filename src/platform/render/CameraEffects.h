// CameraEffects: a camera's image-effect components (Vignette, ColorCorrection) as the
// full-screen passes the quad renderer draws over that camera's picture.
#pragma once

#include "platform/draw/ScreenEffects.h"

namespace qm {

class Camera;

ScreenEffects EffectsOf(const Camera& camera);

}  // namespace qm
