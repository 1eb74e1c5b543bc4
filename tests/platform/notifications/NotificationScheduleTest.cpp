// The schedule table: replace and cancel by id, a restart (the database reopened), a damaged
// row, and the claim that lets only one process show a due notification.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/notifications/NotificationSchedule.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Drives the stored notification table through its public calls and reads the result back. The
// fixture gives each test a folder of its own, and the tests fill the table with Save, SaveChannel
// or raw SQL. A second NotificationSchedule opened on the same path stands for a restarted game or
// for another process, so what it sees must have come through the database. Reminder builds rows
// that differ in id, fire time and text, which lets a test compare whole notifications.
LocalNotification Reminder(std::int32_t id, std::int64_t fireAt, std::string text = "Come back") {
  return {id, "channel_id", "Quillmere: Inkbolt", std::move(text), fireAt, 0, "large", "small"};
}

class NotificationScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    // The process id and the test name together keep two test runs, or two tests of one run, from
    // sharing a database.
    folder = fs::temp_directory_path() / ("qm-schedule-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A crashed run that had the same process id may have left rows behind; they would upset the
    // row counts.
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "prefs.sqlite";
  }
  void TearDown() override {
    fs::remove_all(folder);
    Log::SetQuiet(false);
  }
  // Writes a row as a damaged or hand-edited save might hold it, past the game's own checks.
  void RawInsert(const char* values) {
    // Needs the table to exist already, so a schedule must have been opened on this file before
    // the call.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The values are pasted in unescaped, in the table's column order, so the caller writes
    // complete SQL literals with their quotes.
    const std::string sql = std::string("INSERT INTO notification_schedule VALUES(") + values + ")";
    char* error = nullptr;
    // The message stays null on success and is read here before the next line frees it.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }
  fs::path folder;
  fs::path file;
};

TEST_F(NotificationScheduleTest, ASecondPostWithTheSameIdReplacesAndACancelRemovesOnlyItsId) {
  auto schedule = NotificationSchedule::Open({});
  ASSERT_TRUE(schedule);
  EXPECT_TRUE(schedule->Save(Reminder(2001, 5000, "first")));
  EXPECT_TRUE(schedule->Save(Reminder(3001, 4000)));
  // Three saves leave two rows: the second 2001 takes the place of the first, and its time of 9000
  // now sorts it behind 3001 at 4000.
  EXPECT_TRUE(schedule->Save(Reminder(2001, 9000, "second")));
  std::vector<LocalNotification> all = schedule->All();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, 3001);  // soonest first
  EXPECT_EQ(all[1], Reminder(2001, 9000, "second"));

  EXPECT_TRUE(schedule->Remove(3001));
  EXPECT_FALSE(schedule->Remove(3001));  // nothing left to cancel
  all = schedule->All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].id, 2001);
}

TEST_F(NotificationScheduleTest, TheScheduleAndItsChannelsSurviveARestart) {
  const NotificationChannel channel{"channel_id", "Default Channel", NotificationImportance::High,
                                    "Generic notifications"};
  // The text outside ASCII checks that the encoding survives the trip through the database as
  // well.
  LocalNotification weekly = Reminder(1001, 1'800'000'000, "Ünïcode · 日本語");
  weekly.repeatSeconds = 7 * kSecondsPerDay;
  {
    // This schedule is closed at the end of the block, so the one opened next cannot answer from
    // its memory.
    auto schedule = NotificationSchedule::Open(file);
    ASSERT_TRUE(schedule->SaveChannel(channel));
    ASSERT_TRUE(schedule->Save(weekly));
  }
  auto reopened = NotificationSchedule::Open(file);
  ASSERT_EQ(reopened->All(), std::vector<LocalNotification>{weekly});
  EXPECT_EQ(reopened->FindChannel("channel_id"), channel);
  EXPECT_FALSE(reopened->FindChannel("other"));
}

TEST_F(NotificationScheduleTest, ADamagedRowIsNamedAndLeftWhileTheOthersAreRead) {
  {
    // Run first because the raw inserts below need the table, and closed before they write to it.
    auto schedule = NotificationSchedule::Open(file);
    schedule->Save(Reminder(1001, 1000));
    schedule->Save(Reminder(2001, 2000));
  }
  // Pairs a row's SQL with a piece of the problem it must cause. The last id, 4294967296, is 2 to
  // the power 32: SQLite stores it, but it does not fit the 32-bit id of a notification.
  const struct {
    const char* values;
    const char* message;
  } damaged[] = {
      {"3001, 'channel_id', 'T', 'x', 'tomorrow', 0, 'l', 's'", "schedule row \"3001\": the fire time is \"tomorrow\", not a whole number"},
      {"3002, 'channel_id', 'T', 'x', 10, -5, 'l', 's'", "schedule row \"3002\": the repeat interval -5 is out of range"},
      {"3003, 'channel_id', 'T', X'00FF', 10, 0, 'l', 's'", "schedule row \"3003\": the text is binary data, not a text"},
      {"4294967296, 'channel_id', 'T', 'x', 10, 0, 'l', 's'", "the id 4294967296 is out of range"},
  };
  for (const auto& row : damaged) RawInsert(row.values);
  auto schedule = NotificationSchedule::Open(file);
  std::vector<std::string> problems;
  const std::vector<LocalNotification> all = schedule->All(&problems);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, 1001);
  EXPECT_EQ(all[1].id, 2001);
  ASSERT_EQ(problems.size(), std::size(damaged));
  for (const auto& row : damaged) {
    bool named = false;
    // Searches all problems for the message, so the order in which the rows are read does not
    // matter.
    for (const std::string& problem : problems) named = named || problem.find(row.message) != std::string::npos;
    EXPECT_TRUE(named) << row.message;
  }
  std::string problem;
  // Looking up one damaged row gives no notification but the same kind of reason as reading them
  // all.
  EXPECT_FALSE(schedule->Find(3001, &problem));
  EXPECT_NE(problem.find("tomorrow"), std::string::npos);
  // Nothing was thrown away: the damaged rows are still in the file for a person to mend.
  EXPECT_EQ(schedule->All(&problems).size(), 2u);
  // All adds to the list it is given and does not clear it: four problems from the first call and
  // four from this one make eight.
  EXPECT_EQ(problems.size(), 2 * std::size(damaged));
}

TEST_F(NotificationScheduleTest, OnlyTheFirstClaimOfADueNotificationWins) {
  auto first = NotificationSchedule::Open(file);
  auto second = NotificationSchedule::Open(file);  // the desktop's timer, another process
  first->Save(Reminder(1001, 1000));
  first->Save(Reminder(2001, 1000));
  // Claim names the fire time the caller saw and the time that follows. After this call the row
  // stands at 1000 + 604800 = 605800, so the other schedule, still naming 1000, must be refused.
  EXPECT_TRUE(first->Claim(1001, 1000, 1000 + 7 * kSecondsPerDay));  // a repeat moves on
  EXPECT_FALSE(second->Claim(1001, 1000, 1000 + 7 * kSecondsPerDay));
  // With no next time the winning claim removes the row. The roles are swapped here to show that
  // either connection can win.
  EXPECT_TRUE(second->Claim(2001, 1000, std::nullopt));  // a single one goes
  EXPECT_FALSE(first->Claim(2001, 1000, std::nullopt));
  const std::vector<LocalNotification> left = first->All();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].fireAt, 1000 + 7 * kSecondsPerDay);
}

}  // namespace
}  // namespace qm
