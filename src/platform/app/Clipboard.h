// Clipboard: the desktop's clipboard, reached through SDL while the game's window is open
// (SDL owns the connection to the desktop). With SDL's headless driver there is no desktop
// clipboard; SDL then keeps the text for this run only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Clipboard {
 public:
  // Whether a window is open to reach the clipboard through.
  static bool available();
  // False (logged) without a window or when the desktop refuses.
  static bool SetText(std::string_view text);
  static std::optional<std::string> GetText();
};

}  // namespace qm
