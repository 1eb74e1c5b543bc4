// EnemyTunables: what designers tune per enemy kind, one definition per file of
// assets/enemies/ (documented in assets/enemies/README.md). Each struct holds its defaults;
// its Describe() names the file's keys, so reading and the README check walk the same list.
// Keys a file leaves out keep their defaults; a missing or malformed file, a value of the
// wrong kind or out of range, an unknown key: each is logged with the file's path.
#pragma once

#include <filesystem>
#include <string>

#include "enemies/projectiles/MissileSteering.h"

namespace qm {

// The ground kinds: soldier.json, assault_soldier.json, sniper.json, big_soldier.json, robot.json.
struct EnemyTunables {
  float runSpeed = 1.0f;
  float shootDelay = 1.65f;
  float maxDistanceToWalk = 3.0f;
  float difficulty = 1.0f;
  float reverseMult = 1.0f;
  float bulletSpeed = 3.0f;
  std::string projectile = "bullet";  // "bullet" or "bomb" (not for the sniper and the robot)
  // The robot's missile: turn rate, the bounds of a random turn (degrees), aims of a follower.
  float missileRotateSpeed = 3.0f;
  float missileNegativeXrate = -25.0f;
  float missilePositiveXrate = 25.0f;
  int missileMaxFollowRate = 4;
  MissileSteering missile;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("runSpeed", runSpeed, 0.0f, 100.0f);
    keys.Number("shootDelay", shootDelay, 0.0f, 60.0f);
    keys.Number("maxDistanceToWalk", maxDistanceToWalk, 0.0f, 100.0f);
    keys.Number("difficulty", difficulty, 0.0f, 1000.0f);
    keys.Number("reverseMult", reverseMult, 0.0f, 100.0f);
    keys.Number("bulletSpeed", bulletSpeed, 0.0f, 100.0f);
    keys.Choice("projectile", projectile, {"bullet", "bomb"});
    keys.Number("missileRotateSpeed", missileRotateSpeed, 0.0f, 1000.0f);
    keys.Number("missileNegativeXrate", missileNegativeXrate, -360.0f, 360.0f);
    keys.Number("missilePositiveXrate", missilePositiveXrate, -360.0f, 360.0f);
    keys.Whole("missileMaxFollowRate", missileMaxFollowRate, 1, 100);
    missile.Describe(keys);
  }
};

// aircraft.json: the aircraft, the rockets it carries and the mystery box it drops.
struct AircraftTunables {
  float speed = 1.0f;
  float rocketSpeed = 4.0f;
  float rocketRotateSpeed = 2.5f;
  int rocketMaxFollowRate = 4;
  RocketSteering rocket;
  float boxSinkSpeed = 2.0f;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("speed", speed, 0.0f, 100.0f);
    keys.Number("rocketSpeed", rocketSpeed, 0.0f, 100.0f);
    keys.Number("rocketRotateSpeed", rocketRotateSpeed, 0.0f, 1000.0f);
    keys.Whole("rocketMaxFollowRate", rocketMaxFollowRate, 1, 100);
    rocket.Describe(keys);
    keys.Number("boxSinkSpeed", boxSinkSpeed, 0.0f, 100.0f);
  }
};

// cannibal_tree.json and vacuum_tree.json: the body's size and the zones (each tree reads its own).
struct TreeTunables {
  float size = 4.0f;
  float wakeRadius = 4.0f;
  float attackRadius = 2.4f;
  float mouthWidth = 1.6f;
  float mouthHeight = 1.4f;
  float aimRadius = 5.0f;
  float suctionRadius = 3.0f;
  float mouthRadius = 1.1f;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("size", size, 0.1f, 50.0f);
    keys.Number("wakeRadius", wakeRadius, 0.0f, 50.0f);
    keys.Number("attackRadius", attackRadius, 0.0f, 50.0f);
    keys.Number("mouthWidth", mouthWidth, 0.0f, 50.0f);
    keys.Number("mouthHeight", mouthHeight, 0.0f, 50.0f);
    keys.Number("aimRadius", aimRadius, 0.0f, 50.0f);
    keys.Number("suctionRadius", suctionRadius, 0.0f, 50.0f);
    keys.Number("mouthRadius", mouthRadius, 0.0f, 50.0f);
  }
};

// wind.json: a gust's life and zone.
struct WindTunables {
  float lifeTime = 3.0f;
  float length = 22.0f;
  float width = 9.0f;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("lifeTime", lifeTime, 0.0f, 60.0f);
    keys.Number("length", length, 0.0f, 100.0f);
    keys.Number("width", width, 0.0f, 100.0f);
  }
};

// cloud01.json, cloud02.json, cloud03.json: the cloud's size, its strikes and their zones.
struct CloudTunables {
  float size = 3.6f;
  int thunderTimer = 3;
  int maxThunder = 2;
  float boltLength = 10.5f;
  float boltWidth = 0.9f;
  float longBoltWidth = 2.0f;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("size", size, 0.1f, 50.0f);
    keys.Whole("thunderTimer", thunderTimer, 0, 600);
    keys.Whole("maxThunder", maxThunder, 0, 100);
    keys.Number("boltLength", boltLength, 0.0f, 100.0f);
    keys.Number("boltWidth", boltWidth, 0.0f, 50.0f);
    keys.Number("longBoltWidth", longBoltWidth, 0.0f, 50.0f);
  }
};

EnemyTunables LoadEnemyTunables(const std::filesystem::path& file);
AircraftTunables LoadAircraftTunables(const std::filesystem::path& file);
TreeTunables LoadTreeTunables(const std::filesystem::path& file);
WindTunables LoadWindTunables(const std::filesystem::path& file);
CloudTunables LoadCloudTunables(const std::filesystem::path& file);

// assets/enemies/
std::filesystem::path EnemyAssetsFolder();

}  // namespace qm
