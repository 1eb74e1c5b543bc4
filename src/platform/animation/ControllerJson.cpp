/*
 * Turns untyped JSON values into checked C++ values and builds the messages for those that do not
 * fit. Callers pass along a "where" text that grows with the nesting, and every check ends in
 * Fail, which throws ReadError, so a value that is returned has passed its check. Unknown keys are
 * the exception: they are logged and reading goes on.
 */
#include "platform/animation/ControllerJson.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "platform/base/Log.h"

namespace qm::controller_json {

void Fail(const std::string& where, const std::string& what) {
  throw ReadError(where.empty() ? what : where + ": " + what);
}

std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// An empty list puts the index straight after where: "anyState" with index 1 gives "anyState[1]".
std::string Item(const std::string& where, const char* list, size_t index, const std::string& name) {
  std::string item = where.empty() ? list : std::string(list).empty() ? where : where + " " + list;
  item += "[" + std::to_string(index) + "]";
  if (!name.empty()) item += " \"" + name + "\"";
  return item;
}

// The pointer refers into the object, so it lasts only as long as the object does. A key whose
// value is null is still found; the typed reader then refuses the null.
const Json* OptionalMember(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const Json& Member(const Json& object, const char* key, const std::string& where) {
  if (const Json* found = OptionalMember(object, key)) return *found;
  Fail(where, std::string("\"") + key + "\" is missing");
}

const Json& ObjectAt(const Json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, "expected an object, found " + std::string(value.type_name()));
  return value;
}

const Json& ArrayAt(const Json& value, const std::string& where) {
  if (!value.is_array()) Fail(where, "expected an array, found " + std::string(value.type_name()));
  return value;
}

float FloatAt(const Json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, "expected a number, found " + std::string(value.type_name()));
  // Tested as a double, before narrowing: 1e39 would not fit a float, while the 1e30 limit does,
  // so the cast cannot overflow.
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > 1e30) Fail(where, "the number is out of range");
  return static_cast<float>(number);
}

// A number written as 2.0 is stored as floating point and refused, even though its value is whole.
int IntAt(const Json& value, const std::string& where) {
  if (!value.is_number_integer()) Fail(where, "expected a whole number, found " + value.dump());
  // Large unsigned values need their own test, because reading 18446744073709551615 as int64_t
  // would turn it into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) Fail(where, "the number is out of range");
  } else {
    const int64_t number = value.get<int64_t>();
    if (number < INT_MIN || number > INT_MAX) Fail(where, "the number is out of range");
  }
  return value.get<int>();
}

bool BoolAt(const Json& value, const std::string& where) {
  if (!value.is_boolean()) Fail(where, "expected true or false, found " + std::string(value.type_name()));
  return value.get<bool>();
}

std::string StringAt(const Json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected a string, found " + std::string(value.type_name()));
  return value.get<std::string>();
}

void WarnUnknownKeys(const Json& object, std::initializer_list<const char*> known, const std::string& source,
                     const std::string& where) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    const bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
    if (!isKnown)
      Log::Warning("animator controller \"", source, "\": ", where, ": unknown key \"", key, "\" is ignored");
  }
}

}  // namespace qm::controller_json
