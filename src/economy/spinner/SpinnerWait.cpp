#include "economy/spinner/SpinnerWait.h"

#include <algorithm>
#include <cmath>

#include "core/DataStorage.h"
#include "core/LocalTime.h"
#include "economy/SavedStateChange.h"
#include "economy/spinner/LootItemsClass.h"
#include "platform/base/Log.h"
#include "platform/standins/RemoteTuning.h"

namespace qm {

int SpinnerWait::WaitSeconds() {
  return std::max(0, RemoteTuning::GetInt("Spinner_wait_seconds", kDefaultWaitSeconds));
}

int SpinnerWait::SecondsRemaining(int waitSeconds) {
  double elapsed = DataStorage::GetSpinTime();
  if (elapsed < 0.0) {
    Log::Warning("spinner: the last spin is saved ", static_cast<long long>(-elapsed),
                 " s in the future (the clock was set back); it counts as a spin made now");
    DataStorage::SaveLastSpinTime(LocalTime::Now());
    elapsed = 0.0;
  }
  // Elapsed whole seconds, truncated. A saved time reads back a few microseconds off (its text
  // is parsed through a double), which must not cost the player a whole second.
  constexpr double kReadBackSlack = 0.001;
  const double remaining = static_cast<double>(waitSeconds) - std::floor(elapsed + kReadBackSlack);
  if (remaining <= 0.0) return 0;
  return std::min(waitSeconds, static_cast<int>(remaining));
}

void SpinnerWait::RecordSpin(const LootItemsClass& prize) {
  SavedStateChange([&] {
    DataStorage::SaveLastSpinTime(LocalTime::Now());
    DataStorage::SaveUnpaidSpinnerPrize(prize.lootType, prize.lootValue);
  });
}

void SpinnerWait::PayPrize(const LootItemsClass& prize) {
  SavedStateChange([&] {
    // On the spinner a Score prize is coins; tickets and items never sit on the strip.
    if (prize.lootType == LootItemType::Eraser) DataStorage::AddCurrencyItem(CurrencyName::Eraser, prize.lootValue);
    if (prize.lootType == LootItemType::Score) DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, prize.lootValue);
    DataStorage::ClearUnpaidSpinnerPrize();
  });
}

bool SpinnerWait::PayUnpaidPrize() {
  const auto unpaid = DataStorage::GetUnpaidSpinnerPrize();
  if (!unpaid) return false;
  Log::Info("spinner: paying the prize of a spin the game stopped during");
  PayPrize(LootItemsClass(unpaid->first, unpaid->second));
  return true;
}

void SpinnerWait::Skip() { DataStorage::SaveLastSpinTime(LocalTime::Now().AddHours(-kSkipHours)); }

}  // namespace qm
