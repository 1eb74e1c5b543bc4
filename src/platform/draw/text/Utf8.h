// Utf8: decoding and encoding of the text the game shows. Malformed bytes decode as
// U+FFFD, one per bad byte, so a broken translation shows boxes instead of failing.
#pragma once

#include <string>
#include <string_view>

namespace qm {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace qm
