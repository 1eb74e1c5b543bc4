/*
 * Hands each component class a number on first request and caches it in the component, as the
 * index into the tables ComponentAs keeps.
 */
#include "platform/engine/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace qm {

uint32_t ComponentClassIndex(const std::type_info& type) {
  static std::unordered_map<std::type_index, uint32_t> indices;
  // Numbers start at 1, since classIndex reads 0 as not asked yet.
  const auto [at, added] = indices.try_emplace(std::type_index(type), static_cast<uint32_t>(indices.size() + 1));
  return at->second;
}

uint32_t Component::classIndex() const {
  if (classIndex_ == 0) classIndex_ = ComponentClassIndex(typeid(*this));
  return classIndex_;
}

}  // namespace qm
