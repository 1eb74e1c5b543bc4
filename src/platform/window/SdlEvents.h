// SdlEvents: the thin layer between SDL's event queue and the InputMapper: one SDL event
// becomes one DesktopEvent, or nothing for events the game does not hear.
#pragma once

#include <optional>

#include "platform/window/InputMapper.h"

union SDL_Event;
struct SDL_Window;

namespace qm {

// `window` is the game's window: asked for its size when it was resized; its closing is a
// quit (another window's is not).
std::optional<DesktopEvent> ToDesktopEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace qm
