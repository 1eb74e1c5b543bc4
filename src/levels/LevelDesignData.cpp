/*
 * Wraps a plain list of levels as design data with matching list details: three levels give
 * capacity 3 and version 3.
 */
#include "levels/LevelDesignData.h"

#include <utility>

namespace qm {

LevelDesignData LevelDesignData::NewList(std::vector<LevelClass> levels) {
  LevelDesignData data;
  // The count must be taken before the move below empties the parameter.
  data.capacity = static_cast<std::int32_t>(levels.size());
  data.version = data.capacity;
  data.levels = std::move(levels);
  return data;
}

}  // namespace qm
