// ComponentCast: "is this component a T, and where is its T part" without a dynamic_cast
// on every look-up. Each component class gets a small dense number the first time it is
// seen; per wanted type T a table by that number remembers the answer of the one
// dynamic_cast made for it (the offset of the T part, or no). GetComponent, raycasts and
// pointer events ask many times a frame; the answer for a class never changes.
// The game runs its objects on one thread, so the tables are not locked.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

template <typename T>
T* ComponentAs(Component* component) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<Plain, Component>) {
    return component;
  } else {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr std::ptrdiff_t kNot = std::numeric_limits<std::ptrdiff_t>::max();
    static std::vector<std::ptrdiff_t> offsets;  // by class index
    const uint32_t index = component->classIndex();
    if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[index];
    if (offset == kUnknown) {
      Plain* found = dynamic_cast<Plain*>(component);
      offset = found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component) : kNot;
    }
    if (offset == kNot) return nullptr;
    return reinterpret_cast<Plain*>(reinterpret_cast<char*>(component) + offset);
  }
}

template <typename T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<T>(const_cast<Component*>(component));
}

}  // namespace qm
