/*
 * Finds an operation by its text and runs the wrapper that Add stored for it, which converts the
 * argument through the As functions.
 */
#include "platform/engine/calls/MethodTable.h"

namespace qm {

// The stored wrapper uses static_cast, so the target must be of the class its member belongs to.
bool MethodTable::Invoke(Component& target, std::string_view name, const MethodArg& arg) const {
  const auto found = calls_.find(std::string(name));
  if (found == calls_.end()) return false;
  found->second(target, arg);
  return true;
}

std::vector<std::string_view> MethodTable::Names() const {
  std::vector<std::string_view> names;
  names.reserve(calls_.size());
  for (const auto& [name, call] : calls_) names.emplace_back(name);
  return names;
}

// Numbers convert both ways, 2.9f giving 2; no argument or a string gives 0.
int MethodTable::AsInt(const MethodArg& arg) {
  if (const int* i = std::get_if<int>(&arg)) return *i;
  if (const float* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  return 0;
}

float MethodTable::AsFloat(const MethodArg& arg) {
  if (const float* f = std::get_if<float>(&arg)) return *f;
  if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  return 0.0f;
}

std::string MethodTable::AsString(const MethodArg& arg) {
  if (const std::string* s = std::get_if<std::string>(&arg)) return *s;
  return {};
}

}  // namespace qm
