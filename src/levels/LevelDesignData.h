// LevelDesignData: the level table as the design file stores it - the levels plus the two
// details of the .NET list that holds them (its backing array length and its change
// counter), kept so that a file read and written again comes out byte for byte the same.
#pragma once

#include <cstdint>
#include <vector>

#include "levels/LevelClass.h"

namespace qm {

struct LevelDesignData {
  std::vector<LevelClass> levels;
  // Length of the list's backing array; the slots past the levels are empty. A value below
  // the level count is raised to it when written.
  std::int32_t capacity = 0;
  // The list's modification counter; the game gives it no meaning.
  std::int32_t version = 0;

  // The shape a newly built list has: sized for its levels, then filled one by one, as the
  // reference files of designed tables show (capacity = version = count).
  static LevelDesignData NewList(std::vector<LevelClass> levels);

  friend bool operator==(const LevelDesignData&, const LevelDesignData&) = default;
};

}  // namespace qm
