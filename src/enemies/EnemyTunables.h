// EnemyTunables: what designers tune per ground enemy kind, read from
// assets/enemies/<kind>.json (documented in assets/enemies/README.md).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace qm {

struct EnemyTunables {
  float runSpeed = 1.0f;
  float shootDelay = 1.65f;
  float maxDistanceToWalk = 3.0f;
  float difficulty = 1.0f;
  float reverseMult = 1.0f;
  float bulletSpeed = 3.0f;
  std::string projectile = "bullet";  // "bullet" or "bomb" (not for the sniper and the robot)
  // The missile's steering: turn rate and the bounds of a random turn, degrees.
  float missileRotateSpeed = 3.0f;
  float missileNegativeXrate = -25.0f;
  float missilePositiveXrate = 25.0f;
};

// Fields the file leaves out keep their defaults; a missing or malformed file, or a field
// of the wrong kind, is logged with the file's name and its defaults are used.
EnemyTunables LoadEnemyTunables(const std::filesystem::path& file, EnemyTunables defaults = {});

// The numbers of a file by key, for the kinds beyond the ground enemies (aircraft, trees,
// clouds, wind, the box): each key the file has replaces the value it points at; keys the
// file leaves out keep theirs. Problems are logged with the file's name, as above.
struct TunableField {
  const char* key;
  float* value;
};
void LoadTunableNumbers(const std::filesystem::path& file, std::initializer_list<TunableField> fields);

// assets/enemies/
std::filesystem::path EnemyAssetsFolder();

}  // namespace qm
