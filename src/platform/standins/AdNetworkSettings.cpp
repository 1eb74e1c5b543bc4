// AdNetworkSettings: reading the network's settings file and applying a mode.
#include "platform/standins/AdNetworkSettings.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

namespace qm {

// Lays the file's values over base. A missing file is normal and returns base without a log line;
// one that exists but cannot be opened is logged.
AdNetworkSettings AdNetworkSettings::Load(const std::filesystem::path& file, AdNetworkSettings base) {
  std::error_code missing;
  // The error_code overload does not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(file, missing)) return base;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(file.string(), ": cannot be read; the advert network keeps its settings");
    return base;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  JsonFields fields(errors);
  AdNetworkSettings s = base;
  // Text that does not parse, or whose root is not an object, leaves s equal to base.
  if (std::optional<JsonFields::Json> root = fields.Parse(text.str()); root && fields.IsObject(*root, "")) {
    const JsonFields::Json& j = *root;
    // These are the same thirteen keys that are read below; a new setting has to be added in both
    // places.
    fields.OnlyKeys(j, "", {"loadSeconds", "fillRate", "noFillReason", "failToStartRate", "failToStartReason",
                            "skipRate", "skipAfterSeconds", "videoSeconds", "skipControlAfterSeconds",
                            "interstitialSeconds", "closeControlAfterSeconds", "splashSeconds", "retrySeconds"});
    constexpr float kLong = 600.0f;
    // Each read passes the current value as its fallback, so a file may name only the settings it
    // changes.
    s.loadSeconds = fields.Number(j, "loadSeconds", "", static_cast<float>(s.loadSeconds), 0.0f, kLong);
    s.fillRate = fields.Number(j, "fillRate", "", s.fillRate, 0.0f, 1.0f);
    s.noFillReason = fields.String(j, "noFillReason", "", s.noFillReason);
    s.failToStartRate = fields.Number(j, "failToStartRate", "", s.failToStartRate, 0.0f, 1.0f);
    s.failToStartReason = fields.String(j, "failToStartReason", "", s.failToStartReason);
    s.skipRate = fields.Number(j, "skipRate", "", s.skipRate, 0.0f, 1.0f);
    s.skipAfterSeconds = fields.Number(j, "skipAfterSeconds", "", static_cast<float>(s.skipAfterSeconds), 0.0f, kLong);
    // Showing lengths and the retry delay start at 0.1 rather than 0, unlike the load time and the
    // control delays.
    s.videoSeconds = fields.Number(j, "videoSeconds", "", static_cast<float>(s.videoSeconds), 0.1f, kLong);
    s.skipControlAfterSeconds =
        fields.Number(j, "skipControlAfterSeconds", "", static_cast<float>(s.skipControlAfterSeconds), 0.0f, kLong);
    s.interstitialSeconds =
        fields.Number(j, "interstitialSeconds", "", static_cast<float>(s.interstitialSeconds), 0.1f, kLong);
    s.closeControlAfterSeconds =
        fields.Number(j, "closeControlAfterSeconds", "", static_cast<float>(s.closeControlAfterSeconds), 0.0f, kLong);
    s.splashSeconds = fields.Number(j, "splashSeconds", "", static_cast<float>(s.splashSeconds), 0.1f, kLong);
    s.retrySeconds = fields.Number(j, "retrySeconds", "", static_cast<float>(s.retrySeconds), 0.1f, kLong);
  }
  // Problems are gathered during the reading and logged together, so one bad value does not stop
  // the others from being applied.
  for (const std::string& error : errors)
    Log::Error(file.string(), ": ", error, "; that value keeps its previous setting");
  return s;
}

// Sets all three rates and keeps base's durations and reasons. The rates are exactly 0 or 1, which
// AdNetwork::Draw answers without the generator, so the outcome does not depend on the seed.
std::optional<AdNetworkSettings> AdNetworkSettings::WithMode(AdNetworkSettings base, std::string_view mode) {
  AdNetworkSettings s = base;
  s.failToStartRate = 0.0f;
  s.skipRate = 0.0f;
  s.fillRate = 1.0f;
  if (mode == "fill") return s;
  if (mode == "none") {
    s.fillRate = 0.0f;
    return s;
  }
  // Loads still fill here, so the failure comes at the show. A splash still appears, since
  // ShowSplash draws only on fillRate.
  if (mode == "fail") {
    s.failToStartRate = 1.0f;
    return s;
  }
  if (mode == "skip") {
    s.skipRate = 1.0f;
    return s;
  }
  // An unknown mode gives no settings instead of base, so the caller can tell a mistyped name from
  // a valid one.
  return std::nullopt;
}

}  // namespace qm
