/*
 * Runs whole launches of the game and then checks what they left in the save and in the
 * process-wide switches. Each launch gets an engine of its own and steps it until the main menu
 * opens, while the save installed in Prefs stays, so launches in a row act like successive runs on
 * one save. The fixture puts the save in memory. The test of a failing write uses a file instead,
 * and closes the store each time before it changes the database through its own connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/TempFolder.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/startup/StartScene.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

class InitializeTest : public ::testing::Test {
 protected:
  InitializeTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    // These flags are static and would carry over from the test before.
    Initialize::IS_FIRST_SESSION = Initialize::IS_UNLIMITED = false;
    TGFInit::IS_GOD_MODE = false;
  }
  ~InitializeTest() override { Log::SetQuiet(false); }

  // One launch of the game: the start-up scene until the main menu is open.
  int64_t Launch(LaunchSettings settings = {}, bool partnerLogo = false) {
    Engine engine(1);
    engine.RegisterScene("Start", [&](Scene& s) {
      BuildStartScene(s, settings);
      // Has to happen while the scene is being built, before the first frame lets the start-up
      // routine run.
      s.FindObjectOfType<Initialize>()->has3rdPartyLogo = partnerLogo;
    });
    // An empty scene will do, since only its name is waited for.
    engine.RegisterScene("Main Menu", [](Scene&) {});
    engine.LoadSceneNow("Start");
    while (engine.activeSceneName() != "Main Menu" && engine.time.frameCount < 1000) engine.Step(1.0f / 60.0f);
    // The loop also ends at 1000 frames, so a start-up that never opens the menu fails its checks
    // instead of hanging.
    EXPECT_EQ(engine.time.targetFrameRate, 60);
    return engine.time.frameCount;
  }
};

TEST_F(InitializeTest, FirstLaunchSeedsTheSaveOnceAndOpensTheMenu) {
  // The waits add up to 3.1 s, or 186 frames at 60 a second, and the whole launch takes one more.
  // A changed wait shows up here.
  EXPECT_EQ(Launch(), 187);  // 1 s version step, 1 s, curtain, 1.1 s
  EXPECT_TRUE(Initialize::IS_FIRST_SESSION);
  KeyValueStore& store = Prefs::Store();
  EXPECT_EQ(store.GetInt("is_first_session"), 1);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), 100);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 5000);
  EXPECT_TRUE(store.HasKey("character_Robot_purchased"));
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Robot));
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Cezar, "HeadBand05"));
  EXPECT_TRUE(store.HasKey("Cezar_HeadBand05_isAssigned"));
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Vampire, "Regular Ear"));
  EXPECT_TRUE(store.HasKey("last_session_time"));
  EXPECT_TRUE(store.HasKey("last_level_reached"));
  EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 0);

  // The second launch finds the flag and seeds nothing: spending stays spent.
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, -1000);
  // Seeding again would bring the balance back to 5000 instead of the 4000 left after spending.
  Launch();
  EXPECT_FALSE(Initialize::IS_FIRST_SESSION);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 4000);
}

TEST_F(InitializeTest, FreshGameWipesAndReseedsToExactlyTheFirstAmounts) {
  Launch();
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, 42);
  DataStorage::SaveHighscore(900);
  LaunchSettings fresh;
  fresh.freshGame = true;
  Launch(fresh);
  EXPECT_TRUE(Initialize::IS_FIRST_SESSION);
  // Exactly 100: the 42 added before must be gone and the first amount given only once.
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), 100);
  EXPECT_EQ(DataStorage::GetHighscore(), 0);
}

TEST_F(InitializeTest, SwitchesAndTargetReachTheProcess) {
  LaunchSettings settings;
  settings.target = TargetAppstore::CafeBazaar;
  settings.godMode = settings.unlimited = settings.forceShowAds = settings.debugBuild = true;
  Launch(settings);
  EXPECT_EQ(PluginManager::targetAppStore, TargetAppstore::CafeBazaar);
  EXPECT_TRUE(TGFInit::IS_GOD_MODE);
  EXPECT_TRUE(Initialize::IS_UNLIMITED);
  EXPECT_TRUE(Initialize::FORCE_SHOW_ADS_ON);
  EXPECT_TRUE(Initialize::DEBUG_BUILD);
  ASSERT_NE(PluginManager::adsPlugin, nullptr);
  ASSERT_NE(PluginManager::socialPlugin, nullptr);
}

// A launch whose seeding is cut short (here the save refuses the last default, as a full
// disk would) keeps neither the flag nor any default, so the next launch seeds them all.
TEST_F(InitializeTest, ASeedingCutShortLeavesNothingAndTheNextLaunchSeedsAll) {
  ::qm::testing::TempFolder folder;
  const std::filesystem::path file = folder / "prefs.sqlite";
  auto exec = [&](const char* sql) {
    sqlite3* db = nullptr;
    // Opened without the create flag, so a wrong path fails instead of making a new, empty
    // database.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close_v2(db);
  };
  // Opened and closed once so that the file and its prefs table exist, because SQLite refuses a
  // trigger on a missing table.
  Prefs::Install(KeyValueStore::Open(file));
  Prefs::Install(nullptr);
  // ABORT undoes only the failing insert and keeps the earlier ones of an open transaction. The
  // missing keys below therefore show that the seeding as a whole was rolled back.
  exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'reward_day' "
       "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Prefs::Install(KeyValueStore::Open(file));
  Launch();
  KeyValueStore& store = Prefs::Store();
  EXPECT_FALSE(store.HasKey("is_first_session"));
  EXPECT_FALSE(store.HasKey("currency_BrindleCoin_balance"));
  EXPECT_FALSE(store.HasKey("character_Robot_purchased"));

  Prefs::Install(nullptr);
  exec("DROP TRIGGER refuse");
  Prefs::Install(KeyValueStore::Open(file));
  Launch();
  // The flag was not kept, so this launch still counts as the first.
  EXPECT_TRUE(Initialize::IS_FIRST_SESSION);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 5000);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), 100);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Robot));
  EXPECT_TRUE(Prefs::Store().HasKey("reward_day"));
  // Lets go of the database before the folder it lies in is destroyed.
  Prefs::Install(nullptr);
}

TEST_F(InitializeTest, APartnerLogoHoldsTheMenuFourSecondsLonger) {
  // 240 frames more than the 187 of a plain launch, which is 4 s at 60 a second.
  EXPECT_EQ(Launch({}, true), 427);
}

}  // namespace
}  // namespace qm
