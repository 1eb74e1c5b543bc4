// DataStorage: everything the game remembers between launches. The only place where
// saved keys are composed and values encoded; nothing is cached, every read goes to the
// store and every write is immediate. Absent keys read as the defaults noted here.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <string_view>

#include "core/Enumerations.h"
#include "core/LocalTime.h"
#include "platform/store/KeyValueStore.h"

namespace qm {

class DataStorage {
 public:
  // The saved-state operations made while one lives land together or not at all: a
  // first-launch seeding, a fresh game's wipe and re-seed, a round's settlement, a purchase.
  // Nested transactions join the outermost one.
  class Transaction {
   public:
    Transaction() : inner_(Prefs::Store()) {}

   private:
    KeyValueStore::Transaction inner_;
  };

  // Cosmetic items: assigning or un-assigning always also marks the item unlocked.
  static void SaveAssignedItem(CharacterNames ownerName, std::string_view itemName,
                               bool isAssigned);
  static bool LoadAssignedItem(CharacterNames ownerName, std::string_view itemName);
  static bool LoadUnLockedItem(CharacterNames ownerName, std::string_view itemName);

  // Heads and followers. Ownership is the presence of the key, whatever it holds.
  static void PurchasedCharacter(CharacterNames characterName);
  static bool IsCharacterPurchased(CharacterNames characterName);
  static void SaveSelectedCharacter(CharacterNames characterName);
  static int LoadSelectedCharacter();  // absent: 0 (Alien)
  static void SetCharacterUsedVideos(CharacterNames characterName, int videos);
  static int GetCharacterUsedVideos(CharacterNames characterName);
  static void SaveSelectedFollower(int followerIndex);
  static void SaveSelectedFollower(FollowerNames followerName);
  static int LoadSelectedFollower();  // absent: -1, no follower
  static void PurchaseFollower(FollowerNames followerName);
  static bool IsFollowerPurchased(FollowerNames followerName);

  // Saved times. The readers save "now" under an absent key first, so a missing time
  // counts as just now.
  static void SaveLastSpinTime(LocalTime time);
  static double GetSpinTime();  // seconds since the last spin; negative if the clock went back
  static void SaveLastSessionTime(LocalTime time);
  // The prize of a spin not yet paid; absent (or unreadable, logged) once paid.
  static void SaveUnpaidSpinnerPrize(LootItemType type, int amount);
  static std::optional<std::pair<LootItemType, int>> GetUnpaidSpinnerPrize();
  static void ClearUnpaidSpinnerPrize();
  // Today's day of the year minus that of the last daily reward; the year is ignored.
  static int GetLastSessionTime();
  static void SaveLastInterstitialAdTime(LocalTime adTime);
  static bool GetInterstitialAdStatus(float secondsPassed);

  static void SaveHighscore(int score);
  static int GetHighscore();
  static void SaveLastLevel(int level);
  static int GetLastLevel();
  static float GetSettings(SettingSections section);  // SFX 1, Music 1, Graphics 0.5
  static void SaveSettings(SettingSections section, float value);
  static void SaveNotificationStatus(bool enabled);
  static bool LoadNotificationStatus();
  static void SaveRateRequestStatus(bool rated);
  static bool LoadRateRequestStatus();  // always true on DaridEzer_Android
  static int GetCurrentPlayedRound();
  static void SetCurrentPlayedRound(int rounds);
  static void SaveCurrentRewardDay(int day);
  static int GetCurrentRewardDay();
  static bool GetCatalogueShownStatus(CatalogueObjects catalogue);
  static void SetCatalogueShownStatus(CatalogueObjects catalogue);

  // Balances have no lower bound: callers check before spending.
  static void AddCurrencyItem(CurrencyName currencyName, int amount);
  static int GetCurrencyBalance(CurrencyName currencyName);

  static bool IsSkippedThisVersion(std::string_view version);
  static void SkipThisVersion(std::string_view version);

  // Erases every key, including those other components write directly.
  static void DeleteAll();
};

}  // namespace qm
