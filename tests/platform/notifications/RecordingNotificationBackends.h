// Recording stand-ins for the desktop's notification display and timers: they keep what
// they were asked, and can be told to fail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/notifications/NotificationBackends.h"

namespace qm::test {

// The display and the timers write each request into vectors owned by the test, so the test can
// read them after the code under test has taken over the backends. The vectors and the failure
// flag must outlive these objects.
class RecordingDisplay : public NotificationDisplay {
 public:
  struct Shown {
    LocalNotification notification;
    NotificationChannel channel;
  };
  std::vector<Shown>* shown;
  // Read again at each Show, so a test can switch failure on or off midway. A failed Show records
  // nothing.
  bool* fails;
  RecordingDisplay(std::vector<Shown>& into, bool& failing) : shown(&into), fails(&failing) {}
  bool Show(const LocalNotification& n, const NotificationChannel& channel, std::string& why) override {
    if (*fails) {
      why = "the test's daemon is away";
      return false;
    }
    shown->push_back({n, channel});
    return true;
  }
};

class RecordingTimers : public NotificationTimers {
 public:
  struct Call {
    bool arm;
    std::int32_t id;
    std::int64_t fireAt;
  };
  std::vector<Call>* calls;
  explicit RecordingTimers(std::vector<Call>& into) : calls(&into) {}
  bool Arm(const LocalNotification& n, std::string&) override {
    calls->push_back({true, n.id, n.fireAt});
    return true;
  }
  bool Disarm(std::int32_t id, std::string&) override {
    // Disarm is given no fire time, so the record holds 0 there.
    calls->push_back({false, id, 0});
    return true;
  }
};

}  // namespace qm::test
