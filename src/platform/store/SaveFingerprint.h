// SaveFingerprint: a short fingerprint of a saved state, so that an input recording can
// say which save it started from (a seed and the same input replay the same run only from
// the same save). It hashes every entry of the store's table, ordered by key, read from the
// file without changing it: 16 hexadecimal digits.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qm {

// The fingerprint of the store in `file`; a missing file is an empty save. Null (the reason
// in `error`) when the file cannot be read.
std::optional<std::string> SaveFingerprint(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace qm
