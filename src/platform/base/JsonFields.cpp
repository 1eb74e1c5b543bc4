#include "platform/base/JsonFields.h"

#include <cmath>
#include <sstream>

namespace qm {
namespace {

std::string Describe(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

std::optional<JsonFields::Json> JsonFields::Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // nlohmann's message: "[json.exception.parse_error.101] parse error at line 3, column 7: ..."
    std::string what = e.what();
    if (const size_t close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
    Error("", "not valid JSON: " + what);
    return std::nullopt;
  }
}

void JsonFields::Error(const std::string& path, const std::string& message) {
  errors_->push_back(path.empty() ? message : path + ": " + message);
}

bool JsonFields::IsObject(const Json& value, const std::string& path) {
  if (value.is_object()) return true;
  Error(path, std::string("expected an object, found ") + value.type_name());
  return false;
}

bool JsonFields::IsArray(const Json& value, const std::string& path, size_t maxSize) {
  if (!value.is_array()) {
    Error(path, std::string("expected a list, found ") + value.type_name());
    return false;
  }
  if (value.size() > maxSize) {
    Error(path, "at most " + std::to_string(maxSize) + " entries, found " + std::to_string(value.size()));
    return false;
  }
  return true;
}

void JsonFields::OnlyKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) {
  OnlyKeys(object, path, std::vector<std::string_view>(known));
}

void JsonFields::OnlyKeys(const Json& object, const std::string& path, const std::vector<std::string_view>& known) {
  for (const auto& [key, value] : object.items()) {
    if (IsComment(key)) continue;
    bool found = false;
    for (std::string_view k : known) found = found || key == k;
    if (!found) {
      std::string list;
      for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      Error(Join(path, key), "unknown field (known: " + list + ")");
    }
  }
}

std::optional<float> JsonFields::ReadNumber(const Json& value, const std::string& path, float min, float max) {
  if (!value.is_number()) {
    Error(path, std::string("expected a number, found ") + value.type_name());
    return std::nullopt;
  }
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < min || number > max) {
    std::ostringstream out;
    out << "must be between " << Describe(min) << " and " << Describe(max) << ", found " << number;
    Error(path, out.str());
    return std::nullopt;
  }
  return static_cast<float>(number);
}

float JsonFields::Number(const Json& object, std::string_view key, const std::string& path, float fallback,
                         float min, float max) {
  return OptionalNumber(object, key, path, min, max).value_or(fallback);
}

std::optional<float> JsonFields::OptionalNumber(const Json& object, std::string_view key, const std::string& path,
                                                float min, float max) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  return ReadNumber(*found, Join(path, key), min, max);
}

float JsonFields::RequiredNumber(const Json& object, std::string_view key, const std::string& path, float min,
                                 float max) {
  if (object.find(key) == object.end()) {
    Error(Join(path, key), "missing");
    return min;
  }
  return OptionalNumber(object, key, path, min, max).value_or(min);
}

std::string JsonFields::String(const Json& object, std::string_view key, const std::string& path,
                               std::string fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_string()) {
    Error(Join(path, key), std::string("expected text, found ") + found->type_name());
    return fallback;
  }
  return found->get<std::string>();
}

std::string JsonFields::RequiredString(const Json& object, std::string_view key, const std::string& path) {
  if (object.find(key) == object.end()) {
    Error(Join(path, key), "missing");
    return {};
  }
  return String(object, key, path, {});
}

bool JsonFields::Bool(const Json& object, std::string_view key, const std::string& path, bool fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_boolean()) {
    Error(Join(path, key), std::string("expected true or false, found ") + found->type_name());
    return fallback;
  }
  return found->get<bool>();
}

std::string JsonFields::Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string JsonFields::Index(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

}  // namespace qm
