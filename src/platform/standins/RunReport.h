// RunReport: what a run reports at its end (`--report json`). The executable fills in
// the frame counts; game components add their own fields (score, level, ...).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace qm {

class RunReport : public EngineSystem {
 public:
  using Value = std::variant<bool, int64_t, double, std::string, std::vector<std::string>>;
  using EngineSystem::EngineSystem;

  void Set(std::string_view key, Value value) { fields_[std::string(key)] = std::move(value); }
  void Set(std::string_view key, int value) { Set(key, Value(int64_t{value})); }
  void Set(std::string_view key, const char* value) { Set(key, Value(std::string(value))); }
  // Adds a text to the list under `key` (a JSON array), starting the list if needed.
  void Append(std::string_view key, std::string text);
  const Value* Get(std::string_view key) const;
  const std::map<std::string, Value, std::less<>>& fields() const { return fields_; }

  // One JSON object, keys in order.
  std::string ToJson() const;

 private:
  std::map<std::string, Value, std::less<>> fields_;
};

}  // namespace qm
