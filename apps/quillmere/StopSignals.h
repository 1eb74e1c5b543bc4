// StopSignals: Ctrl+C (SIGINT) and SIGTERM end a run cleanly. The handler only notes the
// signal; the frame under way finishes, then the run writes what it was asked to (report,
// recording, screenshot) and exits 0. Windowed and headless runs catch them the same way:
// caught before the window opens, SDL leaves them to us instead of turning them into a quit
// that only a window would hear. A second signal ends the process at once, for a run stuck
// inside a frame. A signal the shell told the game to ignore (`nohup`, `cmd &`) stays ignored.
#pragma once

#include <signal.h>

#include <csignal>

namespace qm {

class StopSignals {
 public:
  static void Catch() {
    for (const int signal : {SIGINT, SIGTERM}) {
      struct sigaction current {};
      if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
      struct sigaction action {};
      action.sa_handler = &Handle;
      sigemptyset(&action.sa_mask);
      sigaction(signal, &action, nullptr);
    }
  }
  // The signal that asked the run to stop; 0 while none has.
  static int received() { return received_; }

 private:
  static void Handle(int signal) {
    if (received_ != 0) {
      std::signal(signal, SIG_DFL);
      std::raise(signal);
      return;
    }
    received_ = signal;
  }
  static inline volatile std::sig_atomic_t received_ = 0;
};

}  // namespace qm
