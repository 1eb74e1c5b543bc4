// LevelSceneTunables: reading assets/round/round.json.
#include "scenes/level/LevelSceneTunables.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/JsonFields.h"

namespace qm {
namespace {

using Json = JsonFields::Json;

int WholeNumber(JsonFields& fields, const Json& object, std::string_view key, int fallback, int min, int max) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  const float value = fields.Number(object, key, "", static_cast<float>(fallback), static_cast<float>(min),
                                    static_cast<float>(max));
  if (value != std::floor(value)) {
    fields.Error(std::string(key), "must be a whole number");
    return fallback;
  }
  return static_cast<int>(value);
}

Vec3 Vector(JsonFields& fields, const Json& object, std::string_view key, const std::string& path, Vec3 fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  const std::string where = JsonFields::Join(path, key);
  if (!it->is_array() || it->size() != 3) {
    fields.Error(where, "needs three numbers [x, y, z]");
    return fallback;
  }
  Vec3 result = fallback;
  for (size_t i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) {
      fields.Error(JsonFields::Index(where, i), "must be a number");
      return fallback;
    }
    result[static_cast<int>(i)] = (*it)[i].get<float>();
  }
  return result;
}

void ReadCamera(JsonFields& fields, const Json& json, LevelSceneTunables::CameraValues& camera) {
  const std::string path = "camera";
  if (!fields.IsObject(json, path)) return;
  fields.OnlyKeys(json, path,
                  {"cameraHorizontalFollow", "cameraRotationFollow", "cameraMotionSpeed", "cameraRotationSpeed",
                   "fieldOfView", "startPosition"});
  // The head's x is divided by the follow value: it may not be zero or turn the view round.
  camera.cameraHorizontalFollow = fields.Number(json, "cameraHorizontalFollow", path, camera.cameraHorizontalFollow,
                                                0.1f, 100.0f);
  camera.cameraRotationFollow = fields.Number(json, "cameraRotationFollow", path, camera.cameraRotationFollow, -10.0f,
                                              10.0f);
  camera.cameraMotionSpeed = fields.Number(json, "cameraMotionSpeed", path, camera.cameraMotionSpeed, 0.0f, 100.0f);
  camera.cameraRotationSpeed = fields.Number(json, "cameraRotationSpeed", path, camera.cameraRotationSpeed, 0.0f,
                                             100.0f);
  camera.fieldOfView = fields.Number(json, "fieldOfView", path, camera.fieldOfView, 10.0f, 150.0f);
  camera.startPosition = Vector(fields, json, "startPosition", path, camera.startPosition);
}

void ReadEnergyBar(JsonFields& fields, const Json& json, LevelSceneTunables::EnergyBarValues& bar) {
  const std::string path = "energyBar";
  if (!fields.IsObject(json, path)) return;
  fields.OnlyKeys(json, path, {"offset", "damping"});
  bar.offset = Vector(fields, json, "offset", path, bar.offset);
  bar.damping = fields.Number(json, "damping", path, bar.damping, 0.0f, 100.0f);
}

void ReadVignette(JsonFields& fields, const Json& json, LevelSceneTunables::VignetteValues& vignette) {
  const std::string path = "vignette";
  if (!fields.IsObject(json, path)) return;
  fields.OnlyKeys(json, path, {"intensity", "smoothness", "color", "chromaticAberration"});
  vignette.intensity = fields.Number(json, "intensity", path, vignette.intensity, 0.0f, 1.0f);
  vignette.smoothness = fields.Number(json, "smoothness", path, vignette.smoothness, 0.0f, 1.0f);
  const Vec3 color = Vector(fields, json, "color", path, vignette.color);
  if (glm::all(glm::greaterThanEqual(color, Vec3(0.0f))) && glm::all(glm::lessThanEqual(color, Vec3(1.0f))))
    vignette.color = color;
  else
    fields.Error(JsonFields::Join(path, "color"), "needs red, green and blue within 0..1");
  vignette.chromaticAberration =
      fields.Number(json, "chromaticAberration", path, vignette.chromaticAberration, 0.0f, 1.0f);
}

}  // namespace

std::filesystem::path LevelSceneTunables::DefaultFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "round.json";
}

LevelSceneTunables LevelSceneTunables::Load(const std::filesystem::path& file) {
  LevelSceneTunables tunables;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(file.string(), ": cannot be read; the round uses its built-in values");
    return tunables;
  }
  std::ostringstream text;
  text << in.rdbuf();

  std::vector<std::string> errors;
  JsonFields fields(errors);
  if (std::optional<Json> root = fields.Parse(text.str()); root && fields.IsObject(*root, "")) {
    fields.OnlyKeys(*root, "", {"interstitialAdsInterval", "interstitialAdsMinLevelToShow", "reviveTime", "camera",
                                "energyBar", "vignette"});
    tunables.interstitialAdsInterval =
        WholeNumber(fields, *root, "interstitialAdsInterval", tunables.interstitialAdsInterval, 1, 1000);
    tunables.interstitialAdsMinLevelToShow =
        WholeNumber(fields, *root, "interstitialAdsMinLevelToShow", tunables.interstitialAdsMinLevelToShow, 0, 100000);
    tunables.reviveTime = WholeNumber(fields, *root, "reviveTime", tunables.reviveTime, 0, 60);
    if (auto it = root->find("camera"); it != root->end()) ReadCamera(fields, *it, tunables.camera);
    if (auto it = root->find("energyBar"); it != root->end()) ReadEnergyBar(fields, *it, tunables.energyBar);
    if (auto it = root->find("vignette"); it != root->end()) ReadVignette(fields, *it, tunables.vignette);
  }
  for (const std::string& error : errors)
    Log::Error(file.string(), ": ", error, "; that value keeps its default");
  return tunables;
}

}  // namespace qm
