/*
 * Moves text to and from the desktop clipboard through SDL, giving up early with false or no value
 * while SDL's video subsystem is not initialised.
 */
#include "platform/app/Clipboard.h"

#include <SDL.h>

#include "platform/base/Log.h"

namespace qm {

bool Clipboard::available() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool Clipboard::SetText(std::string_view text) {
  if (!available()) return false;
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    Log::Warning("clipboard: the desktop refused the text (", SDL_GetError(), ")");
    return false;
  }
  return true;
}

std::optional<std::string> Clipboard::GetText() {
  if (!available()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  // SDL allocated this buffer, so the text is copied before SDL_free releases it.
  std::string copy(text);
  SDL_free(text);
  return copy;
}

}  // namespace qm
