// DataStorage: the exact keys it composes, how each flag is decoded, the defaults of an
// empty store, and balances.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "CoreFixtures.h"
#include "core/DataStorage.h"

namespace qm::test {
namespace {

using DataStorageKeys = StoreTest;

// One row of the key table: a single DataStorage call, the raw key it must leave in the store and
// the integer under that key. The key is spelled out in full instead of being built by the code
// under test, so a change in how a key is composed fails its row even when saving and loading
// still agree with each other.
struct WriteCase {
  const char* what;
  std::function<void()> write;
  const char* key;
  int value;
};

// Each write lands under the key a save on the device has, holding the given integer.
TEST_F(DataStorageKeys, WritesLandUnderTheSavedKeys) {
  // Heads and followers outside their lists fall back to the name N/A, so CharacterNames{9} lands
  // under character_N/A_purchased. SaveAssignedItem writes two keys: with false it stores 0 under
  // _isAssigned but still 1 under _isUnLocked, so taking an item off never locks it again. The
  // video counter uses the head's number instead of its name, which gives remained_videos_2 for
  // Cezar and remained_videos_0 for Alien.
  const WriteCase cases[] = {
      {"Cezar purchase uses the purchase name",
       [] { DataStorage::PurchasedCharacter(CharacterNames::Cezar); },
       "character_Caezar_purchased", 1},
      {"Yokozu purchase", [] { DataStorage::PurchasedCharacter(CharacterNames::Yokozu); },
       "character_Yokozu_purchased", 1},
      {"head outside the list", [] { DataStorage::PurchasedCharacter(CharacterNames{9}); },
       "character_N/A_purchased", 1},
      {"Cezar item uses the enum name",
       [] { DataStorage::SaveAssignedItem(CharacterNames::Cezar, "OutFit01", true); },
       "Cezar_OutFit01_isAssigned", 1},
      {"item names keep their spaces",
       [] { DataStorage::SaveAssignedItem(CharacterNames::Alien, "Bow Tie", false); },
       "Alien_Bow Tie_isAssigned", 0},
      {"un-assigning still unlocks",
       [] { DataStorage::SaveAssignedItem(CharacterNames::Viking, "Regular Ear", false); },
       "Viking_Regular Ear_isUnLocked", 1},
      {"follower purchase", [] { DataStorage::PurchaseFollower(FollowerNames::Ghost); },
       "follower_Ghost_purchased", 1},
      {"follower outside the list", [] { DataStorage::PurchaseFollower(FollowerNames{10}); },
       "follower_N/A_purchased", 1},
      {"videos by head number",
       [] { DataStorage::SetCharacterUsedVideos(CharacterNames::Cezar, 3); },
       "remained_videos_2", 3},
      {"videos for Alien", [] { DataStorage::SetCharacterUsedVideos(CharacterNames::Alien, 1); },
       "remained_videos_0", 1},
      {"balance", [] { DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 250); },
       "currency_BrindleCoin_balance", 250},
      {"ticket balance", [] { DataStorage::AddCurrencyItem(CurrencyName::SpinnerTicket, 2); },
       "currency_SpinnerTicket_balance", 2},
      {"selected head", [] { DataStorage::SaveSelectedCharacter(CharacterNames::Yokozu); },
       "selected_player_character_index", 8},
      {"selected follower by name", [] { DataStorage::SaveSelectedFollower(FollowerNames::Dumb); },
       "selected_player_follower_index", 9},
      {"selected follower by index", [] { DataStorage::SaveSelectedFollower(4); },
       "selected_player_follower_index", 4},
      {"high score", [] { DataStorage::SaveHighscore(4501); }, "player_highscore", 4501},
      {"last level", [] { DataStorage::SaveLastLevel(12); }, "last_level_reached", 12},
      {"rounds", [] { DataStorage::SetCurrentPlayedRound(7); }, "rounds_played", 7},
      {"reward day", [] { DataStorage::SaveCurrentRewardDay(5); }, "reward_day", 5},
      {"notifications off", [] { DataStorage::SaveNotificationStatus(false); },
       "notification_enabled", 0},
      {"rated", [] { DataStorage::SaveRateRequestStatus(true); }, "rated", 1},
      {"aircraft page", [] { DataStorage::SetCatalogueShownStatus(CatalogueObjects::AirPlane); },
       "airplane_catalogue_shown", 1},
      {"invert page", [] { DataStorage::SetCatalogueShownStatus(CatalogueObjects::Invert); },
       "invert_catalogue_shown", 1},
  };
  for (const WriteCase& c : cases) {
    // Rows share keys, as the two selected follower rows do, so the store is emptied first.
    // Otherwise a key left by an earlier row could satisfy HasKey for a write that went elsewhere.
    store().DeleteAll();
    c.write();
    EXPECT_TRUE(store().HasKey(c.key)) << c.what << ": " << c.key;
    // The fallback is a number that no row expects. With 0 as the fallback, a missing key would
    // look the same as the stored 0 of the un-assigned Bow Tie or of the notification row.
    EXPECT_EQ(store().GetInt(c.key, -12345), c.value) << c.what << ": " << c.key;
  }
}

// Purchases spell this head Caezar and items spell it Cezar. Both spellings are part of the save
// format: unifying them would make existing purchases or items unreadable. The test checks that
// neither spelling leaks into the other's key and that each reader uses the same spelling as its
// writer.
TEST_F(DataStorageKeys, CezarOwnershipAndItemsUseDifferentNames) {
  DataStorage::PurchasedCharacter(CharacterNames::Cezar);
  DataStorage::SaveAssignedItem(CharacterNames::Cezar, "Hat01", true);
  EXPECT_FALSE(store().HasKey("character_Cezar_purchased"));
  EXPECT_FALSE(store().HasKey("Caezar_Hat01_isAssigned"));
  EXPECT_TRUE(DataStorage::IsCharacterPurchased(CharacterNames::Cezar));
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Cezar, "Hat01"));
}

