// DesignFileText: how the design-file reader names what it found in its messages -
// record kinds, member types, counts, and names from the file shown safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qm::design_file {

std::string Hex(unsigned value);                          // "0x0a"
std::string RecordName(std::uint8_t type);                // "record 0x0a (ObjectNull)"
std::string TypeName(std::uint8_t type);                  // "Class"
std::string PrimitiveName(std::uint8_t type);             // "Int32"
std::string Quoted(std::string_view text);                // quoted, cut short, unprintable bytes escaped
std::string Count(std::size_t count, const char* thing);  // "1 slot", "2 slots"

}  // namespace qm::design_file
