// SavedTime: the binary date format of saved times, bit for bit.
#include "core/SavedTime.h"

#include <charconv>
#include <cmath>

namespace qm {
namespace {

constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kLocalBit = 0x8000'0000'0000'0000;
constexpr std::uint64_t kUtcBit = 0x4000'0000'0000'0000;
// 2^62: a local date whose UTC ticks fall before year 1 is stored wrapped below this.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;

// The UTC ticks held by a local-kind binary date; the last day below the ceiling stands
// for the day before 0001-01-01 (a local time near year 1 east of Greenwich).
std::int64_t LocalKindUtcTicks(std::uint64_t bits) {
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > kTicksCeiling - LocalTime::kTicksPerDay) ticks -= kTicksCeiling;
  return ticks;
}

std::optional<LocalTime> FromLocalKind(std::uint64_t bits) {
  const LocalTime time = LocalTime::FromUtcTicks(LocalKindUtcTicks(bits));
  const std::int64_t localTicks = time.LocalTicks();
  if (localTicks < 0 || localTicks > LocalTime::kMaxTicks) return std::nullopt;
  return time;
}

std::string_view TrimSpaces(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// The text as a double truncated to 64 bits; empty unless the whole text is a finite
// number inside the 64-bit range.
std::optional<std::int64_t> ParseTruncated(std::string_view text) {
  text = TrimSpaces(text);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr double kTwoTo63 = 9'223'372'036'854'775'808.0;
  if (!std::isfinite(value) || value < -kTwoTo63 || value >= kTwoTo63) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::int64_t SavedTime::ToBinary(LocalTime time) {
  std::int64_t ticks = time.UtcTicks();
  if (ticks < 0) ticks += kTicksCeiling;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalBit);
}

std::optional<LocalTime> SavedTime::FromBinary(std::int64_t binary) {
  const auto bits = static_cast<std::uint64_t>(binary);
  if (bits & kLocalBit) return FromLocalKind(bits);
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > LocalTime::kMaxTicks) return std::nullopt;
  if (bits & kUtcBit) return LocalTime::FromUtcTicks(ticks);
  return LocalTime::FromLocalTicks(ticks);  // unspecified: taken as a local reading
}

std::string SavedTime::Encode(LocalTime time) { return std::to_string(ToBinary(time)); }

std::optional<LocalTime> SavedTime::Decode(std::string_view text) {
  const std::optional<std::int64_t> binary = ParseTruncated(text);
  if (!binary) return std::nullopt;
  return FromBinary(*binary);
}

}  // namespace qm
