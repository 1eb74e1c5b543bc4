// FPSDisplay: the developers' frame-time readout, "16.7 ms (60 fps)" in dark blue at the
// top left of the screen, smoothed over the last frames so it can be read.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace qm {

class FPSDisplay : public ComponentOf<FPSDisplay> {
 public:
  float deltaTime = 0.0f;  // smoothed frame time, seconds

  // "{0:0.0} ms ({1:0.} fps)" for a frame time in seconds.
  static std::string Format(float seconds);

  void Update() override;
  void LateUpdate() override;
};

}  // namespace qm
