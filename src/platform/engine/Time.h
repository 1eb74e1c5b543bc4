// Time: the clocks of the frame loop. Scaled time stops when timeScale is 0 (pause,
// freeze); unscaled ("real") time keeps running. Headless runs advance both by a fixed step.
#pragma once

#include <cstdint>

namespace qm {

struct Time {
  float deltaTime = 0.0f;          // scaled seconds of this frame
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame, capped
  float timeScale = 1.0f;
  float fixedDeltaTime = 1.0f / 60.0f;  // one physics step
  float maximumDeltaTime = 0.1f;        // a debugger pause must not teleport the world
  double time = 0.0;                    // scaled seconds since start-up
  double unscaledTime = 0.0;            // real seconds since start-up
  double timeSinceLevelLoad = 0.0;      // scaled seconds since the scene was loaded
  int64_t frameCount = 0;
  int targetFrameRate = -1;  // -1: as fast as the display allows
};

}  // namespace qm
