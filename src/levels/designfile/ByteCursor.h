// ByteCursor: bounded little-endian reading of a byte buffer. Every read checks what is
// left first and fails with the offset where the bytes ran out, so a lying length can
// never read past the end or make anyone allocate for bytes that are not there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "levels/designfile/DesignFileReader.h"

namespace qm {

// Thrown inside the reader only; the public entry point turns it into a DesignFileError.
struct DesignFileFailure {
  DesignFileError error;
};

[[noreturn]] inline void FailAt(std::size_t offset, std::string what) {
  throw DesignFileFailure{DesignFileError{offset, std::move(what)}};
}

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Left() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }
  std::uint8_t Peek() const {
    Need(1);
    return bytes_[offset_];
  }

  std::uint8_t Byte() {
    Need(1);
    return bytes_[offset_++];
  }
  std::int32_t Int32() {
    Need(4);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[offset_ + i]) << (8 * i);
    offset_ += 4;
    return static_cast<std::int32_t>(bits);
  }
  // A length-prefixed string: its byte count in up to five 7-bit groups, then the bytes.
  std::string_view String() {
    const std::size_t start = offset_;
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
      if (group == 5) FailAt(start, "string length takes more than 5 bytes");
      const std::uint8_t byte = Byte();
      length |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * group);
      if (!(byte & 0x80)) break;
    }
    if (length > 0x7fffffff) FailAt(start, "string length " + std::to_string(length) + " is beyond any 32-bit length");
    if (length > Left())
      FailAt(start, "string of " + std::to_string(length) + " bytes runs past the end of the file (" +
                        std::to_string(Left()) + " left)");
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + offset_), static_cast<std::size_t>(length));
    offset_ += static_cast<std::size_t>(length);
    return text;
  }

 private:
  void Need(std::size_t count) const {
    if (Left() < count) [[unlikely]]
      RanOut(count);
  }
  [[noreturn, gnu::noinline, gnu::cold]] void RanOut(std::size_t count) const {
    FailAt(offset_, "the file ends early: " + std::to_string(count) + " more byte" + (count == 1 ? "" : "s") +
                        " needed, " + std::to_string(Left()) + " left");
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace qm
