// EnemyTunables: reading a kind's tunables.
#include "enemies/EnemyTunables.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {
namespace {

void ReadNumber(const nlohmann::json& data, const char* key, float& into, const std::string& file) {
  const auto found = data.find(key);
  if (found == data.end()) return;
  if (!found->is_number()) {
    Log::Error("enemies: ", file, ": \"", key, "\" must be a number; using ", into);
    return;
  }
  into = found->get<float>();
}

}  // namespace

std::filesystem::path EnemyAssetsFolder() { return std::filesystem::path(QM_SOURCE_ASSETS) / "enemies"; }

EnemyTunables LoadEnemyTunables(const std::filesystem::path& file, EnemyTunables defaults) {
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) {
    Log::Error("enemies: cannot read ", name, "; using the defaults");
    return defaults;
  }
  const nlohmann::json data = nlohmann::json::parse(in, nullptr, false, true);
  if (data.is_discarded() || !data.is_object()) {
    Log::Error("enemies: ", name, " is not a JSON object; using the defaults");
    return defaults;
  }
  EnemyTunables tunables = defaults;
  ReadNumber(data, "runSpeed", tunables.runSpeed, name);
  ReadNumber(data, "shootDelay", tunables.shootDelay, name);
  ReadNumber(data, "maxDistanceToWalk", tunables.maxDistanceToWalk, name);
  ReadNumber(data, "difficulty", tunables.difficulty, name);
  ReadNumber(data, "reverseMult", tunables.reverseMult, name);
  ReadNumber(data, "bulletSpeed", tunables.bulletSpeed, name);
  ReadNumber(data, "missileRotateSpeed", tunables.missileRotateSpeed, name);
  ReadNumber(data, "missileNegativeXrate", tunables.missileNegativeXrate, name);
  ReadNumber(data, "missilePositiveXrate", tunables.missilePositiveXrate, name);
  if (const auto found = data.find("projectile"); found != data.end()) {
    if (found->is_string() && (*found == "bullet" || *found == "bomb")) {
      tunables.projectile = found->get<std::string>();
    } else {
      Log::Error("enemies: ", name, ": \"projectile\" must be \"bullet\" or \"bomb\"; using ", tunables.projectile);
    }
  }
  return tunables;
}

}  // namespace qm

namespace qm {

void LoadTunableNumbers(const std::filesystem::path& file, std::initializer_list<TunableField> fields) {
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) {
    Log::Error("enemies: cannot read ", name, "; using the defaults");
    return;
  }
  const nlohmann::json data = nlohmann::json::parse(in, nullptr, false, true);
  if (data.is_discarded() || !data.is_object()) {
    Log::Error("enemies: ", name, " is not a JSON object; using the defaults");
    return;
  }
  for (const TunableField& field : fields) ReadNumber(data, field.key, *field.value, name);
  for (const auto& [key, value] : data.items()) {
    if (key.rfind("comment", 0) == 0) continue;
    bool known = false;
    for (const TunableField& field : fields) known = known || key == field.key;
    if (!known) Log::Warning("enemies: ", name, ": unknown key \"", key, "\" ignored");
  }
}

}  // namespace qm
