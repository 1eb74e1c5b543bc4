// The shop played headless by a recorded input with a fixed seed: the head list opened by a
// touch, flipped by the keys to the Alien, bought with Enter, Escape to take the closed list
// off the stack, and a round started with Enter; prefs.sqlite then holds the balance and
// the ownership under the keys the save defines.
#include <gtest/gtest.h>

#include "GameReport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace {

using qm::testing::RunGameForReport;

namespace fs = std::filesystem;


TEST(ShopRunTest, ARecordedVisitBuysTheAlienAndFliesIt) {
  const fs::path folder = fs::temp_directory_path() / ("qm-shop-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    // A player who has the Robot and 20,000 coins saved up.
    auto store = qm::KeyValueStore::Open(folder / "prefs.sqlite");
    store->SetInt("is_first_session", 1);
    store->SetInt("character_Robot_purchased", 1);
    store->SetInt("selected_player_character_index", 5);
    store->SetInt("currency_BrindleCoin_balance", 20000);
    store->SetInt("Alien_Anten01_isAssigned", 1);
    store->SetInt("Alien_Anten01_isUnLocked", 1);
  }
  const fs::path input = folder / "visit.txt";
  std::ofstream(input) << "quillmere-input 1\nseed 5\nfixed-dt 0.0166666675\n"
                          "20 touch-down 0 270 1070\n22 touch-up 0 270 1070\n"  // "Heads"
                          "60 key-down left\n61 key-up left\n70 key-down left\n71 key-up left\n"
                          "80 key-down left\n81 key-up left\n90 key-down left\n91 key-up left\n"
                          "100 key-down left\n101 key-up left\n"  // Robot to Alien: five cards left
                          "120 key-down enter\n121 key-up enter\n"  // buy
                          "140 key-down escape\n141 key-up escape\n"  // the closed list leaves the stack
                          "160 key-down enter\n161 key-up enter\n";  // go
  const nlohmann::json report = RunGameForReport("--headless --scene \"Item Selection\" --frames 260 --seed 5 --report json "
                                    "--replay " + input.string() + " --data-dir " + folder.string());
  ASSERT_TRUE(report.is_object()) << report.dump();
  EXPECT_EQ(report["scene"], "Level") << "the go button started a round";

  auto store = qm::KeyValueStore::Open(folder / "prefs.sqlite");
  EXPECT_TRUE(store->HasKey("character_Alien_purchased"));
  EXPECT_EQ(store->GetInt("currency_BrindleCoin_balance"), 20000 - 15000);
  EXPECT_EQ(store->GetInt("selected_player_character_index", -1), 0);
  EXPECT_TRUE(store->HasKey("character_Robot_purchased"));
  EXPECT_EQ(store->GetInt("rounds_played"), 1) << "the round with the Alien began";
  store.reset();
  fs::remove_all(folder);
}

}  // namespace
