/*
 * Looks up and extends the report's typed fields and writes them as one JSON object, each field in
 * the JSON type that matches its stored value.
 */
#include "platform/standins/RunReport.h"

#include <nlohmann/json.hpp>

namespace qm {

const RunReport::Value* RunReport::Get(std::string_view key) const {
  const auto found = fields_.find(key);
  return found == fields_.end() ? nullptr : &found->second;
}

void RunReport::Append(std::string_view key, std::string text) {
  Value& value = fields_[std::string(key)];
  // A new field starts as false, the variant's first alternative, so it is turned into a list
  // here; a value of another type is replaced likewise.
  if (!std::holds_alternative<std::vector<std::string>>(value)) value = std::vector<std::string>{};
  std::get<std::vector<std::string>>(value).push_back(std::move(text));
}

std::string RunReport::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : fields_)
    std::visit([&, k = key](const auto& v) { out[k] = v; }, value);
  return out.dump();
}

}  // namespace qm
