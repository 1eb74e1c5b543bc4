#include "platform/standins/RunReport.h"

#include <nlohmann/json.hpp>

namespace qm {

const RunReport::Value* RunReport::Get(std::string_view key) const {
  const auto found = fields_.find(key);
  return found == fields_.end() ? nullptr : &found->second;
}

std::string RunReport::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : fields_)
    std::visit([&, k = key](const auto& v) { out[k] = v; }, value);
  return out.dump();
}

}  // namespace qm
