/*
 * Translates one SDL event at a time into the small struct the InputMapper reads, keeping no state
 * between calls. Window::PumpEvents passes on the events it polls, except renderer resets, and
 * maps each result that is not empty. Keyboard keys and controller buttons go through two lookup
 * helpers and come out as the same key events, while the left stick stays an axis value.
 */
#include "platform/window/SdlEvents.h"

#include <SDL.h>

namespace qm {
namespace {

// Named keys are matched by the symbol the layout gives them, and only then are A and D matched by
// place. On a French layout the key in the A position yields the symbol q, falls through the
// switch and still becomes A.
DesktopKey ToDesktopKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_LEFT: return DesktopKey::Left;
    case SDLK_RIGHT: return DesktopKey::Right;
    case SDLK_ESCAPE: return DesktopKey::Escape;
    case SDLK_AC_BACK: return DesktopKey::Escape;
    case SDLK_BACKSPACE: return DesktopKey::Backspace;
    case SDLK_SPACE: return DesktopKey::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return DesktopKey::Enter;
    case SDLK_F11: return DesktopKey::F11;
    case SDLK_UP: return DesktopKey::Up;
    case SDLK_DOWN: return DesktopKey::Down;
    case SDLK_TAB: return DesktopKey::Tab;
    default: break;
  }
  // A and D by position, as players of keyboard games expect on any layout.
  if (key.scancode == SDL_SCANCODE_A) return DesktopKey::A;
  if (key.scancode == SDL_SCANCODE_D) return DesktopKey::D;
  return DesktopKey::Other;
}

// A button without a match becomes Other and still produces an event, unlike an unused axis, which
// is dropped.
DesktopKey ToPadKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return DesktopKey::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return DesktopKey::PadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return DesktopKey::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return DesktopKey::PadDown;
    case SDL_CONTROLLER_BUTTON_A: return DesktopKey::PadA;
    case SDL_CONTROLLER_BUTTON_B: return DesktopKey::PadB;
    case SDL_CONTROLLER_BUTTON_START: return DesktopKey::PadStart;
    case SDL_CONTROLLER_BUTTON_BACK: return DesktopKey::PadBack;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return DesktopKey::ShoulderLeft;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return DesktopKey::ShoulderRight;
    default: return DesktopKey::Other;
  }
}

}  // namespace

// Each case fills only the fields its type uses; the rest keep their defaults, so a controller
// button always has alt and repeat false.
std::optional<DesktopEvent> ToDesktopEvent(const SDL_Event& e, SDL_Window* window) {
  using T = DesktopEvent::Type;
  DesktopEvent out;
  switch (e.type) {
    case SDL_QUIT: out.type = T::Quit; return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // the touch itself arrives too
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
      // SDL numbers the left button 1, so it is moved to 0; the others keep their SDL numbers
      // (middle 2, right 3) and cannot collide with it.
      out.button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button;
      out.position = Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return out;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = T::MouseMove;
      out.position = Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return out;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // the mouse, already handled
      out.type = e.type == SDL_FINGERDOWN ? T::FingerDown : e.type == SDL_FINGERUP ? T::FingerUp : T::FingerMove;
      out.finger = static_cast<int64_t>(e.tfinger.fingerId);
      // SDL already gives finger positions as fractions of the window, so they are not in points
      // as the mouse's are.
      out.position = Vec2(e.tfinger.x, e.tfinger.y);
      return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
      out.key = ToDesktopKey(e.key.keysym);
      out.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      out.repeat = e.key.repeat != 0;
      return out;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? T::KeyDown : T::KeyUp;
      out.key = ToPadKey(e.cbutton.button);
      return out;
    case SDL_CONTROLLERAXISMOTION:
      // The right stick and the triggers stop here.
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
      out.type = T::StickMoved;
      out.button = static_cast<int>(e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? StickAxis::X : StickAxis::Y);
      // The raw value is a signed 16-bit number: 16384 becomes just over 0.5, enough to reach
      // kStickPress.
      out.position = Vec2(static_cast<float>(e.caxis.value) / 32767.0f, 0.0f);
      return out;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // With flipped ("natural") scrolling SDL reports the opposite sign, so -1 is turned back
      // into 1.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.type = T::Wheel;
      out.position = Vec2(0.0f, static_cast<float>(e.wheel.y) * flip);
      return out;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = T::FocusGained; return out;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = T::FocusLost; return out;
        case SDL_WINDOWEVENT_CLOSE:
          // SDL quits only when its last window closes; the game's own window closing is a
          // quit even with another window about.
          if (e.window.windowID != SDL_GetWindowID(window)) return std::nullopt;
          out.type = T::Quit;
          return out;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          int w = 0, h = 0;
          // Asked in points, the unit of mouse positions, which on a high-density display differs
          // from pixels.
          SDL_GetWindowSize(window, &w, &h);
          out.type = T::Resized;
          out.position = Vec2(static_cast<float>(w), static_cast<float>(h));
          return out;
        }
        default: return std::nullopt;
      }
    // Controllers being plugged in or pulled out end here too; PumpEvents has already dealt with
    // them.
    default: return std::nullopt;
  }
}

}  // namespace qm
