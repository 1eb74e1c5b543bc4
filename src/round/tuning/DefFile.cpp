// DefFile: one flat JSON object of numbers, every problem logged with the file's path.
#include "round/tuning/DefFile.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

using Json = JsonFields::Json;

bool Known(std::string_view key, std::initializer_list<DefNumber> numbers) {
  for (const DefNumber& number : numbers)
    if (number.key == key) return true;
  return false;
}

// Each number is handled alone: a bad one records an error and leaves its target untouched, and
// the rest are still read.
void ReadOne(JsonFields& fields, const Json& root, const DefNumber& number) {
  if (float* const* real = std::get_if<float*>(&number.value)) {
    **real = fields.Number(root, number.key, "", **real, number.min, number.max);
    return;
  }
  // The variant has just two alternatives, so once float* is ruled out this std::get cannot throw.
  // The number passes through a float, which holds every whole number exactly only up to
  // 16,777,216.
  int* whole = std::get<int*>(number.value);
  const std::optional<float> read = fields.OptionalNumber(root, number.key, "", number.min, number.max);
  if (!read) return;
  // 2.5 differs from its floor of 2 and is refused; 3.0 equals its floor and passes.
  if (*read != std::floor(*read)) {
    fields.Error(std::string(number.key), "must be a whole number");
    return;
  }
  *whole = static_cast<int>(*read);
}

}  // namespace

void ReadDefFile(const std::filesystem::path& file, std::initializer_list<DefNumber> numbers) {
  const std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(name, ": cannot be read; the built-in values are used");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();

  // fields reports into this list, so the list is declared first and outlives it.
  std::vector<std::string> errors;
  JsonFields fields(errors);
  const std::optional<Json> root = fields.Parse(text.str());
  // Leaving here happens before any number is written, so a malformed file changes none of the
  // defaults.
  if (!root || !fields.IsObject(*root, "")) {
    for (const std::string& error : errors) Log::Error(name, ": ", error, "; the built-in values are used");
    return;
  }
  for (const DefNumber& number : numbers) ReadOne(fields, *root, number);
  for (const auto& [key, value] : root->items())
    if (!JsonFields::IsComment(key) && !Known(key, numbers))
      Log::Warning(name, ": unknown key \"", key, "\" is ignored");
  for (const std::string& error : errors) Log::Error(name, ": ", error, "; that value keeps its default");
}

}  // namespace qm
