// TunableFile: reads a designer's tunables file (one JSON object) into its definition
// struct. The struct holds every default in its member initialisers and names its keys once,
// in a Describe() that both reading and reporting walk:
//
//   struct AircraftTunables {
//     float speed = 1.0f;
//     template <typename Keys> void Describe(Keys& keys) { keys.Number("speed", speed, 0.0f, 100.0f); }
//   };
//
// A key the file leaves out keeps its default. A value that cannot be used (wrong kind, out
// of range), a key nobody reads, a file that cannot be read or parsed: each is logged with
// the file's path (and the key's), and the defaults stand for what could not be read.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/JsonFields.h"
#include "platform/base/Math.h"

namespace qm {

inline constexpr float kAnyNumber = std::numeric_limits<float>::max();

// The keys a Describe() gets while a file is read: each one present replaces its value.
class TunableReader {
 public:
  using Json = JsonFields::Json;

  TunableReader(JsonFields& fields, JsonFields& unknownKeys, const Json& object, std::string path);

  void Number(std::string_view key, float& value, float min = -kAnyNumber, float max = kAnyNumber);
  void Whole(std::string_view key, int& value, int min, int max);
  void Vector(std::string_view key, Vec3& value, float min = -kAnyNumber, float max = kAnyNumber);
  void Choice(std::string_view key, std::string& value, std::initializer_list<std::string_view> allowed);
  // A nested object whose own Describe() names its keys ("camera": {...}).
  template <typename Part>
  void Object(std::string_view key, Part& part) {
    known_.push_back(key);
    const auto found = object_->find(key);
    if (found == object_->end() || !fields_->IsObject(*found, JsonFields::Join(path_, key))) return;
    TunableReader inner(*fields_, *unknownKeys_, *found, JsonFields::Join(path_, key));
    part.Describe(inner);
    inner.CheckUnknownKeys();
  }

  // After Describe(): every key of the object that no Describe() named.
  void CheckUnknownKeys();

 private:
  JsonFields* fields_;
  JsonFields* unknownKeys_;
  const Json* object_;
  std::string path_;
  std::vector<std::string_view> known_;
};

// The keys a Describe() gets for reporting: what the struct holds, as JSON.
class TunableWriter {
 public:
  using Json = JsonFields::Json;

  void Number(std::string_view key, float value, float = 0.0f, float = 0.0f) { values_[std::string(key)] = value; }
  void Whole(std::string_view key, int value, int = 0, int = 0) { values_[std::string(key)] = value; }
  void Vector(std::string_view key, const Vec3& value, float = 0.0f, float = 0.0f) {
    values_[std::string(key)] = Json::array({value.x, value.y, value.z});
  }
  void Choice(std::string_view key, const std::string& value, std::initializer_list<std::string_view> = {}) {
    values_[std::string(key)] = value;
  }
  template <typename Part>
  void Object(std::string_view key, Part part) {
    TunableWriter inner;
    part.Describe(inner);
    values_[std::string(key)] = std::move(inner.values_);
  }

  Json Take() { return std::move(values_); }

 private:
  Json values_ = Json::object();
};

// One file's read: opens and parses it, collects the problems, logs them all in one place.
class TunableFileRead {
 public:
  using Json = JsonFields::Json;

  explicit TunableFileRead(const std::filesystem::path& file);
  TunableFileRead(const TunableFileRead&) = delete;
  TunableFileRead& operator=(const TunableFileRead&) = delete;

  // The file's object, or null when it could not be read (already logged).
  const Json* root() const { return root_.is_object() ? &root_ : nullptr; }
  TunableReader Keys() { return TunableReader(fields_, unknownFields_, root_, ""); }
  // Logs each problem found with the file's path; true when there was none.
  bool Report() const;

 private:
  std::string name_;
  Json root_;
  std::vector<std::string> errors_;
  std::vector<std::string> unknown_;
  JsonFields fields_{errors_};
  JsonFields unknownFields_{unknown_};
};

template <typename Def>
Def LoadTunableFile(const std::filesystem::path& file) {
  Def def;
  TunableFileRead read(file);
  if (read.root()) {
    TunableReader keys = read.Keys();
    def.Describe(keys);
    keys.CheckUnknownKeys();
  }
  read.Report();
  return def;
}

// What a definition holds, key by key (nested objects nested), for tests and diagnostics.
template <typename Def>
JsonFields::Json TunableValues(Def def) {
  TunableWriter writer;
  def.Describe(writer);
  return writer.Take();
}

}  // namespace qm
