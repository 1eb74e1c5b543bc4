// LevelSceneTunables: the round's designer values that the scene "Level" applies to its
// objects (advert schedule, revive countdown, the play camera and its high-quality lens
// look, the hearts' place beside the head), read from assets/round/round.json. The defaults
// are the initialisers here; a mistake in the file is reported with the file and the field,
// and that field keeps its default.
#pragma once

#include <filesystem>

#include "platform/base/Math.h"

namespace qm {

struct LevelSceneTunables {
  int interstitialAdsInterval = 3;
  int interstitialAdsMinLevelToShow = 3;
  int reviveTime = 5;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Whole("interstitialAdsInterval", interstitialAdsInterval, 1, 1000);
    keys.Whole("interstitialAdsMinLevelToShow", interstitialAdsMinLevelToShow, 0, 100000);
    keys.Whole("reviveTime", reviveTime, 0, 60);
    keys.Object("camera", camera);
    keys.Object("energyBar", energyBar);
    keys.Object("vignette", vignette);
  }

  struct CameraValues {
    float cameraHorizontalFollow = 3.0f;
    float cameraRotationFollow = -0.85f;
    float cameraMotionSpeed = 2.85f;
    float cameraRotationSpeed = 1.0f;
    float fieldOfView = 60.0f;
    // Where the camera waits for the head spawned at (0, 5): its follow target there.
    Vec3 startPosition{0.0f, 10.0f / 7.0f, -10.5f};

    template <typename Keys>
    void Describe(Keys& keys) {
      // The head's x is divided by the follow value: it may not be zero or turn the view round.
      keys.Number("cameraHorizontalFollow", cameraHorizontalFollow, 0.1f, 100.0f);
      keys.Number("cameraRotationFollow", cameraRotationFollow, -10.0f, 10.0f);
      keys.Number("cameraMotionSpeed", cameraMotionSpeed, 0.0f, 100.0f);
      keys.Number("cameraRotationSpeed", cameraRotationSpeed, 0.0f, 100.0f);
      keys.Number("fieldOfView", fieldOfView, 10.0f, 150.0f);
      keys.Vector("startPosition", startPosition);
    }
  } camera;

  struct EnergyBarValues {
    Vec3 offset{0.0f, 1.2f, 0.0f};
    float damping = 6.0f;

    template <typename Keys>
    void Describe(Keys& keys) {
      keys.Vector("offset", offset);
      keys.Number("damping", damping, 0.0f, 100.0f);
    }
  } energyBar;

  // The play camera's vignette and colour split, on at high graphics quality only.
  struct VignetteValues {
    float intensity = 0.35f;
    float smoothness = 0.45f;
    Vec3 color{0.16f, 0.11f, 0.06f};
    float chromaticAberration = 0.5f;

    template <typename Keys>
    void Describe(Keys& keys) {
      keys.Number("intensity", intensity, 0.0f, 1.0f);
      keys.Number("smoothness", smoothness, 0.0f, 1.0f);
      keys.Vector("color", color, 0.0f, 1.0f);  // red, green, blue
      keys.Number("chromaticAberration", chromaticAberration, 0.0f, 1.0f);
    }
  } vignette;

  static LevelSceneTunables Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
};

}  // namespace qm
