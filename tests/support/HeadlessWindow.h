// The one way a test opens a headless window on a given render driver: the GL driver kept
// loaded for the leak checker, and a plain reason to skip where that driver cannot be had.
#pragma once

#include <string>

#include "platform/window/KeepGlDriverLoaded.h"
#include "platform/window/Window.h"

namespace qm::testing {

inline WindowOptions HeadlessOptions(const std::string& driver) {
  KeepGlDriverLoaded();
  WindowOptions options;
  options.headless = true;
  options.renderDriver = driver;
  return options;
}

// Empty when `window` is open on `driver`; otherwise why the test cannot draw there.
inline std::string SkipReason(const Window* window, const std::string& driver) {
  if (!window) return "no headless window can be made here (see the log)";
  if (window->rendererName() != driver) return driver + " is not available here";
  return "";
}

}  // namespace qm::testing
