/*
 * Puts raw bytes, counts and strings from a design file into words for error messages. The
 * functions that name a type byte accept any value and fall back on Hex when they have no name for
 * it, so a damaged file can still be described.
 */
#include "levels/designfile/DesignFileText.h"

#include <array>
#include <cstdio>

#include "levels/designfile/DesignFileFormat.h"

namespace qm::design_file {

std::string Hex(unsigned value) {
  // Holds "0x", up to five digits and the terminator; snprintf cuts off anything longer.
  char text[8];
  std::snprintf(text, sizeof text, "0x%02x", value);
  return text;
}

std::string RecordName(std::uint8_t type) {
  // The position is the record byte, so the order matters. The empty names at 18 to 20 keep
  // MethodCall at 21, and are reported like values past the end.
  static constexpr std::array<std::string_view, 23> kNames{
      "SerializedStreamHeader", "ClassWithId", "SystemClassWithMembers", "ClassWithMembers",
      "SystemClassWithMembersAndTypes", "ClassWithMembersAndTypes", "BinaryObjectString", "BinaryArray",
      "MemberPrimitiveTyped", "MemberReference", "ObjectNull", "MessageEnd", "BinaryLibrary",
      "ObjectNullMultiple256", "ObjectNullMultiple", "ArraySinglePrimitive", "ArraySingleObject",
      "ArraySingleString", "", "", "", "MethodCall", "MethodReturn"};
  const std::string_view name = type < kNames.size() ? kNames[type] : std::string_view{};
  return "record " + Hex(type) + (name.empty() ? std::string(" (not a record kind)") : " (" + std::string(name) + ")");
}

std::string TypeName(std::uint8_t type) {
  static constexpr std::array<std::string_view, 8> kNames{"Primitive", "String", "Object", "SystemClass",
                                                          "Class", "ObjectArray", "StringArray", "PrimitiveArray"};
  return type < kNames.size() ? std::string(kNames[type]) : "unknown type " + Hex(type);
}

std::string PrimitiveName(std::uint8_t type) {
  if (type == static_cast<std::uint8_t>(PrimitiveType::Boolean)) return "Boolean";
  if (type == static_cast<std::uint8_t>(PrimitiveType::Int32)) return "Int32";
  return "primitive " + Hex(type);
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 60;
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    // Without the cast a byte such as 0xe9 could be negative where char is signed, and would be
    // widened to a long run of f digits when printed.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      shown += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    }
  }
  // The limit counts input bytes, not escaped output: 60 bytes are shown whole, 61 as the first 60
  // and the dots.
  if (text.size() > kShown) shown += "...";
  return shown + "\"";
}

std::string Count(std::size_t count, const char* thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace qm::design_file
