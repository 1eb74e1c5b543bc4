// DesignFileWriter: turns a level table into the bytes of a level design file, laid out
// record for record as the game's .NET tools lay out a List<LevelClass>, so the files stay
// interchangeable with theirs.
#pragma once

#include <cstdint>
#include <vector>

#include "levels/LevelDesignData.h"

namespace qm {

// Every level and every entry becomes an object of its own: the table holds values, so
// nothing in it is shared and no object is referenced twice.
std::vector<std::uint8_t> WriteDesignFile(const LevelDesignData& data);

}  // namespace qm
