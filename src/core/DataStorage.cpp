// DataStorage: cosmetic items, ownership, selections, balances and the skipped version.
#include "core/DataStorage.h"

#include <limits>

#include "core/NameTables.h"
#include "core/PrefsNames.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

// Turns each saved value into a text key with an int or a string under it in the shared Prefs
// store, holding no state of its own. The helpers below compose the keys that depend on an enum
// value, so a writer and its reader must go through the same helper to meet on one key. Writes
// that belong together, such as an item's two flags or a balance's read and rewrite, sit under a
// Transaction that lasts until the method returns.
constexpr std::string_view kSkipThisVersionKey = "SkipThisVersion";

// The flag brings its own leading underscore: item "Hat" with "_isAssigned" gives the owner's name
// followed by "_Hat_isAssigned". Changing any part of the pattern leaves flags already saved under
// keys that are no longer read.
std::string ItemKey(CharacterNames ownerName, std::string_view itemName, std::string_view flag) {
  return EnumName(ownerName) + "_" + std::string(itemName) + std::string(flag);
}

std::string CharacterPurchasedKey(CharacterNames characterName) {
  return "character_" + GetCharacterName(characterName) + "_purchased";
}

std::string FollowerPurchasedKey(FollowerNames followerName) {
  return "follower_" + GetFollowerName(followerName) + "_purchased";
}

std::string CurrencyBalanceKey(CurrencyName currencyName) {
  return "currency_" + EnumName(currencyName) + "_balance";
}

// Ends in the enum's number, where the purchase key uses the name, so reordering CharacterNames
// would hand one character's saved count to another.
std::string CharacterVideosKey(CharacterNames characterName) {
  return std::string(PrefsNames::CHARACTER_REMAINDE_VIDEOS) + "_" +
         std::to_string(static_cast<int>(characterName));
}

// A balance that would leave the 32-bit range stays at its end instead of wrapping to
// the other sign, which would wipe out (or hand out) a fortune.
int ClampedSum(int balance, int amount) {
  // Widened before adding, because int overflow is undefined: 2147483647 + 1 becomes 2147483648
  // here, fails the range check and comes back as 2147483647.
  const long long sum = static_cast<long long>(balance) + amount;
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
    Log::Warning("currency balance ", balance, " + ", amount,
                 " leaves the 32-bit range; kept at its limit");
    return sum > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return static_cast<int>(sum);
}

}  // namespace

void DataStorage::SaveAssignedItem(CharacterNames ownerName, std::string_view itemName,
                                   bool isAssigned) {
  // Must stay a named local: an unnamed temporary would end on this line, before either flag is
  // written.
  Transaction both;
  Prefs::Store().SetInt(ItemKey(ownerName, itemName, "_isUnLocked"), 1);
  Prefs::Store().SetInt(ItemKey(ownerName, itemName, "_isAssigned"), isAssigned ? 1 : 0);
}

bool DataStorage::LoadAssignedItem(CharacterNames ownerName, std::string_view itemName) {
  return Prefs::Store().GetInt(ItemKey(ownerName, itemName, "_isAssigned")) != 0;
}

bool DataStorage::LoadUnLockedItem(CharacterNames ownerName, std::string_view itemName) {
  return Prefs::Store().GetInt(ItemKey(ownerName, itemName, "_isUnLocked")) != 0;
}

void DataStorage::PurchasedCharacter(CharacterNames characterName) {
  // The 1 is never looked at, since IsCharacterPurchased asks only whether the key exists; writing
  // 0 would still count as owned.
  Prefs::Store().SetInt(CharacterPurchasedKey(characterName), 1);
}

bool DataStorage::IsCharacterPurchased(CharacterNames characterName) {
  return Prefs::Store().HasKey(CharacterPurchasedKey(characterName));
}

void DataStorage::SaveSelectedCharacter(CharacterNames characterName) {
  Prefs::Store().SetInt(PrefsNames::SELECTED_PLAYER_CHARACTER_INDEX,
                        static_cast<int>(characterName));
}

int DataStorage::LoadSelectedCharacter() {
  return Prefs::Store().GetInt(PrefsNames::SELECTED_PLAYER_CHARACTER_INDEX);
}

void DataStorage::SetCharacterUsedVideos(CharacterNames characterName, int videos) {
  Prefs::Store().SetInt(CharacterVideosKey(characterName), videos);
}

int DataStorage::GetCharacterUsedVideos(CharacterNames characterName) {
  return Prefs::Store().GetInt(CharacterVideosKey(characterName));
}

void DataStorage::SaveSelectedFollower(int followerIndex) {
  Prefs::Store().SetInt(PrefsNames::SELECTED_PLAYER_FOLLOWER_INDEX, followerIndex);
}

void DataStorage::SaveSelectedFollower(FollowerNames followerName) {
  SaveSelectedFollower(static_cast<int>(followerName));
}

int DataStorage::LoadSelectedFollower() {
  // Passes its own default so that having no follower stays distinct from a saved index 0.
  return Prefs::Store().GetInt(PrefsNames::SELECTED_PLAYER_FOLLOWER_INDEX, -1);
}

void DataStorage::PurchaseFollower(FollowerNames followerName) {
  Prefs::Store().SetInt(FollowerPurchasedKey(followerName), 1);
}

bool DataStorage::IsFollowerPurchased(FollowerNames followerName) {
  return Prefs::Store().HasKey(FollowerPurchasedKey(followerName));
}

void DataStorage::AddCurrencyItem(CurrencyName currencyName, int amount) {
  // One transaction: a failed read must not turn into a write of amount over the balance.
  Transaction change;
  const std::string key = CurrencyBalanceKey(currencyName);
  // An absent balance reads as 0, so a first gain of 50 stores 50. Spending is a negative amount:
  // 30 with -50 stores -20.
  Prefs::Store().SetInt(key, ClampedSum(Prefs::Store().GetInt(key), amount));
}

int DataStorage::GetCurrencyBalance(CurrencyName currencyName) {
  return Prefs::Store().GetInt(CurrencyBalanceKey(currencyName));
}

bool DataStorage::IsSkippedThisVersion(std::string_view version) {
  // One version is remembered at a time and compared as exact text, so skipping another one makes
  // the earlier one count as not skipped.
  return Prefs::Store().GetString(kSkipThisVersionKey) == version;
}

void DataStorage::SkipThisVersion(std::string_view version) {
  Prefs::Store().SetString(kSkipThisVersionKey, version);
}

void DataStorage::DeleteAll() { Prefs::Store().DeleteAll(); }

}  // namespace qm
