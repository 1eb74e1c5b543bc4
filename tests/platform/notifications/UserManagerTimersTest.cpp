// The user manager's timers, with stand-in systemd-run and systemctl programs that write
// down the argument lists they were given: each notification is one unit named by its id,
// replaced by stopping and making it again, with its time as the service manager reads it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/notifications/UserManagerTimers.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Checks the commands that UserManagerTimers issues without touching a real service manager. The
// fixture writes two small shell programs into a temporary folder and passes their paths to the
// timers. Each run of a program appends one line to a shared calls file, which Calls reads back in
// order. A test can write a program again with another exit status to play a failure. The time
// zone is pinned as well, because repeating calendars are given in local time.
class UserManagerTimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qm-timers-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    calls = folder / "calls";
    for (const char* name : {"run", "control"}) Fake(name, 0);
    // Stays empty when TZ was not set, so that TearDown can tell "unset" from a value to put back.
    if (const char* old = std::getenv("TZ")) previousZone = old;
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the changed TZ; TearDown does the same after restoring it.
    tzset();
  }
  void TearDown() override {
    fs::remove_all(folder);
    if (previousZone) setenv("TZ", previousZone->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  // A program that appends "<name>: <each argument in brackets>" to the calls file and exits with `status`.
  void Fake(const std::string& name, int status) {
    const fs::path program = folder / name;
    // Writing the same name again replaces the program, which is how a test changes its exit
    // status. The stream is a temporary, so the file is closed before it is made executable and
    // run.
    std::ofstream(program) << "#!/bin/sh\nprintf '" << name << ":' >> '" << calls.string()
                           << "'\nfor a in \"$@\"; do printf ' [%s]' \"$a\" >> '" << calls.string()
                           << "'; done\necho >> '" << calls.string() << "'\nexit " << status << "\n";
    fs::permissions(program, fs::perms::owner_all);
  }
  std::vector<std::string> Calls() const {
    // With no calls file yet the stream fails to open and the result is an empty list.
    std::vector<std::string> lines;
    std::ifstream in(calls);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  UserManagerTimers Timers() const {
    // The id goes between the two argument lists: after "fire" and before "--data-dir". The spaces
    // and the apostrophe are there to show whether an argument gets split or quoted on its way.
    return UserManagerTimers("game-reminder-", {"/opt/game bin/game", "notifications", "fire"},
                             {"--data-dir", "/home/p/it's mine"},
                             {(folder / "run").string(), (folder / "control").string()});
  }

  fs::path folder;
  fs::path calls;
  std::optional<std::string> previousZone;
};

// 2027-01-01 18:45 in Berlin (a Friday), 17:45 UTC.
constexpr std::int64_t kNewYearEvening = 1'798'825'500;

TEST_F(UserManagerTimersTest, ArmingStopsTheOldUnitAndRunsTheFireCommandWithTheIdAsArguments) {
  UserManagerTimers timers = Timers();
  std::string why;
  // The notification text looks like a shell command on purpose; the exact lines below show that
  // it is not passed on at all.
  LocalNotification once{2001, "channel_id", "T", "x; rm -rf ~", kNewYearEvening, 0, "", ""};
  ASSERT_TRUE(timers.Arm(once, why)) << why;
  ASSERT_TRUE(timers.Disarm(2001, why)) << why;
  const std::vector<std::string> lines = Calls();
  // Arm makes two calls, stop and then run, and Disarm makes one.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "control: [--user] [--quiet] [stop] [game-reminder-2001.timer]");
  // A single fire time is written in UTC: 18:45 in Berlin in winter is 17:45 UTC. The brackets
  // show that the program path with its space arrives as one argument.
  EXPECT_EQ(lines[1],
            "run: [--user] [--quiet] [--collect] [--unit=game-reminder-2001] [--on-calendar=2027-01-01 17:45:00 UTC] "
            "[--timer-property=AccuracySec=1s] [--] [/opt/game bin/game] [notifications] [fire] [2001] [--data-dir] "
            "[/home/p/it's mine]");
  EXPECT_EQ(lines[2], "control: [--user] [--quiet] [stop] [game-reminder-2001.timer]");
}

TEST_F(UserManagerTimersTest, RepeatsAreCalendarsOnTheLocalWallClock) {
  // A weekly repeat keeps the weekday and the clock time, a daily one the clock time alone. Both
  // are local, so a reminder stays at 18:45 when summer time begins. Any other interval tried here
  // falls back to the single UTC date.
  const struct {
    std::int64_t repeat;
    const char* calendar;
  } cases[] = {
      {7 * kSecondsPerDay, "Fri *-*-* 18:45:00"},
      {kSecondsPerDay, "*-*-* 18:45:00"},
      {0, "2027-01-01 17:45:00 UTC"},
      {3600, "2027-01-01 17:45:00 UTC"},  // only its first time
  };
  for (const auto& c : cases)
    EXPECT_EQ(UserManagerTimers::CalendarOf({1001, "c", "T", "x", kNewYearEvening, c.repeat, "", ""}), c.calendar)
        << c.repeat;
}

TEST_F(UserManagerTimersTest, AFailingServiceManagerIsReportedAndAMissingUnitIsNoFailure) {
  UserManagerTimers timers = Timers();
  std::string why;
  // This status also meets the stop that Arm sends first, so the failure below must come from the
  // run program and not from the missing unit.
  Fake("control", 5);  // "no such unit"
  EXPECT_TRUE(timers.Disarm(1001, why));
  Fake("run", 1);
  EXPECT_FALSE(timers.Arm({1001, "c", "T", "x", kNewYearEvening, 0, "", ""}, why));
  EXPECT_NE(why.find("failed with status 1"), std::string::npos) << why;
  // Neither program exists at this path, which tests a command that cannot be started rather than
  // one that starts and fails.
  UserManagerTimers missing("u-", {"g"}, {}, {(folder / "absent").string(), (folder / "absent").string()});
  EXPECT_FALSE(missing.Arm({1, "c", "T", "x", 0, 0, "", ""}, why));
  EXPECT_NE(why.find("cannot run"), std::string::npos) << why;
}

}  // namespace
}  // namespace qm
