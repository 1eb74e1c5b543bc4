#include "platform/base/FieldChecks.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace qm {
namespace {

template <typename T>
std::string Between(FieldChecks::Range<T> range) {
  std::ostringstream out;
  out << "from " << range.min << " to " << range.max;
  return out.str();
}

}  // namespace

std::optional<double> FieldChecks::Real(std::string_view text, Range<double> range, std::string& error) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
    error = "\"" + std::string(text) + "\" is not a number";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range || !std::isfinite(value) || value < range.min || value > range.max) {
    error = "\"" + std::string(text) + "\" is not " + Between(range);
    return std::nullopt;
  }
  return value;
}

std::optional<long long> FieldChecks::Integer(std::string_view text, Range<long long> range, std::string& error) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
    error = "\"" + std::string(text) + "\" is not a whole number";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range || value < range.min || value > range.max) {
    error = "\"" + std::string(text) + "\" is not " + Between(range);
    return std::nullopt;
  }
  return value;
}

std::string FieldChecks::RealProblem(std::string_view text, Range<double> range) {
  std::string error;
  return Real(text, range, error) ? std::string() : error;
}

std::string FieldChecks::IntegerProblem(std::string_view text, Range<long long> range) {
  std::string error;
  return Integer(text, range, error) ? std::string() : error;
}

}  // namespace qm
