// DataStorage: scores, levels, rounds, player settings and the once-only flags.
#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "platform/store/KeyValueStore.h"

namespace qm {
namespace {

// Keeps scores, counters, player settings and yes/no flags in the shared Prefs store. Settings and
// catalogue flags first go through a KeyOf overload that maps the enum value to its key, and an
// empty key stops the read or write before the store is touched. Flags are written as 1 or 0 and
// read back as true only when exactly 1, so an absent flag reads as false.
struct SettingKey {
  std::string_view key;
  float defaultValue;
};

// Empty key for a section outside the list.
SettingKey KeyOf(SettingSections section) {
  // Without a default label the compiler can warn when a new section has no case; a number cast
  // from outside the enum falls through to the return below.
  switch (section) {
    case SettingSections::SFX: return {PrefsNames::SFX_VOLUME, 1.0f};
    case SettingSections::Music: return {PrefsNames::MUSIC_VOLUME, 1.0f};
    case SettingSections::Graphics: return {PrefsNames::GRAPHICS_QUALITY, 0.5f};
  }
  return {{}, 0.0f};
}

// Empty key for a value outside the list.
std::string_view KeyOf(CatalogueObjects catalogue) {
  switch (catalogue) {
    case CatalogueObjects::AirPlane: return PrefsNames::AIRPLANE_CATALOGUE_SHOWN;
    case CatalogueObjects::Cloud: return PrefsNames::CLOUD_CATALOGUE_SHOWN;
    case CatalogueObjects::Tree: return PrefsNames::TREE_CATALOGUE_SHOWN;
    case CatalogueObjects::Invert: return PrefsNames::INVERT_CATALOGUE_SHOWN;
  }
  return {};
}

void SaveFlag(std::string_view key, bool value) { Prefs::Store().SetInt(key, value ? 1 : 0); }
// Stricter than the item flags, which take any non-zero number as true: a stored 2 reads as false
// here.
bool IsExactlyOne(std::string_view key) { return Prefs::Store().GetInt(key) == 1; }

}  // namespace

void DataStorage::SaveHighscore(int score) {
  // Stored without a look at the old score: saving 50 over 80 leaves 50, so comparing is up to the
  // caller.
  Prefs::Store().SetInt(PrefsNames::PLAYER_HIGH_SCORE, score);
}

int DataStorage::GetHighscore() { return Prefs::Store().GetInt(PrefsNames::PLAYER_HIGH_SCORE); }

void DataStorage::SaveLastLevel(int level) {
  Prefs::Store().SetInt(PrefsNames::LAST_LEVEL_REACHED, level);
}

int DataStorage::GetLastLevel() { return Prefs::Store().GetInt(PrefsNames::LAST_LEVEL_REACHED); }

float DataStorage::GetSettings(SettingSections section) {
  const SettingKey setting = KeyOf(section);
  if (setting.key.empty()) return 0.0f;
  return Prefs::Store().GetFloat(setting.key, setting.defaultValue);
}

void DataStorage::SaveSettings(SettingSections section, float value) {
  const SettingKey setting = KeyOf(section);
  // The value is kept as given, with no clamping here or in GetSettings.
  if (!setting.key.empty()) Prefs::Store().SetFloat(setting.key, value);
}

void DataStorage::SaveNotificationStatus(bool enabled) {
  SaveFlag(PrefsNames::NOTIFICATION_ENABLED, enabled);
}

bool DataStorage::LoadNotificationStatus() { return IsExactlyOne(PrefsNames::NOTIFICATION_ENABLED); }

void DataStorage::SaveRateRequestStatus(bool rated) { SaveFlag(PrefsNames::RATED, rated); }

// That channel has no rating page, so its players count as having rated already.
bool DataStorage::LoadRateRequestStatus() {
  // Tested before the store, so on this channel a saved false has no effect.
  if (PluginManager::targetAppStore == TargetAppstore::DaridEzer_Android) return true;
  return IsExactlyOne(PrefsNames::RATED);
}

int DataStorage::GetCurrentPlayedRound() { return Prefs::Store().GetInt(PrefsNames::ROUNDS_PLAYED); }

void DataStorage::SetCurrentPlayedRound(int rounds) {
  // Replaces the count instead of adding to it: going from 4 to 5 means reading 4 and passing 5.
  Prefs::Store().SetInt(PrefsNames::ROUNDS_PLAYED, rounds);
}

void DataStorage::SaveCurrentRewardDay(int day) { Prefs::Store().SetInt(PrefsNames::REWARD_DAY, day); }

int DataStorage::GetCurrentRewardDay() { return Prefs::Store().GetInt(PrefsNames::REWARD_DAY); }

bool DataStorage::GetCatalogueShownStatus(CatalogueObjects catalogue) {
  const std::string_view key = KeyOf(catalogue);
  return !key.empty() && IsExactlyOne(key);
}

void DataStorage::SetCatalogueShownStatus(CatalogueObjects catalogue) {
  const std::string_view key = KeyOf(catalogue);
  // This flag is only ever raised; DeleteAll, which erases the key, brings it back to not shown.
  if (!key.empty()) SaveFlag(key, true);
}

}  // namespace qm
