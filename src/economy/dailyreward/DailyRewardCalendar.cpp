#include "economy/dailyreward/DailyRewardCalendar.h"

#include "core/DataStorage.h"
#include "core/LocalTime.h"

namespace qm {

CurrencyName DailyRewardCalendar::GetDayRewardType(int day) const {
  if (day < 0 || day >= kSteps) return CurrencyName::BrindleCoin;
  return steps[static_cast<size_t>(day)].type == "Eraser" ? CurrencyName::Eraser : CurrencyName::BrindleCoin;
}

int DailyRewardCalendar::GetDayRewardAmount(int day) const {
  return day >= 0 && day < kSteps ? steps[static_cast<size_t>(day)].value : 0;
}

int DailyRewardCalendar::CurrentStep() {
  const int day = DataStorage::GetCurrentRewardDay();
  if (day <= kSteps - 1 && day >= 0) return day;
  DataStorage::SaveCurrentRewardDay(0);
  return 0;
}

void DailyRewardCalendar::Pay(int day, int multiplier) const {
  DataStorage::Transaction collection;
  if (day >= 0 && day < kSteps) DataStorage::AddCurrencyItem(GetDayRewardType(day), multiplier * GetDayRewardAmount(day));
  DataStorage::SaveCurrentRewardDay(day + 1);
  DataStorage::SaveLastSessionTime(LocalTime::Now());
}

}  // namespace qm
