// TextFormat: how numbers and names enter translated texts. Placeholders ("NNNN", "XXXX",
// "SSSS") are replaced as plain text, every occurrence; composite formats ("{0}",
// "{1:00}", "{{" for a brace) take numbered arguments. Numbers are written the same way in
// every language (invariant: "12", "1.28", never "1,28").
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

std::string ReplaceAll(std::string_view text, std::string_view placeholder, std::string_view value);
// Each pair in order, every later replacement working on the result of the earlier ones.
std::string ReplacePlaceholders(std::string_view text,
                                std::span<const std::pair<std::string, std::string>> replacements);

// One argument of a composite format: its text, and its value when it is a number, so
// "{0:00}" and "{0:F2}" can pad or round it.
struct FormatArg {
  FormatArg(std::string_view value) : text(value) {}  // NOLINT: arguments convert silently
  FormatArg(const std::string& value) : text(value) {}  // NOLINT
  FormatArg(const char* value) : text(value) {}          // NOLINT
  template <std::integral T>
  FormatArg(T value) : text(std::to_string(value)), integer(static_cast<long long>(value)) {}  // NOLINT
  FormatArg(double value);                                                                      // NOLINT
  FormatArg(float value);                                                                       // NOLINT

  std::string text;
  std::optional<long long> integer;
  std::optional<double> real;
  bool single = false;  // `real` came from a float: written with a float's digits
};

// "{index[,width][:format]}"; format "0", "00", "0.00" (zero padding, fixed decimals), "D3" or
// "F2". A malformed format or a missing argument is logged and that item is left as written.
std::string FormatText(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::vector<FormatArg> list{FormatArg(args)...};
  return FormatText(format, list);
}

// A number in fixed-point notation as the runtime the game's data came from writes it: a
// float is first rounded to 7 significant digits (a double to 15), then to `decimals`
// places, halves away from zero, so 0.005f with two decimals is "0.01" as on the device.
// A value that rounds to zero has no sign ("0.00", never "-0.00"). `minIntegerDigits`
// pads the whole part with zeros; `groupThousands` writes "1,234.50" (the "n2" format).
std::string FixedPoint(float value, int decimals, int minIntegerDigits = 1, bool groupThousands = false);
std::string FixedPoint(double value, int decimals, int minIntegerDigits = 1, bool groupThousands = false);

// Invariant decimal text of a number: the shortest form that reads back as the same value
// (a float 0.1 is "0.1", not the digits of its nearest double).
std::string InvariantNumber(double value);
std::string InvariantNumber(float value);

}  // namespace qm
