// DefFile: reads a designer file of named numbers (assets/round/scoring.json,
// pacing.json) into a definition struct whose members hold the defaults. A key the file
// leaves out keeps its default; a value of the wrong kind, out of range or, for a whole
// number, with a fraction is logged with the file's path and keeps its default too; a key
// nobody reads is warned about, since a misspelt key would otherwise change nothing unseen.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace qm {

struct DefNumber {
  std::string_view key;
  std::variant<int*, float*> value;  // the default going in, the file's value coming out
  float min;
  float max;
};

void ReadDefFile(const std::filesystem::path& file, std::initializer_list<DefNumber> numbers);

}  // namespace qm
