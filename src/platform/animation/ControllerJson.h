// Helpers for reading controller files: typed access to JSON values that reports
// where in the file a value is wrong. Internal to the animation readers.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace qm::controller_json {

using Json = nlohmann::json;

// Thrown by the readers; the message says where and what.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what);

// A number as a person would write it ("0.3", not "0.300000").
std::string Number(float value);

// Names in messages: `states[2] "Walk"`.
std::string Item(const std::string& where, const char* list, size_t index, const std::string& name = {});

const Json& Member(const Json& object, const char* key, const std::string& where);  // required
const Json* OptionalMember(const Json& object, const char* key);
const Json& ObjectAt(const Json& value, const std::string& where);
const Json& ArrayAt(const Json& value, const std::string& where);
float FloatAt(const Json& value, const std::string& where);  // finite
int IntAt(const Json& value, const std::string& where);      // a whole number in int range
bool BoolAt(const Json& value, const std::string& where);
std::string StringAt(const Json& value, const std::string& where);

// Keys a reader does not know are most likely typos: they are reported, not fatal.
void WarnUnknownKeys(const Json& object, std::initializer_list<const char*> known, const std::string& source,
                     const std::string& where);

AnimationClip ReadClip(const Json& clip, const std::string& source, const std::string& where);

}  // namespace qm::controller_json