// Each section gets a different number, so two sections that swapped their keys would be noticed.
TEST_F(DataStorageKeys, SettingsAndVersionLandUnderTheirKeys) {
  DataStorage::SaveSettings(SettingSections::SFX, 0.25f);
  DataStorage::SaveSettings(SettingSections::Music, 0.75f);
  DataStorage::SaveSettings(SettingSections::Graphics, 1.0f);
  // Section 3 lies outside the list. The 0.1 given here is not kept: the read further down returns
  // 0, which also differs from the 1.0 and 0.5 that the real sections return when nothing is
  // saved.
  DataStorage::SaveSettings(SettingSections{3}, 0.1f);
  DataStorage::SkipThisVersion("1.4.2");
  // The fallback of -1 is not among the saved values, so a missing key fails instead of passing as
  // a setting.
  EXPECT_FLOAT_EQ(store().GetFloat("sfx_volume", -1), 0.25f);
  EXPECT_FLOAT_EQ(store().GetFloat("music_volume", -1), 0.75f);
  EXPECT_FLOAT_EQ(store().GetFloat("graphics_quality", -1), 1.0f);
  EXPECT_EQ(store().GetString("SkipThisVersion"), "1.4.2");
  EXPECT_FLOAT_EQ(DataStorage::GetSettings(SettingSections{3}), 0.0f);
  EXPECT_FLOAT_EQ(DataStorage::GetSettings(SettingSections::Music), 0.75f);
}

using DataStorageFlags = StoreTest;

// One row of the decoding table. The number is put into the store directly, without DataStorage's
// own writers, so a row can hold values such as 2 or -1 and show how the reader treats them.
struct FlagCase {
  const char* key;
  int stored;
  std::function<bool()> read;
  bool expected;
};

// Three decodings live side by side: presence, non-zero, and exactly 1.
TEST_F(DataStorageFlags, EachFlagDecodesItsOwnWay) {
  // Purchases go by presence, so a stored 0 still counts as owned and only a missing key means not
  // purchased. Items go by non-zero: 2 and -1 read as true, 0 as false. Notifications, the rating
  // and the catalogue pages accept exactly 1, so a stored 2 reads as false. Merging these into one
  // helper would change what some saves mean.
  const FlagCase cases[] = {
      {"character_Robot_purchased", 0,
       [] { return DataStorage::IsCharacterPurchased(CharacterNames::Robot); }, true},
      {"follower_Kiss_purchased", 0,
       [] { return DataStorage::IsFollowerPurchased(FollowerNames::Kiss); }, true},
      {"Angel_Halo01_isAssigned", 2,
       [] { return DataStorage::LoadAssignedItem(CharacterNames::Angel, "Halo01"); }, true},
      {"Angel_Halo01_isUnLocked", -1,
       [] { return DataStorage::LoadUnLockedItem(CharacterNames::Angel, "Halo01"); }, true},
      {"Angel_Halo01_isUnLocked", 0,
       [] { return DataStorage::LoadUnLockedItem(CharacterNames::Angel, "Halo01"); }, false},
      {"notification_enabled", 2, [] { return DataStorage::LoadNotificationStatus(); }, false},
      {"notification_enabled", 1, [] { return DataStorage::LoadNotificationStatus(); }, true},
      {"rated", 2, [] { return DataStorage::LoadRateRequestStatus(); }, false},
      {"rated", 1, [] { return DataStorage::LoadRateRequestStatus(); }, true},
      {"tree_catalogue_shown", 2,
       [] { return DataStorage::GetCatalogueShownStatus(CatalogueObjects::Tree); }, false},
      {"cloud_catalogue_shown", 1,
       [] { return DataStorage::GetCatalogueShownStatus(CatalogueObjects::Cloud); }, true},
  };
  for (const FlagCase& c : cases) {
    store().DeleteAll();
    store().SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.key << " = " << c.stored;
  }
}

