// DesignFileReader: reads a level design file (a .NET binary-serialised List<LevelClass>)
// strictly. It builds only the records of a level table, checks every length and count
// against the bytes that are there, and refuses anything else with one message that says
// what is wrong and at which byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "levels/LevelDesignData.h"

namespace qm {

struct DesignFileError {
  std::size_t offset = 0;  // where in the file the problem was found
  std::string what;

  // "<what> at byte <offset> (0x<hex>)"
  std::string Message() const;
};

// On success fills `out` and returns nothing; on failure returns the reason and leaves
// `out` as it was. Objects referenced twice become equal copies; the library names and the
// assembly named inside the list's type are not checked, so files of any build are read.
std::optional<DesignFileError> ReadDesignFile(std::span<const std::uint8_t> bytes, LevelDesignData& out);

}  // namespace qm
