/*
 * Checks what each step of the daily reward calendar pays and on which days a payment is allowed.
 * Pay compares the clock with the saved time of the last collection, and a payment adds to the
 * balance, moves the saved step on and records the new collection time. The tests therefore set
 * the collection time, the step and the clock before they call Pay, then read the results back
 * through DataStorage. A day is new only when its day of the year is later than the saved one, so
 * a clock set back earns nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/CoreFixtures.h"
#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "economy/dailyreward/DailyRewardCalendar.h"
#include "EconomyFixture.h"

namespace qm::test {
namespace {

class DailyRewardCalendarTest : public EconomyTest {};

TEST_F(DailyRewardCalendarTest, EachDaysRewardAndWhatLiesOutsideTheCalendar) {
  const DailyRewardCalendar calendar;
  // Days count from 0, so the seven steps are 0 to 6. Outside them the type falls back to coins
  // and the amount to 0.
  const struct {
    int day;
    CurrencyName type;
    int amount;
  } cases[] = {{0, CurrencyName::BrindleCoin, 600},   {1, CurrencyName::Eraser, 200},
               {3, CurrencyName::Eraser, 500},        {6, CurrencyName::BrindleCoin, 25000},
               {7, CurrencyName::BrindleCoin, 0},     {-1, CurrencyName::BrindleCoin, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(calendar.GetDayRewardType(c.day), c.type) << c.day;
    EXPECT_EQ(calendar.GetDayRewardAmount(c.day), c.amount) << c.day;
  }
  DailyRewardCalendar odd;
  odd.steps[2].type = "Ticket";  // anything but "Eraser" pays coins
  EXPECT_EQ(odd.GetDayRewardType(2), CurrencyName::BrindleCoin);
}

// The calendar on a chosen wall clock; the last collection was on 10 March at 09:00.
class DailyRewardClockTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    DataStorage::SaveLastSessionTime(kCollected);
  }
  // The raw saved text, so that a refused payment can be shown to have left the record exactly as
  // it was.
  static std::string SavedCollection() { return Prefs::Store().GetString(PrefsNames::LAST_SESSION_TIME); }
  static int Balance(CurrencyName type) { return DataStorage::GetCurrencyBalance(type); }

  // The order of these members matters, as they are built in the order declared: the zone must be
  // set before Local turns 09:00 into a moment, and the clock starts from that moment. All of them
  // exist before SetUp runs, which is why it can save kCollected.
  ScopedTimeZone zone{"Europe/Berlin"};
  const LocalTime kCollected = Local(2027, 3, 10, 9, 0);
  ScopedClock clock{kCollected};
  const DailyRewardCalendar calendar;
};

TEST_F(DailyRewardClockTest, OneCollectionPerCalendarDayWhateverTheClockDoes) {
  const struct {
    const char* what;
    LocalTime now;
    int step;
    int multiplier;
    bool pays;
  } cases[] = {
      {"the same day, seconds later", Local(2027, 3, 10, 9, 0, 30), 1, 1, false},
      {"the same day, just before midnight", Local(2027, 3, 10, 23, 59, 59), 1, 1, false},
      {"the same day with the video", Local(2027, 3, 10, 12, 0), 1, 2, false},
      {"the next day, just after midnight", Local(2027, 3, 11, 0, 0, 1), 1, 1, true},
      {"the next day with the video", Local(2027, 3, 11, 8, 0), 0, 2, true},
      {"a missed week: the next step, not the first", Local(2027, 3, 17, 12, 0), 3, 1, true},
      {"the clock set back a day", Local(2027, 3, 9, 12, 0), 1, 1, false},
      {"the clock set back a month", Local(2027, 2, 10, 12, 0), 1, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier row that paid has moved both the collection time and the step, so both are put
    // back for each row.
    DataStorage::SaveLastSessionTime(kCollected);
    DataStorage::SaveCurrentRewardDay(c.step);
    clock.Set(c.now);
    const CurrencyName type = calendar.GetDayRewardType(c.step);
    // Balances are not reset between rows, so each row is judged by the change. On 11 March with
    // the video, step 0 adds 2 * 600 = 1200 coins; after the missed week, step 3 adds 500 erasers
    // and the saved step becomes 4.
    const int before = Balance(type);
    const std::string collectedBefore = SavedCollection();

    EXPECT_EQ(calendar.Pay(c.step, c.multiplier), c.pays);
    EXPECT_EQ(Balance(type), before + (c.pays ? c.multiplier * calendar.GetDayRewardAmount(c.step) : 0));
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), c.pays ? c.step + 1 : c.step);
    if (!c.pays) {
      EXPECT_EQ(SavedCollection(), collectedBefore) << "nothing paid, nothing recorded";
    }

    // A second press on the same day, by either button, pays nothing.
    const int afterFirst = Balance(type);
    // After a payment the collection time is today, so the day difference is 0. After a refusal
    // nothing was recorded and the day is still not a new one.
    EXPECT_FALSE(calendar.Pay(DailyRewardCalendar::CurrentStep(), 1));
    EXPECT_FALSE(calendar.Pay(DailyRewardCalendar::CurrentStep(), c.multiplier));
    EXPECT_EQ(Balance(type), afterFirst);
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), c.pays ? c.step + 1 : c.step);
  }
}

TEST_F(DailyRewardClockTest, AFreshInstallsWelcomeGiftPaysOnceOnItsFirstDay) {
  DataStorage::SaveLastSessionTime(LocalTime::Now());  // start-up's seeding, no collection yet
  // The last session was saved as now, so by the day count alone the first reward would have to
  // wait until tomorrow. The third argument lets the payment through on the same day.
  EXPECT_FALSE(calendar.Pay(0, 1));
  EXPECT_TRUE(calendar.Pay(0, 1, true));
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);
}

TEST_F(DailyRewardClockTest, TheNextRewardComesAtTheFirstMidnightThatMakesANewDay) {
  // The answer is the first midnight whose day of the year is later than the saved one. 10 March
  // is day 69, so even with the clock on 8 March the next reward comes on 11 March, not on the
  // 9th. 28 March has only 23 hours, so adding 24 hours to its midnight would miss the next one.
  // 30 December 2026 is day 364, which 2027 first passes on 31 December. If the day is already
  // new, the current time itself comes back.
  const struct {
    const char* what;
    LocalTime collected;
    LocalTime now;
    LocalTime next;
  } cases[] = {
      {"later the same day", kCollected, Local(2027, 3, 10, 20, 0), Local(2027, 3, 11)},
      {"a clock set back two days", kCollected, Local(2027, 3, 8, 10, 0), Local(2027, 3, 11)},
      {"over the night the clocks go forward", Local(2027, 3, 27, 22, 0), Local(2027, 3, 27, 23, 0),
       Local(2027, 3, 28)},
      {"on the day the clocks go forward", Local(2027, 3, 28, 10, 0), Local(2027, 3, 28, 11, 0),
       Local(2027, 3, 29)},
      // The saved day ignores the year: after New Year the day of the year must pass it again.
      {"a collection late in the old year", Local(2026, 12, 30, 10, 0), Local(2027, 1, 2, 10, 0),
       Local(2027, 12, 31)},
      {"a new day already", kCollected, Local(2027, 3, 12, 7, 0), Local(2027, 3, 12, 7, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataStorage::SaveLastSessionTime(c.collected);
    clock.Set(c.now);
    EXPECT_EQ(DailyRewardCalendar::NextDayStarts().Text(), c.next.Text());
  }
}

TEST_F(DailyRewardClockTest, TheLastDayPaysThenTheCalendarStartsAgain) {
  // Moves to the day after the collection, as Pay would refuse on the same day.
  clock.Set(Local(2027, 3, 11, 9, 0));
  DataStorage::SaveCurrentRewardDay(6);
  const int coins = Coins();
  ASSERT_TRUE(calendar.Pay(DailyRewardCalendar::CurrentStep(), 1));
  EXPECT_EQ(Coins(), coins + 25000);
  // Pay leaves the step at 7, past the end. CurrentStep is what turns it into 0 and saves that, so
  // this check has to come before the call.
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 7);
  EXPECT_EQ(DailyRewardCalendar::CurrentStep(), 0);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 0) << "the wrap is saved";
  EXPECT_EQ(DataStorage::GetLastSessionTime(), 0) << "collected today: no new day yet";
}

// A saved step below or above the calendar gives step 0, so a damaged save starts the calendar
// over instead of selecting a day that pays nothing.
TEST_F(DailyRewardCalendarTest, ADamagedStepIsTakenAsTheFirst) {
  DataStorage::SaveCurrentRewardDay(-4);
  EXPECT_EQ(DailyRewardCalendar::CurrentStep(), 0);
  DataStorage::SaveCurrentRewardDay(42);
  EXPECT_EQ(DailyRewardCalendar::CurrentStep(), 0);
}

}  // namespace
}  // namespace qm::test