TEST_F(DataStorageFlags, CatalogueValuesOutsideTheListReadFalseAndWriteNothing) {
  const char* keys[] = {"airplane_catalogue_shown", "cloud_catalogue_shown",
                        "tree_catalogue_shown", "invert_catalogue_shown"};
  // The list has four pages, numbered 0 to 3, so 4 and -1 are the nearest values on either side of
  // it.
  DataStorage::SetCatalogueShownStatus(CatalogueObjects{4});
  DataStorage::SetCatalogueShownStatus(CatalogueObjects{-1});
  for (const char* key : keys) EXPECT_FALSE(store().HasKey(key)) << key;
  // With all four keys set to 1, a reader that mapped a bad value to one of the real pages would
  // return true. On an empty store it would return false either way and the check would prove
  // nothing.
  for (const char* key : keys) store().SetInt(key, 1);
  EXPECT_FALSE(DataStorage::GetCatalogueShownStatus(CatalogueObjects{4}));
  EXPECT_FALSE(DataStorage::GetCatalogueShownStatus(CatalogueObjects{-1}));
}

// On this target the answer comes from the target itself and not from the save: the store is
// empty, the result is true, and the read leaves no key behind. Switching the target over the same
// empty store turns the result to false.
TEST_F(DataStorageFlags, DaridEzerAndroidAlwaysReadsAsRated) {
  PluginManager::targetAppStore = TargetAppstore::DaridEzer_Android;
  EXPECT_TRUE(DataStorage::LoadRateRequestStatus());
  EXPECT_FALSE(store().HasKey("rated"));
  PluginManager::targetAppStore = TargetAppstore::DaridEzer_iOS;
  EXPECT_FALSE(DataStorage::LoadRateRequestStatus());
}

using DataStorageDefaults = StoreTest;

TEST_F(DataStorageDefaults, AnEmptyStoreReadsAsAFreshInstall) {
  // No follower is -1 because 0 is a real follower. The selected character has no such marker: an
  // empty store simply gives head 0.
  EXPECT_EQ(DataStorage::LoadSelectedFollower(), -1);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), 0);
  for (CurrencyName currency :
       {CurrencyName::Eraser, CurrencyName::BrindleCoin, CurrencyName::SpinnerTicket})
    EXPECT_EQ(DataStorage::GetCurrencyBalance(currency), 0);
  EXPECT_FLOAT_EQ(DataStorage::GetSettings(SettingSections::SFX), 1.0f);
  EXPECT_FLOAT_EQ(DataStorage::GetSettings(SettingSections::Music), 1.0f);
  // Graphics starts at the middle of its range, unlike the two volumes, which start at full.
  EXPECT_FLOAT_EQ(DataStorage::GetSettings(SettingSections::Graphics), 0.5f);
  EXPECT_FALSE(DataStorage::IsSkippedThisVersion("1.0"));
  EXPECT_FALSE(DataStorage::IsCharacterPurchased(CharacterNames::Robot));
  EXPECT_FALSE(DataStorage::LoadUnLockedItem(CharacterNames::Robot, "Hat01"));
  EXPECT_FALSE(DataStorage::LoadNotificationStatus());
  EXPECT_FALSE(DataStorage::LoadRateRequestStatus());
  EXPECT_EQ(DataStorage::GetCharacterUsedVideos(CharacterNames::Mozart), 0);
  EXPECT_EQ(DataStorage::GetHighscore(), 0);
  EXPECT_EQ(DataStorage::GetLastLevel(), 0);
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 0);
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 0);
}

// This follower has index 0, the lowest real one. A reader that treated 0 as nothing saved would
// lose the player's choice and return -1.
TEST_F(DataStorageDefaults, FollowerZeroIsAFollowerNotTheAbsence) {
  DataStorage::SaveSelectedFollower(FollowerNames::Alien);
  EXPECT_EQ(DataStorage::LoadSelectedFollower(), 0);
}

