/*
 * Parses a JSON file and copies its values into a struct key by key, gathering the problems so
 * that Report can log them together. TunableFileRead parses first; the reader's methods then note
 * each key they are asked for in known_, which is why CheckUnknownKeys has to come after the last
 * of them.
 */
#include "platform/base/TunableFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"

namespace qm {

// Keeps pointers to its arguments, and known_ holds views of the key names, so all of these must
// outlive the reader.
TunableReader::TunableReader(JsonFields& fields, JsonFields& unknownKeys, const Json& object, std::string path)
    : fields_(&fields), unknownKeys_(&unknownKeys), object_(&object), path_(std::move(path)) {}

void TunableReader::Number(std::string_view key, float& value, float min, float max) {
  known_.push_back(key);
  value = fields_->Number(*object_, key, path_, value, min, max);
}

void TunableReader::Whole(std::string_view key, int& value, int min, int max) {
  known_.push_back(key);
  const std::optional<float> number =
      fields_->OptionalNumber(*object_, key, path_, static_cast<float>(min), static_cast<float>(max));
  if (!number) return;
  // 2.5 floors to 2 and is refused; 3.0 passes, so a decimal point alone does no harm.
  if (*number != std::floor(*number)) {
    fields_->Error(JsonFields::Join(path_, key), "must be a whole number");
    return;
  }
  value = static_cast<int>(*number);
}

void TunableReader::Vector(std::string_view key, Vec3& value, float min, float max) {
  known_.push_back(key);
  const auto found = object_->find(key);
  if (found == object_->end()) return;
  const std::string where = JsonFields::Join(path_, key);
  if (!found->is_array() || found->size() != 3) {
    fields_->Error(where, "needs three numbers [x, y, z]");
    return;
  }
  // Filled as a copy, so a bad third element leaves the whole vector at its default instead of
  // half changed.
  Vec3 read = value;
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> number =
        fields_->ReadNumber((*found)[static_cast<size_t>(i)], JsonFields::Index(where, static_cast<size_t>(i)), min, max);
    if (!number) return;
    read[i] = *number;
  }
  value = read;
}

void TunableReader::Choice(std::string_view key, std::string& value, std::initializer_list<std::string_view> allowed) {
  known_.push_back(key);
  // Returns before the check, so an absent key raises no error even if the default is not among
  // the allowed choices.
  if (object_->find(key) == object_->end()) return;
  const std::string read = fields_->String(*object_, key, path_, value);
  for (std::string_view choice : allowed) {
    if (read == choice) {
      value = read;
      return;
    }
  }
  std::string list;
  for (std::string_view choice : allowed) list += (list.empty() ? "\"" : " or \"") + std::string(choice) + "\"";
  fields_->Error(JsonFields::Join(path_, key), "must be " + list + ", found \"" + read + "\"");
}

// Unknown keys go to a list of their own because Report words them differently: they are ignored,
// while a bad value keeps its default.
void TunableReader::CheckUnknownKeys() { unknownKeys_->OnlyKeys(*object_, path_, known_); }

TunableFileRead::TunableFileRead(const std::filesystem::path& file) : name_(file.string()) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(name_, ": cannot be read; using the defaults");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> problems;
  JsonFields parse(problems);
  std::optional<Json> root = parse.Parse(text.str());
  if (root) parse.IsObject(*root, "");
  // Only the first problem is logged. root_ is not assigned, so root() gives null and
  // LoadTunableFile skips Describe, leaving every default in place.
  if (!problems.empty()) {
    Log::Error(name_, ": ", problems.front(), "; using the defaults");
    return;
  }
  root_ = std::move(*root);
}

bool TunableFileRead::Report() const {
  for (const std::string& error : errors_) Log::Error(name_, ": ", error, "; that value keeps its default");
  for (const std::string& key : unknown_) Log::Error(name_, ": ", key, "; ignored");
  return errors_.empty() && unknown_.empty();
}

}  // namespace qm
