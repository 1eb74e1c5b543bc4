// `quillmere notifications` after a first start of the build that schedules reminders: the
// schedule a player sees, a damaged row named, and a second start that adds nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameReport.h"

namespace {

namespace fs = std::filesystem;
using qm::testing::RunResult;
using qm::testing::RunShell;

class NotificationsCommandTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart. The folder is removed first
  // because an earlier process with the same id may have left one behind, and the first listing
  // must find no schedule.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qm-reminders-cli-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // The fixed time zone makes the listed hours the same on every machine. Error output is dropped
  // unless the caller names a file for it.
  RunResult Game(const std::string& arguments, const char* errors = "/dev/null") const {
    return RunShell("TZ=Europe/Berlin " + std::string(QM_GAME_BINARY) + " " + arguments + " --data-dir '" +
                    folder.string() + "' 2>" + errors);
  }
  // Counts occurrences rather than lines, so two on one line count twice. The search resumes one
  // character after each hit, so overlapping matches count too.
  static int Lines(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  fs::path folder;
};

TEST_F(NotificationsCommandTest, AFirstStartLeavesTheWeekTheDailyRewardAndTheSpinnerScheduled) {
  const RunResult empty = Game("notifications");
  EXPECT_EQ(empty.status, 0);
  EXPECT_NE(empty.out.find("No reminders are scheduled"), std::string::npos) << empty.out;

  ASSERT_EQ(Game("--headless --target DaridEzer_Android --frames 150 --seed 4").status, 0);
  const RunResult list = Game("notifications");
  ASSERT_EQ(list.status, 0) << list.out;
  // Four reminders at 18:45 and four weekly repeats go together; the single 16:30 entry is counted
  // apart from them.
  EXPECT_EQ(Lines(list.out, "18:45:00"), 4) << list.out;
  EXPECT_EQ(Lines(list.out, "every 7 days"), 4) << list.out;
  EXPECT_EQ(Lines(list.out, "16:30:00"), 1) << list.out;
  // The two spaces after each id keep it from matching the start of a longer number.
  for (const char* line : {"1001  ", "1004  ", "2001  ", "3001  ", "Your daily reward is ready!",
                           "Your head is waiting for you. Come back and fly!"})
    EXPECT_NE(list.out.find(line), std::string::npos) << line << "\n" << list.out;

  ASSERT_EQ(Game("--headless --target DaridEzer_Android --frames 150 --seed 5").status, 0);
  // The whole listing is compared, so a reminder that was moved to another time would fail here
  // just as an added one would.
  EXPECT_EQ(Game("notifications").out, list.out) << "a second start schedules nothing new";

  // A hand-edited row: named, left, and the rest still listed.
  ASSERT_EQ(RunShell("sqlite3 '" + (folder / "prefs.sqlite").string() +
                     "' \"insert into notification_schedule values(7, 'channel_id', 'T', 'x', 'soon', 0, 'l', 's')\"")
                .status,
            0);
  const fs::path errors = folder / "errors.txt";
  const RunResult damaged = Game("notifications", errors.c_str());
  // One damaged row is enough to turn the exit status to 1, even though the good rows are still
  // printed.
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(Lines(damaged.out, "18:45:00"), 4);
  // The comparison is exact, so this message must be the only thing the command wrote to its error
  // output.
  EXPECT_EQ(RunShell("cat '" + errors.string() + "'").out,
            "quillmere: schedule row \"7\": the fire time is \"soon\", not a whole number (the row is left as it is)\n");
}

TEST_F(NotificationsCommandTest, OtherBuildsScheduleNothingAndFiringAnUnknownReminderShowsNothing) {
  ASSERT_EQ(Game("--headless --target GooglePlay --frames 150 --seed 4").status, 0);
  const RunResult list = Game("notifications");
  EXPECT_EQ(list.status, 0);
  EXPECT_NE(list.out.find("No reminders are scheduled"), std::string::npos) << list.out;
  // A well-formed id that is not in the schedule gives 1, while an argument that is not a number
  // gives 2.
  EXPECT_EQ(Game("notifications fire 1001").status, 1);
  EXPECT_EQ(Game("notifications fire notanumber").status, 2);
}

}  // namespace
