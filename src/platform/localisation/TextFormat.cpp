/*
 * Turns arguments into text and puts them into format strings. FormatText walks the format once,
 * ParseItem splits each braced item, ApplySpec writes the argument by its spec and Align pads the
 * result. Decimal output goes through FixedWithSignificance, which rounds to the type's
 * significant digits, and then FixedFromDigits, which rounds to the wanted places on the digit
 * string. ReplaceAll and ReplacePlaceholders are a separate path that knows nothing of braces.
 */
#include "platform/localisation/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/base/Log.h"

namespace qm {
namespace {

// formatSpec is a view into the format string, so an Item must not outlive that string.
struct Item {
  size_t index = 0;
  int width = 0;  // negative: left-aligned
  std::string_view formatSpec;
};

// Succeeds only when the whole text is one number: "12a", " 5", "+5" and values too big for long
// long fail. `out` may have been changed even on failure, as "12a" stores 12.
bool ParseNumber(std::string_view text, long long& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// The colon is cut off first, so a comma inside the spec is not taken for a width. "1,-5:00" gives
// index 1, width -5 and spec "00".
std::optional<Item> ParseItem(std::string_view item) {
  Item parsed;
  const size_t colon = item.find(':');
  if (colon != std::string_view::npos) parsed.formatSpec = item.substr(colon + 1);
  std::string_view head = item.substr(0, colon);
  const size_t comma = head.find(',');
  long long index = 0;
  if (!ParseNumber(head.substr(0, comma), index) || index < 0 || index > 1000) return std::nullopt;
  parsed.index = static_cast<size_t>(index);
  if (comma != std::string_view::npos) {
    long long width = 0;
    if (!ParseNumber(head.substr(comma + 1), width) || width < -1000 || width > 1000) return std::nullopt;
    parsed.width = static_cast<int>(width);
  }
  return parsed;
}

// Fixed-point text of a number from decimal digits: `digits` (significant, most first)
// stand for 0.digits x 10^(exponent + 1); rounds to `decimals` places, halves away from zero.
std::string FixedFromDigits(bool negative, std::string digits, int exponent, int decimals, int minIntegerDigits,
                            bool groupThousands) {
  // 12.345 to two places arrives as "1234500" with exponent 1, so keep is 4; the fifth digit is
  // '5', and "1234" becomes "1235", read as 12.35.
  const int keep = exponent + 1 + decimals;  // digits that stay
  // The value is below a tenth of the last place and cannot round up: 0.0004 to two places has
  // exponent -4 and keep -1. A keep of 0 goes on to the next branch, since 0.005 must still become
  // 0.01.
  if (keep < 0) {
    digits = "0";
    exponent = 0;
  } else if (keep < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      int at = keep - 1;
      // Carries through trailing nines. 9.996 to two places keeps "999", which turns into "000";
      // the inserted '1' and the raised exponent then give 10.00.
      for (; at >= 0 && digits[static_cast<size_t>(at)] == '9'; --at) digits[static_cast<size_t>(at)] = '0';
      if (at >= 0) {
        ++digits[static_cast<size_t>(at)];
      } else {
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
  }
  // The digit at place p (p = exponent for the first digit, counting down) or '0'.
  const auto digitAt = [&](int place) {
    const int index = exponent - place;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
  };
  std::string whole;
  // Starting at the higher of the two places pads with leading zeros and still writes a 0 for
  // values below one.
  for (int place = std::max(exponent, minIntegerDigits - 1); place >= 0; --place) whole += digitAt(place);
  if (whole.empty()) whole = "0";
  // Commas go in from the right so that the positions still to come do not shift: 1234567 becomes
  // 1234,567 and then 1,234,567.
  if (groupThousands)
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
  std::string fraction;
  for (int place = -1; place >= -decimals; --place) fraction += digitAt(place);
  // Tested on the rounded digits, not on the value, so -0.001 to two places loses its sign.
  const bool zero = (whole + fraction).find_first_not_of("0,") == std::string::npos;
  return (negative && !zero ? "-" : "") + whole + (decimals > 0 ? "." + fraction : "");
}

std::string FixedWithSignificance(double value, int significant, int decimals, int minIntegerDigits,
                                  bool groupThousands) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  decimals = std::clamp(decimals, 0, 99);
  minIntegerDigits = std::clamp(minIntegerDigits, 1, 99);
  char text[64];  // "d.dddddde+XX"
  // One digit stands before the point, hence significant - 1. This first rounding matters: 0.005f
  // is slightly below 0.005 as a double, but seven digits print it as 5.000000e-03, so the second
  // rounding sees a 5.
  std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
  std::string digits;
  const char* at = text;
  for (; *at && *at != 'e'; ++at)
    if (*at != '.') digits += *at;
  const int exponent = *at == 'e' ? std::atoi(at + 1) : 0;
  // The digits come from the absolute value, so the sign is handed over separately.
  return FixedFromDigits(std::signbit(value), digits, exponent, decimals, minIntegerDigits, groupThousands);
}

// Narrowing back to float restores the exact argument, because `real` was widened from one, and
// selects the 7-digit overload.
std::string Fixed(const FormatArg& arg, double value, int decimals, int minIntegerDigits) {
  return arg.single ? FixedPoint(static_cast<float>(value), decimals, minIntegerDigits)
                    : FixedPoint(value, decimals, minIntegerDigits);
}

std::optional<double> NumberOf(const FormatArg& arg) {
  if (arg.integer) return static_cast<double>(*arg.integer);
  return arg.real;
}

// `digits` does not count the sign: -5 with 2 digits is "-05". Negating as unsigned keeps the
// smallest long long from overflowing.
std::string ZeroPadInteger(long long value, int digits) {
  std::string text = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

// Custom numeric formats made only of zeros and one point: "00", "0.0".
bool IsZeroPattern(std::string_view formatSpec) {
  if (formatSpec.empty() || formatSpec.find_first_not_of("0.") != std::string_view::npos) return false;
  const size_t point = formatSpec.find('.');
  // Refuses a second point or a leading one. "0." passes and counts as no decimals.
  return point == formatSpec.rfind('.') && point != 0;
}

// Text arguments ignore their spec, and a number whose spec matches no supported form is written
// as its plain text.
std::string ApplySpec(const FormatArg& arg, std::string_view formatSpec) {
  if (formatSpec.empty()) return arg.text;
  const std::optional<double> number = NumberOf(arg);
  if (!number) return arg.text;
  const char kind = formatSpec[0];
  // Stays -1 for a bare letter: "D" then pads nothing and "F" gets two decimals.
  long long digits = -1;
  if ((kind == 'D' || kind == 'd' || kind == 'F' || kind == 'f') &&
      (formatSpec.size() == 1 || (ParseNumber(formatSpec.substr(1), digits) && digits >= 0 && digits <= 99))) {
    if (kind == 'D' || kind == 'd') return arg.integer ? ZeroPadInteger(*arg.integer, static_cast<int>(digits)) : arg.text;
    return Fixed(arg, *number, digits < 0 ? 2 : static_cast<int>(digits), 1);
  }
  if (IsZeroPattern(formatSpec) && formatSpec.size() <= 64) {
    const size_t point = formatSpec.find('.');
    const int integerDigits = static_cast<int>(point == std::string_view::npos ? formatSpec.size() : point);
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(formatSpec.size() - point - 1);
    // Whole numbers skip the conversion to double, which would lose digits past the fifteenth.
    if (decimals == 0 && arg.integer) return ZeroPadInteger(*arg.integer, integerDigits);
    return Fixed(arg, *number, decimals, integerDigits);
  }
  return arg.text;
}

// Pads but never cuts: text already at or over the width is returned unchanged.
std::string Align(std::string text, int width) {
  const size_t wanted = static_cast<size_t>(std::abs(width));
  if (text.size() >= wanted) return text;
  const std::string padding(wanted - text.size(), ' ');
  return width < 0 ? text + padding : padding + text;
}

// Keyed by the format alone, so a text formatted every frame logs one line, and a different
// problem in the same format is not logged later.
void WarnOnce(std::string_view format, const std::string& problem) {
  static std::set<std::string, std::less<>> warned;
  if (!warned.insert(std::string(format)).second) return;
  Log::Warning("text format \"", format, "\": ", problem, "; left as written");
}

}  // namespace

FormatArg::FormatArg(double value) : text(InvariantNumber(value)), real(value) {}
FormatArg::FormatArg(float value) : text(InvariantNumber(value)), real(value), single(true) {}

std::string FixedPoint(float value, int decimals, int minIntegerDigits, bool groupThousands) {
  return FixedWithSignificance(value, 7, decimals, minIntegerDigits, groupThousands);
}

std::string FixedPoint(double value, int decimals, int minIntegerDigits, bool groupThousands) {
  return FixedWithSignificance(value, 15, decimals, minIntegerDigits, groupThousands);
}

namespace {

template <typename Real>
std::string ShortestText(Real value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::string InvariantNumber(double value) { return ShortestText(value); }
std::string InvariantNumber(float value) { return ShortestText(value); }

std::string ReplaceAll(std::string_view text, std::string_view placeholder, std::string_view value) {
  std::string out;
  // An empty placeholder would match at every position without moving `at` forward, and the loop
  // would never end.
  if (placeholder.empty()) return std::string(text);
  size_t at = 0;
  for (size_t found = text.find(placeholder); found != std::string_view::npos;
       found = text.find(placeholder, at)) {
    out.append(text.substr(at, found - at));
    out.append(value);
    // The search goes on in the source text behind the match, so a value that contains its own
    // placeholder is not replaced again.
    at = found + placeholder.size();
  }
  out.append(text.substr(at));
  return out;
}

std::string ReplacePlaceholders(std::string_view text,
                                std::span<const std::pair<std::string, std::string>> replacements) {
  std::string out(text);
  for (const auto& [placeholder, value] : replacements) out = ReplaceAll(out, placeholder, value);
  return out;
}

std::string FormatText(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Doubled braces must be handled before single ones: "{{0}}" becomes the plain text "{0}" and
    // uses no argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      if (c == '}') WarnOnce(format, "a lone \"}\"");
      out += c;
      ++i;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      WarnOnce(format, "a \"{\" that is never closed");
      out.append(format.substr(i));
      break;
    }
    const std::string_view whole = format.substr(i, close - i + 1);
    const std::optional<Item> item = ParseItem(format.substr(i + 1, close - i - 1));
    if (!item) {
      WarnOnce(format, "\"" + std::string(whole) + "\" is not a numbered argument");
      out.append(whole);
    } else if (item->index >= args.size()) {
      WarnOnce(format, "argument " + std::to_string(item->index) + " was not given");
      out.append(whole);
    } else {
      // The spec applies before the padding: 7 in "{0,5:00}" becomes "07" and then three spaces
      // and "07".
      out += Align(ApplySpec(args[item->index], item->formatSpec), item->width);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace qm
