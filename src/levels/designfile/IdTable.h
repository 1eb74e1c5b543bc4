// IdTable: values by object id for the design-file reader. The ids a serialiser hands
// out are small and nearly consecutive (negative for values written in place), so those
// live in plain arrays; any other id, which only a hand-made file uses, in a hash map.
// The arrays never grow past a limit set from the file size, so a lying id costs nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qm {

template <typename Value>
class IdTable {
 public:
  explicit IdTable(std::size_t denseLimit = 0) : denseLimit_(denseLimit) {}

  // False when the id already has a value (the table is then unchanged).
  bool Insert(std::int32_t id, const Value& value) {
    if (std::vector<std::optional<Value>>* dense = DenseFor(id)) {
      const std::size_t index = Magnitude(id);
      if (index >= dense->size()) dense->resize(index + 1);
      if ((*dense)[index]) return false;
      (*dense)[index] = value;
      return true;
    }
    return sparse_.emplace(id, value).second;
  }

  const Value* Find(std::int32_t id) const {
    const std::vector<std::optional<Value>>& dense = id >= 0 ? positive_ : negative_;
    const std::size_t index = Magnitude(id);
    if (index <= denseLimit_) return index < dense.size() && dense[index] ? &*dense[index] : nullptr;
    const auto found = sparse_.find(id);
    return found == sparse_.end() ? nullptr : &found->second;
  }

 private:
  static std::size_t Magnitude(std::int32_t id) {
    return id >= 0 ? static_cast<std::size_t>(id) : static_cast<std::size_t>(-static_cast<std::int64_t>(id));
  }
  std::vector<std::optional<Value>>* DenseFor(std::int32_t id) {
    if (Magnitude(id) > denseLimit_) return nullptr;
    return id >= 0 ? &positive_ : &negative_;
  }

  std::size_t denseLimit_;
  std::vector<std::optional<Value>> positive_, negative_;
  std::unordered_map<std::int32_t, Value> sparse_;
};

}  // namespace qm
