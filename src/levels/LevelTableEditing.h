// LevelTableEditing: the designers' insert and delete of one level at a chosen position.
// An index outside the table is the tool's mistake and changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "levels/LevelClass.h"

namespace qm {

// Inserts a new default level at `selectionIndex` (0 to count; count appends).
bool InsertLevel(std::vector<LevelClass>& levels, std::int64_t selectionIndex);

// Removes the level at `selectionIndex` (0 to count - 1).
bool DeleteLevel(std::vector<LevelClass>& levels, std::int64_t selectionIndex);

}  // namespace qm
