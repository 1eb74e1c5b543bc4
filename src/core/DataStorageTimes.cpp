// DataStorage: the saved times (last spin, last daily reward, last interstitial) and
// the elapsed time since each.
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "core/SavedTime.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

// The game never writes a time it cannot read back, so a time text that does not decode
// is damage from outside. It counts as long past, so the spinner and the daily reward
// come free rather than stay locked behind a time that never arrives; the text is left
// as it is until the game saves a real time there.
constexpr double kLongPastSeconds = 365.0 * 86'400.0;
constexpr int kLongPastDays = 1;

// Warns once per key and bad text, since some readers ask every frame.
void WarnUnreadable(std::string_view key, const std::string& text) {
  static std::map<std::string, std::string, std::less<>> warned;
  const auto found = warned.find(key);
  if (found != warned.end() && found->second == text) return;
  warned[std::string(key)] = text;
  Log::Warning("saved time '", key, "' holds '", text,
               "', which is not a time; it counts as long past and stays as it is until "
               "a new time is saved");
}

void WriteTime(std::string_view key, LocalTime time) {
  Prefs::Store().SetString(key, SavedTime::Encode(time));
}

// The time saved under `key`; an absent key is given the current time first, so it
// reads as just now. Empty when the key holds something that is not a saved time.
std::optional<LocalTime> ReadOrStartTime(std::string_view key) {
  KeyValueStore& store = Prefs::Store();
  if (!store.HasKey(key)) {
    const LocalTime now = LocalTime::Now();
    WriteTime(key, now);
    return now;
  }
  const std::string text = store.GetString(key);
  const std::optional<LocalTime> saved = SavedTime::Decode(text);
  if (!saved) WarnUnreadable(key, text);
  return saved;
}

}  // namespace

void DataStorage::SaveLastSpinTime(LocalTime time) { WriteTime(PrefsNames::LAST_SPIN_TIME, time); }

void DataStorage::SaveUnpaidSpinnerPrize(LootItemType type, int amount) {
  Prefs::Store().SetString(PrefsNames::UNPAID_SPINNER_PRIZE,
                           std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
}

std::optional<std::pair<LootItemType, int>> DataStorage::GetUnpaidSpinnerPrize() {
  if (!Prefs::Store().HasKey(PrefsNames::UNPAID_SPINNER_PRIZE)) return std::nullopt;
  const std::string text = Prefs::Store().GetString(PrefsNames::UNPAID_SPINNER_PRIZE);
  int type = -1;
  int amount = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%d %d %c", &type, &amount, &rest) != 2 || type < 0 ||
      type > static_cast<int>(LootItemType::Null) || amount < 0) {
    Log::Warning("saved state: the unpaid spinner prize \"", text, "\" cannot be read; it pays nothing");
    return std::nullopt;
  }
  return std::make_pair(static_cast<LootItemType>(type), amount);
}

void DataStorage::ClearUnpaidSpinnerPrize() { Prefs::Store().DeleteKey(PrefsNames::UNPAID_SPINNER_PRIZE); }

double DataStorage::GetSpinTime() {
  const std::optional<LocalTime> saved = ReadOrStartTime(PrefsNames::LAST_SPIN_TIME);
  if (!saved) return kLongPastSeconds;
  return LocalTime::Now().SecondsSince(*saved);
}

void DataStorage::SaveLastSessionTime(LocalTime time) {
  WriteTime(PrefsNames::LAST_SESSION_TIME, time);
}

int DataStorage::GetLastSessionTime() {
  const std::optional<LocalTime> saved = ReadOrStartTime(PrefsNames::LAST_SESSION_TIME);
  if (!saved) return kLongPastDays;
  return LocalTime::Now().DayOfYear() - saved->DayOfYear();
}

void DataStorage::SaveLastInterstitialAdTime(LocalTime adTime) {
  WriteTime(PrefsNames::LAST_INTERSTITIAL_AD_TIME, adTime);
}

bool DataStorage::GetInterstitialAdStatus(float secondsPassed) {
  const std::optional<LocalTime> saved = ReadOrStartTime(PrefsNames::LAST_INTERSTITIAL_AD_TIME);
  if (!saved) return true;
  return LocalTime::Now().SecondsSince(*saved) > secondsPassed;
}

}  // namespace qm
