/*
 * Works out which step of the daily reward comes next and when it may be collected, and pays it.
 * Progress lives in DataStorage, not in the object, which holds only the amounts and types of the
 * steps. A positive day difference from GetLastSessionTime is the sign of a new day for both Pay
 * and NextDayStarts.
 */
#include "economy/dailyreward/DailyRewardCalendar.h"

#include "core/DataStorage.h"
#include "economy/SavedStateChange.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

// Two years of days: the longest a collection late in a year can keep the next one away.
constexpr int kLongestWaitDays = 2 * 366;

// Falls back to the unchanged time when the wall-clock midnight cannot be converted to a local
// time.
LocalTime MidnightOf(LocalTime time) {
  CalendarTime wall = time.Calendar();
  wall.hour = wall.minute = wall.second = wall.subSecondTicks = 0;
  return LocalTime::FromCalendar(wall).value_or(time);
}

}  // namespace

CurrencyName DailyRewardCalendar::GetDayRewardType(int day) const {
  if (day < 0 || day >= kSteps) return CurrencyName::BrindleCoin;
  return steps[static_cast<size_t>(day)].type == "Eraser" ? CurrencyName::Eraser : CurrencyName::BrindleCoin;
}

int DailyRewardCalendar::GetDayRewardAmount(int day) const {
  return day >= 0 && day < kSteps ? steps[static_cast<size_t>(day)].value : 0;
}

// Also repairs the save: after step 6 is paid the saved step is 7, so the next call here stores 0
// and offers the first step again.
int DailyRewardCalendar::CurrentStep() {
  const int day = DataStorage::GetCurrentRewardDay();
  if (day <= kSteps - 1 && day >= 0) return day;
  DataStorage::SaveCurrentRewardDay(0);
  return 0;
}

bool DailyRewardCalendar::NewDay() { return DataStorage::GetLastSessionTime() > 0; }

LocalTime DailyRewardCalendar::NextDayStarts() {
  const LocalTime now = LocalTime::Now();
  const int daysSince = DataStorage::GetLastSessionTime();
  if (daysSince > 0) return now;
  // The difference is zero or negative here, so this recovers the day of the last collection: on
  // day 3 with a difference of -97 it is day 100, and the loop walks on to the midnight of day
  // 101.
  const int collectedDay = now.DayOfYear() - daysSince;
  // Day by day, so a daylight-saving change or a year end lands on the real midnight.
  LocalTime midnight = MidnightOf(now);
  for (int day = 0; day < kLongestWaitDays; ++day) {
    // 36 hours after a midnight is about noon of the next day, so a day of 23 or 25 hours still
    // leads to the right date before cutting back to midnight.
    midnight = MidnightOf(midnight.AddHours(36));
    if (midnight.DayOfYear() > collectedDay) return midnight;
  }
  return midnight;
}

bool DailyRewardCalendar::Pay(int day, int multiplier, bool welcomeGift) const {
  bool paid = false;
  SavedStateChange([&] {
    // Tested inside the transaction, before the first write, so a refused collection leaves the
    // save as it was and `paid` stays false.
    if (!welcomeGift && !NewDay()) return;
    if (day >= 0 && day < kSteps)
      DataStorage::AddCurrencyItem(GetDayRewardType(day), multiplier * GetDayRewardAmount(day));
    DataStorage::SaveCurrentRewardDay(day + 1);
    DataStorage::SaveLastSessionTime(LocalTime::Now());
    paid = true;
  });
  if (!paid) Log::Info("daily reward: today's is already collected; nothing paid");
  return paid;
}

}  // namespace qm
