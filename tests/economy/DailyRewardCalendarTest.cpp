#include <gtest/gtest.h>

#include "core/DataStorage.h"
#include "economy/dailyreward/DailyRewardCalendar.h"
#include "EconomyFixture.h"

namespace qm::test {
namespace {

class DailyRewardCalendarTest : public EconomyTest {};

TEST_F(DailyRewardCalendarTest, EachDaysRewardAndWhatLiesOutsideTheCalendar) {
  const DailyRewardCalendar calendar;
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

TEST_F(DailyRewardCalendarTest, TheLastDayPaysThenTheCalendarStartsAgain) {
  const DailyRewardCalendar calendar;
  DataStorage::SaveCurrentRewardDay(6);
  const int coins = Coins();
  calendar.Pay(DailyRewardCalendar::CurrentStep(), 1);
  EXPECT_EQ(Coins(), coins + 25000);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 7);
  EXPECT_EQ(DailyRewardCalendar::CurrentStep(), 0);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 0) << "the wrap is saved";
}

TEST_F(DailyRewardCalendarTest, AVideoMultipliesTheDayAndMissedDaysLoseNoStep) {
  const DailyRewardCalendar calendar;
  calendar.Pay(0, 2);
  EXPECT_EQ(Coins(), 1200);
  // Back a week later: the next step, not the first.
  EXPECT_EQ(DailyRewardCalendar::CurrentStep(), 1);
  calendar.Pay(1, 1);
  EXPECT_EQ(Erasers(), 200);
  EXPECT_EQ(DataStorage::GetLastSessionTime(), 0) << "collected today: no new day yet";
}

TEST_F(DailyRewardCalendarTest, ADamagedStepIsTakenAsTheFirst) {
  DataStorage::SaveCurrentRewardDay(-4);
  EXPECT_EQ(DailyRewardCalendar::CurrentStep(), 0);
  DataStorage::SaveCurrentRewardDay(42);
  EXPECT_EQ(DailyRewardCalendar::CurrentStep(), 0);
}

}  // namespace
}  // namespace qm::test
