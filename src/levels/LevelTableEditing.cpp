/*
 * Checks the signed index against the table size before forming an iterator, so a false return
 * leaves the vector untouched; only insertion accepts an index equal to the size.
 */
#include "levels/LevelTableEditing.h"

namespace qm {

bool InsertLevel(std::vector<LevelClass>& levels, std::int64_t selectionIndex) {
  if (selectionIndex < 0 || selectionIndex > static_cast<std::int64_t>(levels.size())) return false;
  levels.insert(levels.begin() + selectionIndex, LevelClass{});
  return true;
}

bool DeleteLevel(std::vector<LevelClass>& levels, std::int64_t selectionIndex) {
  if (selectionIndex < 0 || selectionIndex >= static_cast<std::int64_t>(levels.size())) return false;
  levels.erase(levels.begin() + selectionIndex);
  return true;
}

}  // namespace qm
