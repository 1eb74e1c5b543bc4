// UserManagerTimers: notifications handed to the user's service manager (systemd --user) as
// transient timers, so they appear while the game is closed. Each notification is one unit,
// "<prefix><id>", whose timer runs the fire command with the id when it is due:
//   systemd-run --user --unit=<prefix><id> --collect --on-calendar=<when> -- <command...> <id> <suffix...>
// A one-shot fires at its moment (written in UTC); a repeat of whole weeks or days is a
// calendar on the local wall clock ("Fri *-*-* 18:45:00"), so it keeps its hour across a
// daylight-saving change. Replacing stops the unit's timer and makes it again; cancelling
// stops it. Programs run with argument lists, never through a shell.
#pragma once

#include <string>
#include <vector>

#include "platform/notifications/NotificationBackends.h"

namespace qm {

class UserManagerTimers : public NotificationTimers {
 public:
  struct Programs {
    std::string run = "systemd-run";
    std::string control = "systemctl";
  };

  // `fireCommand`: the program and the arguments that come before the id; `afterId`: those after it.
  UserManagerTimers(std::string unitPrefix, std::vector<std::string> fireCommand, std::vector<std::string> afterId,
                    Programs programs);
  UserManagerTimers(std::string unitPrefix, std::vector<std::string> fireCommand, std::vector<std::string> afterId)
      : UserManagerTimers(std::move(unitPrefix), std::move(fireCommand), std::move(afterId), Programs{}) {}

  // Whether this session has a user manager to talk to; `why` says what is missing.
  static bool Available(std::string& why);

  bool Arm(const LocalNotification& notification, std::string& why) override;
  bool Disarm(std::int32_t id, std::string& why) override;

  // The OnCalendar= expression for a notification.
  static std::string CalendarOf(const LocalNotification& notification);

 private:
  std::string UnitOf(std::int32_t id) const { return unitPrefix_ + std::to_string(id); }

  std::string unitPrefix_;
  std::vector<std::string> fireCommand_;
  std::vector<std::string> afterId_;
  Programs programs_;
};

}  // namespace qm
