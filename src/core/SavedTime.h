// SavedTime: how a time is kept in the saved state. The text is the decimal form of a
// signed 64-bit binary date: bits 0-61 count 100 ns ticks since 0001-01-01, bits 62-63
// hold the kind (0 unspecified, 1 UTC, 2 or 3 local). The game writes local times as
// kind 2 holding UTC ticks, and reads the text back through a double, as every build of
// the game has, so a read-back time may be up to about 0.1 ms earlier than the saved one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/LocalTime.h"

namespace qm {

class SavedTime {
 public:
  // The binary date of a local time: its UTC ticks with the local kind.
  static std::int64_t ToBinary(LocalTime time);
  // The moment a binary date names; empty when it lies outside years 1 to 9999.
  static std::optional<LocalTime> FromBinary(std::int64_t binary);

  static std::string Encode(LocalTime time);
  // Parses the text as a double, truncates it and decodes it. Empty for text that is not
  // a finite number in the 64-bit range, or a date outside years 1 to 9999.
  static std::optional<LocalTime> Decode(std::string_view text);
};

}  // namespace qm
