// LevelSceneTunables: the round's designer values that the scene "Level" applies to its
// objects (advert schedule, revive countdown, the play camera and its high-quality lens
// look, the hearts' place beside the head), read from assets/round/round.json. A mistake in the file is reported with
// the file and the field, and that field keeps its default.
#pragma once

#include <filesystem>

#include "platform/base/Math.h"

namespace qm {

struct LevelSceneTunables {
  int interstitialAdsInterval = 3;
  int interstitialAdsMinLevelToShow = 3;
  int reviveTime = 5;

  struct CameraValues {
    float cameraHorizontalFollow = 3.0f;
    float cameraRotationFollow = -0.85f;
    float cameraMotionSpeed = 2.85f;
    float cameraRotationSpeed = 1.0f;
    float fieldOfView = 60.0f;
    // Where the camera waits for the head spawned at (0, 5): its follow target there.
    Vec3 startPosition{0.0f, 10.0f / 7.0f, -10.5f};
  } camera;

  struct EnergyBarValues {
    Vec3 offset{0.0f, 1.2f, 0.0f};
    float damping = 6.0f;
  } energyBar;

  // The play camera's vignette and colour split, on at high graphics quality only.
  struct VignetteValues {
    float intensity = 0.35f;
    float smoothness = 0.45f;
    Vec3 color{0.16f, 0.11f, 0.06f};
    float chromaticAberration = 0.5f;
  } vignette;

  static LevelSceneTunables Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
};

}  // namespace qm
