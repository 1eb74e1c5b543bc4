// MissileSteering: the ways the robot's missiles and the aircraft's rockets steer, and the
// timings and turns each flies by. The defaults here are the shipped feel; the templates
// fill them from assets/enemies/robot.json and aircraft.json (keys in the README there).
#pragma once

namespace qm {

// The robot picks any of the five for a volley (and sometimes a sixth value, which aims once);
// the aircraft gives its rockets only Straight and Follow.
enum class MissileType { Straight, StraightRandom, ExtraRandom, Follow, SinPatern };

// The robot's missile.
struct MissileSteering {
  float speedBonusMin = 1.0f;  // added to the base speed at launch, at random
  float speedBonusMax = 3.0f;
  float aimDelayMin = 0.2f;  // seconds flying straight up before the first aim, at random
  float aimDelayMax = 0.5f;
  float followEvery = 0.4f;  // Follow: seconds between aims
  float wobble = 20.0f;      // ExtraRandom: the largest turn of a wobble, degrees
  float wobbleEvery = 0.15f;
  float wobbleRotateSpeed = 16.0f;
  float zigZag = 45.0f;  // SinPatern: the turn each way, degrees
  float zigZagStart = 0.3f;
  float zigZagEvery = 0.4f;
  float zigZagRotateSpeed = 10.0f;
  float zigZagSpeed = 5.0f;
  float destroyDelay = 1.65f;  // seconds a missile that hit lingers (its spark shows)

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("missileSpeedBonusMin", speedBonusMin, -100.0f, 100.0f);
    keys.Number("missileSpeedBonusMax", speedBonusMax, -100.0f, 100.0f);
    keys.Number("missileAimDelayMin", aimDelayMin, 0.0f, 60.0f);
    keys.Number("missileAimDelayMax", aimDelayMax, 0.0f, 60.0f);
    keys.Number("missileFollowEvery", followEvery, 0.01f, 60.0f);
    keys.Number("missileWobble", wobble, 0.0f, 360.0f);
    keys.Number("missileWobbleEvery", wobbleEvery, 0.01f, 60.0f);
    keys.Number("missileWobbleRotateSpeed", wobbleRotateSpeed, 0.0f, 1000.0f);
    keys.Number("missileZigZag", zigZag, -360.0f, 360.0f);
    keys.Number("missileZigZagStart", zigZagStart, 0.0f, 60.0f);
    keys.Number("missileZigZagEvery", zigZagEvery, 0.01f, 60.0f);
    keys.Number("missileZigZagRotateSpeed", zigZagRotateSpeed, 0.0f, 1000.0f);
    keys.Number("missileZigZagSpeed", zigZagSpeed, 0.0f, 100.0f);
    keys.Number("missileDestroyDelay", destroyDelay, 0.0f, 60.0f);
  }
};

// The aircraft's rocket.
struct RocketSteering {
  float speedBonusMin = 1.0f;  // added to the base speed when it is hung under the wing, at random
  float speedBonusMax = 3.0f;
  float followEvery = 0.2f;  // Follow: seconds between aims once released
  float destroyDelay = 1.65f;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("rocketSpeedBonusMin", speedBonusMin, -100.0f, 100.0f);
    keys.Number("rocketSpeedBonusMax", speedBonusMax, -100.0f, 100.0f);
    keys.Number("rocketFollowEvery", followEvery, 0.01f, 60.0f);
    keys.Number("rocketDestroyDelay", destroyDelay, 0.0f, 60.0f);
  }
};

}  // namespace qm
