// VersionNumber: a version text of two to four dot-separated non-negative numbers
// (major.minor[.build[.revision]]) and their order. A missing component is lower than any
// present one, so 1.4 comes before 1.4.0.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct VersionNumber {
  std::vector<long long> components;  // two to four

  // None for anything else: "1", "1.2.3.4.5", "1..2", "1.-2", "v1.2", " 1.2", "1.2 ".
  static std::optional<VersionNumber> Parse(std::string_view text);
  std::string ToString() const;

  std::strong_ordering operator<=>(const VersionNumber& other) const;
  bool operator==(const VersionNumber& other) const = default;
};

// True when `latest` names a newer version than `current`; none when either text does not
// parse.
std::optional<bool> IsNewerVersion(std::string_view latest, std::string_view current);

}  // namespace qm
