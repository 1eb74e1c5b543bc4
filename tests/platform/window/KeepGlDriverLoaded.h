// Mesa keeps bookkeeping in its GL driver's globals and never frees it; when the last GL
// window closes, the driver is unloaded and the leak checker, no longer seeing those
// globals, reports all of it. One headless window kept open for the whole test program
// keeps the driver loaded, so the leak check still watches everything of ours.
#pragma once

#include "platform/window/Window.h"

namespace qm::testing {

inline void KeepGlDriverLoaded() {
  static Window* anchor = [] {
    WindowOptions options;
    options.headless = true;
    return Window::Open(options).release();
  }();
  (void)anchor;
}

}  // namespace qm::testing
