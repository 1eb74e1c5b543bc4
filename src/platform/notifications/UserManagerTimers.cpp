/*
 * Turns a notification into a systemd-run command line and a cancellation into a systemctl stop,
 * both run through RunProgram under one time limit. Arming first stops the timer of the same id,
 * then builds the calendar expression and the command the timer is to run. No list of armed timers
 * is kept: the unit name made from prefix and id is the only link between Arm and a later Disarm,
 * so a changed prefix would no longer reach older timers.
 */
#include "platform/notifications/UserManagerTimers.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/notifications/ProgramRun.h"

namespace qm {
namespace {

// This limits each program, not each call: Arm runs two, so it can block for about ten seconds.
constexpr std::chrono::milliseconds kProgramTimeout{5000};
// Indexed by tm_wday, which counts from Sunday as 0. Fixed English names keep the locale out of
// the expression.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string Clock(const std::tm& fields) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", fields.tm_hour, fields.tm_min, fields.tm_sec);
  return text;
}

}  // namespace

UserManagerTimers::UserManagerTimers(std::string unitPrefix, std::vector<std::string> fireCommand,
                                     std::vector<std::string> afterId, Programs programs)
    : unitPrefix_(std::move(unitPrefix)),
      fireCommand_(std::move(fireCommand)),
      afterId_(std::move(afterId)),
      programs_(std::move(programs)) {}

bool UserManagerTimers::Available(std::string& why) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat info {};
  if (!runtime || !*runtime) {
    why = "no XDG_RUNTIME_DIR, so no user service manager";
    return false;
  }
  if (stat((std::string(runtime) + "/systemd/private").c_str(), &info) != 0) {
    why = "no user service manager is running in this session";
    return false;
  }
  if (!ProgramExists("systemd-run") || !ProgramExists("systemctl")) {
    why = "systemd-run or systemctl is missing";
    return false;
  }
  return true;
}

std::string UserManagerTimers::CalendarOf(const LocalNotification& n) {
  const std::time_t moment = static_cast<std::time_t>(n.fireAt);
  std::tm fields{};
  if (n.repeatSeconds == 7 * kSecondsPerDay && localtime_r(&moment, &fields))
    return std::string(kWeekdays[fields.tm_wday]) + " *-*-* " + Clock(fields);
  if (n.repeatSeconds == kSecondsPerDay && localtime_r(&moment, &fields)) return "*-*-* " + Clock(fields);
  // Once (other repeats: their first time only; the game shows the rest while it runs).
  gmtime_r(&moment, &fields);
  // tm_year counts from 1900 and tm_mon from 0: a `fireAt` of 86400 gives "1970-01-02 00:00:00
  // UTC".
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d ", fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday);
  return date + Clock(fields) + " UTC";
}

bool UserManagerTimers::Arm(const LocalNotification& n, std::string& why) {
  // systemd-run refuses a unit name that is still loaded, so an earlier timer with this id has to
  // go first.
  Disarm(n.id, why);  // nothing to stop is no failure: the unit may never have existed
  why.clear();
  // AccuracySec narrows systemd's default window of a minute. The "--" ends systemd-run's own
  // options, so those in the fire command reach that command.
  std::vector<std::string> argv = {programs_.run, "--user", "--quiet", "--collect", "--unit=" + UnitOf(n.id),
                                   "--on-calendar=" + CalendarOf(n), "--timer-property=AccuracySec=1s", "--"};
  argv.insert(argv.end(), fireCommand_.begin(), fireCommand_.end());
  argv.push_back(std::to_string(n.id));
  argv.insert(argv.end(), afterId_.begin(), afterId_.end());
  const ProgramResult result = RunProgram(argv, kProgramTimeout);
  // Status 0 means the timer was set up; it says nothing about the fire command, which runs later.
  if (result.ran && result.exitCode == 0) return true;
  why = result.ran ? programs_.run + " failed with status " + std::to_string(result.exitCode) : result.error;
  return false;
}

bool UserManagerTimers::Disarm(std::int32_t id, std::string& why) {
  const ProgramResult result =
      RunProgram({programs_.control, "--user", "--quiet", "stop", UnitOf(id) + ".timer"}, kProgramTimeout);
  // Status 5: no such unit, which is what a cancel wants.
  if (result.ran && (result.exitCode == 0 || result.exitCode == 5)) return true;
  why = result.ran ? programs_.control + " failed with status " + std::to_string(result.exitCode) : result.error;
  return false;
}

}  // namespace qm
