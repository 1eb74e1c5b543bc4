// JsonFields: reads the audio data files (sound recipes, the mixer) field by field and
// collects every problem with the path of the field ("layers[2].envelope.attack: ..."), so a
// designer sees all mistakes of a file at once. Unknown keys are reported too: a misspelt
// field would otherwise be ignored without a word.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm {

class JsonFields {
 public:
  using Json = nlohmann::json;

  explicit JsonFields(std::vector<std::string>& errors) : errors_(&errors) {}

  // The whole text as JSON, or nothing (and an error) when it does not parse.
  std::optional<Json> Parse(std::string_view text);

  void Error(const std::string& path, const std::string& message);
  bool ok() const { return errors_->empty(); }

  bool IsObject(const Json& value, const std::string& path);
  bool IsArray(const Json& value, const std::string& path, size_t maxSize);
  // Keys starting with "comment" are notes for people and always allowed.
  void OnlyKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> known);
  void OnlyKeys(const Json& object, const std::string& path, const std::vector<std::string_view>& known);

  float Number(const Json& object, std::string_view key, const std::string& path, float fallback, float min,
               float max);
  std::optional<float> OptionalNumber(const Json& object, std::string_view key, const std::string& path, float min,
                                      float max);
  float RequiredNumber(const Json& object, std::string_view key, const std::string& path, float min, float max);
  std::string String(const Json& object, std::string_view key, const std::string& path, std::string fallback);
  std::string RequiredString(const Json& object, std::string_view key, const std::string& path);
  bool Bool(const Json& object, std::string_view key, const std::string& path, bool fallback);
  // One value (a list's element, say) as a number within [min, max].
  std::optional<float> ReadNumber(const Json& value, const std::string& path, float min, float max);

  // Notes for people ("comment", "comment 2") may sit beside any field.
  static bool IsComment(std::string_view key) { return key.rfind("comment", 0) == 0; }
  static std::string Join(const std::string& path, std::string_view key);
  static std::string Index(const std::string& path, size_t index);

 private:
  std::vector<std::string>* errors_;
};

}  // namespace qm
