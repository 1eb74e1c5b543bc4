/*
 * Turns version texts into lists of numbers and orders them. Parse cuts the text at its dots and
 * hands each piece to Component, and one bad piece rejects the whole text. IsNewerVersion parses
 * both sides and compares only when both succeed, so a caller can tell "not newer" from "cannot
 * say".
 */
#include "services/version/VersionNumber.h"

#include <charconv>

namespace qm {
namespace {

constexpr size_t kMinComponents = 2;
constexpr size_t kMaxComponents = 4;

std::optional<long long> Component(std::string_view digits) {
  // Catches the empty pieces that "", "1." and "1..2" leave.
  if (digits.empty()) return std::nullopt;
  // Needed before from_chars, which would take a leading minus sign.
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  long long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;  // too large
  return value;
}

}  // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  VersionNumber version;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    std::optional<long long> value = Component(part);
    // The count is tested before the push, so a fourth number is accepted and a fifth ends the
    // parse.
    if (!value || version.components.size() == kMaxComponents) return std::nullopt;
    version.components.push_back(*value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (version.components.size() < kMinComponents) return std::nullopt;
  return version;
}

std::string VersionNumber::ToString() const {
  std::string text;
  for (size_t i = 0; i < components.size(); ++i) text += (i ? "." : "") + std::to_string(components[i]);
  return text;
}

std::strong_ordering VersionNumber::operator<=>(const VersionNumber& other) const {
  const size_t shared = std::min(components.size(), other.components.size());
  // Compares numbers, not characters: 1.10 is above 1.9 because 10 > 9. The first difference
  // decides.
  for (size_t i = 0; i < shared; ++i)
    if (auto order = components[i] <=> other.components[i]; order != 0) return order;
  return components.size() <=> other.components.size();  // the missing component is lower
}

std::optional<bool> IsNewerVersion(std::string_view latest, std::string_view current) {
  const std::optional<VersionNumber> newest = VersionNumber::Parse(latest);
  const std::optional<VersionNumber> own = VersionNumber::Parse(current);
  if (!newest || !own) return std::nullopt;
  return *newest > *own;
}

}  // namespace qm