// The saved 2.1 is a prefix of both other versions, and as a number it equals 2.10. A prefix or
// numeric comparison would therefore skip versions the player never declined.
TEST_F(DataStorageDefaults, SkippedVersionComparesTheWholeText) {
  DataStorage::SkipThisVersion("2.1");
  EXPECT_TRUE(DataStorage::IsSkippedThisVersion("2.1"));
  EXPECT_FALSE(DataStorage::IsSkippedThisVersion("2.1.0"));
  EXPECT_FALSE(DataStorage::IsSkippedThisVersion("2.10"));
}

TEST_F(DataStorageDefaults, DeleteAllErasesKeysOfEveryOwner) {
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, 5);
  // These two keys are written straight to the store, one of them by a name DataStorage has no
  // part in here. DeleteAll clears the whole store, so calling it also wipes what other parts of
  // the game have saved.
  store().SetInt("xp_count", 9000);
  store().SetString("SkipThisVersion", "3.0");
  DataStorage::DeleteAll();
  EXPECT_FALSE(store().HasKey("currency_Eraser_balance"));
  EXPECT_FALSE(store().HasKey("xp_count"));
  EXPECT_FALSE(store().HasKey("SkipThisVersion"));
}

using DataStorageBalances = StoreTest;

TEST_F(DataStorageBalances, AddingReadsModifiesAndWrites) {
  struct Step {
    int amount;
    int balance;
  };
  // Each balance carries on from the row before: 0 + 5 = 5, 5 - 20 = -15, then -15 + 0, -15 + 40 =
  // 25 and 25 - 25 = 0. A balance may go below zero, so AddCurrencyItem is no check that the
  // player can afford something.
  const Step steps[] = {{5, 5}, {-20, -15}, {0, -15}, {40, 25}, {-25, 0}};
  for (const Step& step : steps) {
    DataStorage::AddCurrencyItem(CurrencyName::Eraser, step.amount);
    EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), step.balance)
        << "after adding " << step.amount;
  }
  // The other currency has its own key and is untouched by the steps above.
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 0);
}

TEST_F(DataStorageBalances, ABalanceStopsAtTheEndsOfItsRangeInsteadOfWrapping) {
  LogCapture log;
  // Ten below the top, so adding 500 would overflow an int, which is undefined behaviour in C++.
  // The sum has to be limited before it is narrowed to int. The second half does the same at the
  // bottom: INT_MIN + 1 - 2 stops at INT_MIN.
  store().SetInt("currency_BrindleCoin_balance", INT_MAX - 10);
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 500);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), INT_MAX);
  store().SetInt("currency_Eraser_balance", INT_MIN + 1);
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, -2);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), INT_MIN);
  // One warning for each of the two limited additions.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// A save in a file keeps every value across closing and reopening the store.
TEST(DataStorageFile, ValuesSurviveReopeningTheSave) {
  Log::SetQuiet(true);
  const auto folder = std::filesystem::temp_directory_path() / "qm-datastorage-test";
  // The folder name is fixed, so a run that was interrupted may have left a save here. Its balance
  // would be added to and spoil the -40 expected below. Removing a folder that does not exist is
  // not an error.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / "prefs.sqlite";
  // DataStorage works on whichever store is installed, so this test swaps the store itself instead
  // of using the fixture.
  Prefs::Install(KeyValueStore::Open(file));
  DataStorage::PurchasedCharacter(CharacterNames::Cezar);
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, -40);
  DataStorage::SaveSettings(SettingSections::Graphics, 0.75f);
  DataStorage::SkipThisVersion("1.2");
  // Installing another store takes the file out of use before it is opened again, so the values
  // below come from the file and not from an instance still in use.
  Prefs::Install(KeyValueStore::OpenInMemory());

  Prefs::Install(KeyValueStore::Open(file));
  EXPECT_TRUE(DataStorage::IsCharacterPurchased(CharacterNames::Cezar));
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), -40);
  EXPECT_FLOAT_EQ(DataStorage::GetSettings(SettingSections::Graphics), 0.75f);
  EXPECT_TRUE(DataStorage::IsSkippedThisVersion("1.2"));
  // The file store is replaced before its folder is deleted, since some platforms refuse to delete
  // an open file. It also leaves later tests an empty store in memory instead of one whose file is
  // gone.
  Prefs::Install(KeyValueStore::OpenInMemory());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qm::test
