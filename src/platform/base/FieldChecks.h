// FieldChecks: the one place where run parameters are read from text and checked, whether
// they come from the command line or from a recording a person may have edited, so both
// refuse the same values: no NaN or infinity, nothing out of range, nothing that overflows
// or wraps to another sign, no trailing junk.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class FieldChecks {
 public:
  template <typename T>
  struct Range {
    T min;
    T max;
  };

  // Seconds per fixed frame.
  static constexpr Range<double> kFixedFrameTime{0.0001, 1.0};
  // How long one recorded frame lasted.
  static constexpr Range<double> kFrameLength{0.0, 1.0};
  // Seeds are reported as signed 64-bit numbers, so they stay below 2^63.
  static constexpr Range<long long> kSeed{0, std::numeric_limits<long long>::max()};
  static constexpr Range<long long> kFrames{1, 1000000000};

  // A decimal number (as "0.25", "1e-3") within `range`; otherwise nullopt and `error` says why.
  static std::optional<double> Real(std::string_view text, Range<double> range, std::string& error);
  // A decimal integer (digits, with a leading "-" only when the range allows it) within `range`.
  static std::optional<long long> Integer(std::string_view text, Range<long long> range, std::string& error);

  // "" when `text` passes, else why not: for command-line validators.
  static std::string RealProblem(std::string_view text, Range<double> range);
  static std::string IntegerProblem(std::string_view text, Range<long long> range);
};

}  // namespace qm
